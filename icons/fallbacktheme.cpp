#include "fallbacktheme.h"

#include <QIcon>

namespace karven {

using namespace Qt::Literals::StringLiterals;

QString fallbackIconThemeName()
{
    return u"karven-fallback"_s;
}

void installFallbackIconTheme()
{
    // Qt searches ":/icons" only while nobody set the search paths.
    QStringList paths = QIcon::themeSearchPaths();
    if (!paths.contains(u":/icons"_s)) {
        paths.append(u":/icons"_s);
        QIcon::setThemeSearchPaths(paths);
    }
    QIcon::setFallbackThemeName(fallbackIconThemeName());
    // Without a theme name Qt looks in no theme at all, the fallback included.
    if (QIcon::themeName().isEmpty())
        QIcon::setThemeName(fallbackIconThemeName());
}

} // namespace karven
