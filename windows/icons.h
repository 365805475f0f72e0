#pragma once

#include <QIcon>
#include <QString>

namespace karven {

// The icon of a freedesktop icon-theme name (document-open, edit-find, ...): the desktop's
// theme draws it, and where that has none, Karven's own set does. Windows name icons only
// this way, never by a file.
QIcon themeIcon(const QString& name);

// The application's desktop id: its desktop entry's name and its icon's theme name.
QString applicationId();

// The application's name, "KARVEN": on X11 its windows' class, which its desktop entry names
// as StartupWMClass.
QString applicationName();

// Sets up the icon lookup and gives every window the application icon. Call once, after the
// application object exists and before the first window is made.
void installIcons();

} // namespace karven
