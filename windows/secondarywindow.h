#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <vector>

class QWidget;

namespace karven {

class TKarven;

// What every search and tool window takes over from the main window: its font, whenever the
// window is shown or activated, and the hints option, which decides whether the window's
// controls show their short hints as balloons (the long part always goes to the status bar).
class SecondaryWindowLink : public QObject
{
    Q_OBJECT

public:
    // Belongs to the window and lives as long as it does.
    SecondaryWindowLink(QWidget* window, TKarven& main);

    // A control's hint "short|long", shown as the option says from now on.
    void addHint(QWidget* control, const QString& hint);
    // Takes over the font and applies the hints now.
    void follow();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Hint
    {
        QPointer<QWidget> control;
        QString text;
    };

    void applyHints();

    QWidget* m_window;
    TKarven& m_main;
    std::vector<Hint> m_hints;
};

} // namespace karven
