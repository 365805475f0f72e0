#pragma once

#include "commands/karvencommands.h"

#include <QHash>
#include <QMainWindow>
#include <functional>

class QAction;
class QFrame;
class QHeaderView;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QStandardItemModel;
class QToolButton;

namespace karven {

class KarvenListBox;
class TAboutBox;
class HelpViewer;

// The main window: the section list on the left, the parameter list on the right, the
// value field below, menus, tool bar and status bar. It holds layout and wiring only; every
// handler calls into the commands and then shows their state.
class TKarven : public QMainWindow
{
    Q_OBJECT

public:
    explicit TKarven(KarvenCommands& commands, QWidget* parent = nullptr);
    ~TKarven() override;

    void setAboutBox(TAboutBox* about) { m_about = about; }
    void setHelpViewer(HelpViewer* help) { m_help = help; }

    // Runs the start-up steps and applies the settings they read.
    void formCreate(const QStringList& arguments);
    // Shows the commands' state: caption, lists, header, value field, enabling, hints.
    void refresh();
    // Runs one command handler, then shows the state; an error that escapes it goes to
    // the error log.
    void run(const std::function<void()>& command);

    QAction* action(const QString& name) const { return m_actions.value(name); }
    QToolButton* button(const QString& name) const { return m_buttons.value(name); }
    QMenu* popup(const QString& name) const { return m_popups.value(name); }
    KarvenCommands& commands() { return m_commands; }

    // The controls, by the names the rest of the program uses.
    KarvenListBox* ListBox1 = nullptr; // sections
    KarvenListBox* ListBox2 = nullptr; // parameters
    QLineEdit* Edit1 = nullptr;        // the value field
    QHeaderView* Header1 = nullptr;
    QPlainTextEdit* Memo1 = nullptr; // the report text behind the parameter list
    QWidget* SpeedPanel = nullptr;
    QWidget* LeftPanel = nullptr;
    QWidget* RightPanel = nullptr;
    QWidget* DividerPanel = nullptr;
    QFrame* CursorPanel = nullptr;
    QWidget* ValuePanel = nullptr;
    QWidget* StatusBar = nullptr;
    QLabel* StatusLabel = nullptr;

    // Set before the program's own save step and the close: the window's bounds.
    WindowBounds bounds() const;

Q_SIGNALS:
    // A command that another window carries out (the log viewer, later the search windows).
    void showLogRequested();
    // The window has shown the commands' state; windows that show part of it follow.
    void refreshed();

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void buildLayout();
    void buildActions();
    void buildMenus();
    void buildToolBar();
    void buildPopups();
    void wireLists();
    QAction* addAction(const QString& name, const QString& caption, const QString& hint,
                       std::function<void()> handler, const QKeySequence& shortcut = {});

    void applyWindowSettings();
    void applySortModes();
    void refreshEnabling();
    void refreshHints();
    void refreshHeader();
    void refreshRecentFiles();
    void layoutValueField();
    void setHint(QWidget* widget, const QString& hint);

    void sectionPopup(QPoint globalPos);
    void parameterPopup(QPoint globalPos);
    void toggleHorizScroll(KarvenListBox* list, QAction* item);
    void editCommand(void (*lineEditOp)(QLineEdit*), void (*memoOp)(QPlainTextEdit*));
    void fonts();
    void showHelp(int context);
    void showAbout();

    void dividerPressed(int x);
    void dividerMoved(int x);
    void dividerReleased();

    KarvenCommands& m_commands;
    MainState& m_state;
    TAboutBox* m_about = nullptr;
    HelpViewer* m_help = nullptr;
    QStandardItemModel* m_headerModel = nullptr;
    QHash<QString, QAction*> m_actions;
    QHash<QString, QToolButton*> m_buttons;
    QHash<QString, QMenu*> m_popups;
    QString m_lastStatusText;
    std::optional<FontSpec> m_appliedFont;
    std::optional<bool> m_hintsShown;
    bool m_dividerDrag = false;
};

// Where the divider may be dragged: at least 20 pixels from the left edge and 24 from the
// right edge of the client area.
int clampDivider(int x, int clientWidth);

// Where a window goes when it is centred on its screen; fallback when it has none.
QPoint screenCentre(const QWidget* window, QPoint fallback);
// Moves the window so that its centre is the centre of its screen's available area.
void centreOnScreen(QWidget* window);

// The two parts of a hint "short|long"; a hint without "|" is both.
QString shortHint(const QString& hint);
QString longHint(const QString& hint);

} // namespace karven
