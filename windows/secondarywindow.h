#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <vector>

class QLabel;
class QWidget;

namespace karven {

class MainWindow;

// Where a window departs from the search windows' way of following the main window.
struct SecondaryWindowFollow
{
    // Balloons follow the preferences' Show Hints box as soon as it is clicked, not only once
    // the preferences are confirmed.
    bool hintsFromSettingsBox = false;
};

// What every search and tool window takes over from the main window: its font, whenever the
// window is shown or activated, and the hints option, which decides whether the window's
// controls show their short hints as balloons. The long part always goes to the main
// window's status bar, as the main window's own hints do. Enter on a focused button presses
// it, as in every window. A hint it left in the status bar goes when it closes.
class SecondaryWindowLink : public QObject
{
    Q_OBJECT

public:
    // Belongs to the window and lives as long as it does.
    SecondaryWindowLink(QWidget* window, MainWindow& main, SecondaryWindowFollow follow = {});

    // A control's hint "short|long", shown as the option says from now on.
    void addHint(QWidget* control, const QString& hint);
    // Takes over the font and applies the hints now.
    void follow();
    // Applies the hints now, as the option stands.
    void applyHints();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Hint
    {
        QPointer<QWidget> control;
        QString text;
    };

    bool balloons() const;

    QWidget* m_window;
    MainWindow& m_main;
    SecondaryWindowFollow m_follow;
    QPointer<QLabel> m_statusLabel; // the main window's status bar
    QString m_statusTip;            // the long hint this window put there
    std::vector<Hint> m_hints;
};

} // namespace karven
