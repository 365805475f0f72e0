#pragma once

#include "commands/prompts/prompts.h"

#include <QCoreApplication>
#include <QPointer>
#include <QWidget>
#include <functional>

namespace karven {

class InputDialog;
class CommentPrompt;

// The prompts of the running program, as Qt dialogs. Boxes take the application title as
// their caption and are placed as each command asks.
class QtPrompts : public Prompts
{
    Q_DECLARE_TR_FUNCTIONS(karven::QtPrompts)

public:
    QtPrompts();
    ~QtPrompts() override;

    // The window that boxes are placed against, and belong to when no other window asks
    // (AskingWindow).
    void setMainWindow(QWidget* window) { m_main = window; }
    void setInputDialog(InputDialog* dialog) { m_input = dialog; }
    void setCommentPrompt(CommentPrompt* prompt) { m_comment = prompt; }
    // Runs before every prompt, so the window shows the state the question is about.
    void setBeforePrompt(std::function<void()> hook) { m_beforePrompt = std::move(hook); }

    void beep() override;
    void setBusy(bool busy) override;
    Answer show(const Message& message) override;
    std::optional<QString> openFileName(const FileDialogRequest& request) override;
    std::optional<QString> saveFileName(const FileDialogRequest& request) override;
    std::optional<FontSpec> chooseFont(const FontSpec& current) override;
    InputReply input(const InputRequest& request) override;
    CommentReply comment() override;
    std::optional<PrinterChoice> printerSetup(const PrinterChoice& current) override;

private:
    class PromptScope;
    // The window a prompt belongs to: the asking window, else the main window.
    QWidget* owner() const;
    QPoint placement(Placement where, QWidget* box) const;

    QPointer<QWidget> m_main;
    InputDialog* m_input = nullptr;
    CommentPrompt* m_comment = nullptr;
    std::function<void()> m_beforePrompt;
    bool m_busy = false;
};

// "Description (*.a)|*.a|All (*.*)|*.*" as Qt's file dialog filters. Patterns match both
// letter cases, since the file system tells them apart; "*.*" matches every name. The
// patterns a description names in brackets at its end give way to the ones matched.
QStringList qtFileFilters(const QString& filter);

} // namespace karven
