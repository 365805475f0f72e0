#pragma once

namespace karven {

// The mouse button of a press or release on one of the lists, as the browsing commands tell
// them apart.
enum class MouseButton
{
    Left,
    Right,
    Other,
};

} // namespace karven
