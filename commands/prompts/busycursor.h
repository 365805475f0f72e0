#pragma once

namespace karven {

// The hourglass cursor of a long operation: on at its start, off again at its end and on
// its error path. Prompts shown meanwhile show the normal cursor.
class BusyCursor
{
public:
    virtual ~BusyCursor() = default;

    virtual void setBusy(bool busy) = 0;
};

} // namespace karven
