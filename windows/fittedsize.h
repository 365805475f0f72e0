#pragma once

#include <QSize>

class QWidget;

namespace karven {

// What a window's contents need: their minimum sizes, or the sizes they prefer.
enum class ContentsNeed
{
    Minimum,
    Preferred,
};

// Gives a window of fixed size its designed size, or more where its contents need it (a
// larger font, a longer text), and keeps it so whenever its contents change: the user cannot
// resize it, and nothing in it is ever cut.
void keepFitted(QWidget* window, QSize designed, ContentsNeed need = ContentsNeed::Minimum);

} // namespace karven
