#pragma once

#include <QString>
#include <QStringList>
#include <memory>

QT_BEGIN_NAMESPACE
class QProcess;
QT_END_NAMESPACE

namespace karven {

// Splits text into words as a POSIX shell splits a command line, with no expansion at all:
// blanks, tabs and line breaks separate words; single quotes keep everything literally;
// double quotes keep everything, except that a backslash before ", \, $, ` or a line break
// escapes it (backslash + line break is removed, as a line continuation); outside quotes a
// backslash escapes the next character. Adjacent quoted and unquoted parts make one word, and
// '' or "" alone makes an empty word. $VAR, ~, globs, ;, |, &&, <, > and # are plain
// characters. An unterminated quote gives an empty list and *ok false.
QStringList splitShellWords(const QString& text, bool* ok = nullptr);

// The text as one word that splitShellWords() gives back unchanged, whatever it holds.
QString shellWord(const QString& text);

// Starts another program, or opens a document with the program the desktop associates with
// it. Never through a shell: the parameters are split by splitShellWords() and handed over as
// the argument list.
//
// The object must outlive any execute() call on it. While a program is waited for, a second
// execute() is refused. A waited-for program that is still running when the object goes away
// (after a quit request ended the wait) is left running, not killed: it may be the user's
// editor with unsaved work.
class ExecFile
{
public:
    // How the started program's window should first appear. Linux has no way to impose a
    // start state on another program's window (Wayland never allows it; X11 only through the
    // window manager after the window is mapped), so every state starts the program the same
    // way, and its window appears as the program and the desktop decide. The state is kept so
    // that callers can set it from the user's settings as they always do.
    enum WindowStyle
    {
        Normal,
        Minimize,
        Maximize,
        Hide,
        MinNoActivate,
        ShowNoActivate,
    };

    // The state for a [Tools] EditMode text, compared exactly after upper-casing: MINIMIZED,
    // MAXIMIZED, HIDDEN, MINNOACTIVATE, SHOWNOACTIVATE or SHOWINACTIVE; anything else Normal.
    static WindowStyle windowStyleFromText(const QString& editMode);

    ExecFile();
    ~ExecFile();
    ExecFile(const ExecFile&) = delete;
    ExecFile& operator=(const ExecFile&) = delete;

    // The program or document. A name without "/" is looked up in PATH (so a document needs
    // a path); a relative path is taken from the start folder.
    QString fileName() const { return m_fileName; }
    void setFileName(const QString& fileName) { m_fileName = fileName; }

    // The start folder: the program's working folder. Empty, or a folder that does not exist,
    // means the current folder of this process.
    QString filePath() const { return m_filePath; }
    void setFilePath(const QString& filePath) { m_filePath = filePath; }

    // The whole argument text for a program; not used for a document.
    QString parameters() const { return m_parameters; }
    void setParameters(const QString& parameters) { m_parameters = parameters; }

    // Whether execute() returns only when the started process has ended. For a document the
    // started process is xdg-open, which may end before the document's program does.
    bool wait() const { return m_wait; }
    void setWait(bool wait) { m_wait = wait; }

    WindowStyle windowStyle() const { return m_windowStyle; }
    void setWindowStyle(WindowStyle windowStyle) { m_windowStyle = windowStyle; }

    // True only inside a waiting execute().
    bool isRunning() const { return m_running; }

    // Starts the program with the split parameters in the start folder, or, for an existing
    // file or folder that is not an executable file, starts xdg-open with its absolute path.
    // False when the name resolves to nothing, a name, folder or parameter holds bytes that are
    // not UTF-8 (pathHasLostBytes), the parameters hold an unterminated quote, no
    // xdg-open is found for a document, the process fails to start, or a waited-for program is
    // still running. Without wait it returns once the process has started. With wait it runs
    // a local event loop (windows stay alive) until the process ends or the application is
    // asked to quit, and returns true if the process started. Needs a QCoreApplication.
    [[nodiscard]] bool execute();

private:
    QString startFolder() const;
    bool resolve(const QString& startFolder, QString& program, QStringList& arguments) const;
    bool runAndWait(const QString& program, const QStringList& arguments,
                    const QString& startFolder);
    void letChildGo();

    QString m_fileName;
    QString m_filePath;
    QString m_parameters;
    bool m_wait = false;
    WindowStyle m_windowStyle = Normal;
    bool m_running = false;
    std::unique_ptr<QProcess> m_process; // the waited-for child
};

} // namespace karven
