/*
 * Converts between the settings' font description and QFont, in both directions. A description
 * made by fromQFont() carries points and pixels, so when it goes back through toQFont() the pixel
 * height decides.
 */
#include "qtfont.h"

#include <QFontInfo>

namespace karven {

QFont toQFont(const FontSpec& wanted, const QFont& base)
{
    QFont font = base;
    if (!wanted.family.isEmpty())
        font.setFamily(wanted.family);
    if (wanted.pointSize > 0)
        font.setPointSize(wanted.pointSize);
    // The height is applied after the size, so it wins.
    if (wanted.pixelHeight > 0)
        font.setPixelSize(wanted.pixelHeight);
    return font;
}

FontSpec fromQFont(const QFont& font)
{
    const QFontInfo info(font);
    // pointSize() is -1 for a font that was set in pixels; the resolved size from QFontInfo is
    // used then.
    const int points = font.pointSize() > 0 ? font.pointSize() : info.pointSize();
    return FontSpec{font.family(), points, info.pixelSize()};
}

} // namespace karven
