/*
 * Supplies themed icons and the application's identifying names.
 */
#include "icons.h"

#include "icons/fallbacktheme.h"

#include <QGuiApplication>

namespace karven {

using namespace Qt::Literals::StringLiterals;

QIcon themeIcon(const QString& name)
{
    return QIcon::fromTheme(name);
}

QString applicationId()
{
    return u"org.karven.Karven"_s;
}

QString applicationName()
{
    return u"KARVEN"_s;
}

void installIcons()
{
    // Comes first, so the icon lookup below can already use the fallback.
    installFallbackIconTheme();
    QGuiApplication::setWindowIcon(themeIcon(applicationId()));
}

} // namespace karven
