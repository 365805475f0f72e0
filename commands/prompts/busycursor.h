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

// The hourglass while the scope lives: on when it is made, off again when it ends, on every
// path out of it. end() puts the normal cursor back earlier, as before a box. A press and its
// release, two handlers apart, turn the cursor on and off by hand.
class BusyScope
{
public:
    explicit BusyScope(BusyCursor& cursor) : m_cursor(cursor) { m_cursor.setBusy(true); }
    ~BusyScope() { end(); }
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;

    void end()
    {
        if (!m_on)
            return;
        m_on = false;
        m_cursor.setBusy(false);
    }

private:
    BusyCursor& m_cursor;
    bool m_on = true;
};

} // namespace karven
