/*
 * Shows the program's modal questions with Qt's dialogs and turns their results into plain
 * replies. Each method that asks first makes a PromptScope, which fixes the parent window, covers
 * an hourglass with an arrow and runs the hook; being the first local, it is destroyed last, after
 * dialogs held as locals are gone. The message box, file, font and printer dialogs are made anew
 * for each call, while the input and comment dialogs are kept and reused.
 */
#include "qtprompts.h"

#include "askingwindow.h"
#include "commentprompt.h"
#include "inputdialog.h"
#include "print/qtprinter.h"
#include "qtfont.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>

namespace karven {

namespace {

QMessageBox::Icon boxIcon(Icon icon)
{
    switch (icon) {
    case Icon::Information:
        return QMessageBox::Information;
    case Icon::Warning:
        return QMessageBox::Warning;
    case Icon::Error:
        return QMessageBox::Critical;
    case Icon::Question:
        return QMessageBox::Question;
    case Icon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

// Adds the lower and upper case forms, for file systems where matching heeds case. "*.Ini" gives
// "*.Ini", "*.ini" and "*.INI"; "*.ini" gives just two, as duplicates are dropped.
QStringList caseVariants(const QString& pattern)
{
    // Read literally, this pattern asks for a dot in the name and would hide files without an
    // extension.
    if (pattern == u"*.*")
        return {QStringLiteral("*")};
    QStringList variants{pattern};
    for (const QString& v : {pattern.toLower(), pattern.toUpper()}) {
        if (!variants.contains(v))
            variants.append(v);
    }
    return variants;
}

// The caller must delete the dialog: its parent would otherwise keep it until the parent itself
// goes.
QFileDialog* fileDialog(QWidget* parent, const FileDialogRequest& r)
{
    auto* dialog = new QFileDialog(parent, r.title, r.folder);
    dialog->setNameFilters(qtFileFilters(r.filter));
    dialog->setDefaultSuffix(r.defaultSuffix);
    if (!r.fileName.isEmpty())
        dialog->selectFile(r.fileName);
    return dialog;
}

} // namespace

// Turns pairs of description and patterns, separated by bars, into Qt's filters: "INI Files
// (*.ini)|*.ini" becomes "INI Files (*.ini *.INI)". A last description without patterns is
// dropped.
QStringList qtFileFilters(const QString& filter)
{
    QStringList result;
    const QStringList parts = filter.split(u'|');
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QStringList patterns;
        for (const QString& p : parts[i + 1].split(u';', Qt::SkipEmptyParts))
            patterns += caseVariants(p.trimmed());
        // A description that names its patterns ("INI Files (*.ini)") loses them here: Qt
        // shows the patterns it matches in brackets after the description anyway.
        static const QRegularExpression ownPatterns(QStringLiteral("\\s*\\(\\s*\\*[^()]*\\)\\s*$"));
        QString description = parts[i];
        description.remove(ownPatterns);
        result.append(description + QStringLiteral(" (") + patterns.join(u' ') + u')');
    }
    return result;
}

QtPrompts::QtPrompts() = default;

QtPrompts::~QtPrompts()
{
    // Takes back the hourglass if an operation is still marked busy; the override cursor belongs
    // to the application and would outlast this object.
    setBusy(false);
}

// While a prompt is up the cursor is an arrow, even in the middle of a long operation (ours
// or a loop's). The prompt belongs to the window that asks (owner()); when it closes, that
// window has the focus again.
class QtPrompts::PromptScope
{
public:
    // Whether an arrow was pushed is remembered, so that the destructor pops exactly that one and
    // uncovers the cursor beneath.
    explicit PromptScope(QtPrompts& prompts)
        : m_prompts(prompts), m_owner(prompts.owner()),
          m_arrow(QApplication::overrideCursor() != nullptr)
    {
        if (m_arrow)
            QApplication::setOverrideCursor(Qt::ArrowCursor);
        if (m_prompts.m_beforePrompt)
            m_prompts.m_beforePrompt();
    }
    ~PromptScope()
    {
        if (m_arrow)
            QApplication::restoreOverrideCursor();
        // The owner may have been destroyed while the prompt ran events, in which case the guarded
        // pointer is null. With another modal dialog still up, the focus is left to that one.
        if (m_owner && m_owner->isVisible() && !QApplication::activeModalWidget())
            m_owner->activateWindow();
    }

    QWidget* owner() const { return m_owner; }

private:
    QtPrompts& m_prompts;
    QPointer<QWidget> m_owner;
    bool m_arrow;
};

// A window that is currently asking comes before the main window, so its prompts open above it.
// The result can be null when neither is set.
QWidget* QtPrompts::owner() const
{
    if (QWidget* asking = AskingWindow::current())
        return asking;
    return m_main;
}

void QtPrompts::beep()
{
    QApplication::beep();
}

// A switch, not a counter: repeated calls with the same value do nothing, so at most one hourglass
// is pushed and a single false removes it.
void QtPrompts::setBusy(bool busy)
{
    if (busy == m_busy)
        return;
    m_busy = busy;
    if (busy)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

// Gives the top left corner for the box. Without a main window, or when centred, that is the box's
// present position.
QPoint QtPrompts::placement(Placement where, QWidget* box) const
{
    if (!m_main)
        return box->pos();
    switch (where) {
    case Placement::MainTopLeft:
        return m_main->frameGeometry().topLeft();
    case Placement::DialogAnchor: {
        const QSize inputSize = m_input ? m_input->frameGeometry().size() : QSize();
        return dialogAnchor(m_main->frameGeometry(), inputSize);
    }
    case Placement::Centred:
        break;
    }
    return box->pos();
}

Answer QtPrompts::show(const Message& message)
{
    const PromptScope scope(*this);
    QMessageBox box(boxIcon(message.icon), QApplication::applicationName(), message.text,
                    QMessageBox::NoButton, scope.owner());
    // A box is a window of its own: it takes the main window's font only when given it.
    if (m_main)
        box.setFont(m_main->font());
    switch (message.buttons) {
    case Buttons::Ok:
        box.setStandardButtons(QMessageBox::Ok);
        break;
    case Buttons::OkCancel:
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        break;
    case Buttons::YesNo:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        break;
    }
    // A centred box is not moved, which leaves its place to Qt.
    if (message.placement != Placement::Centred) {
        box.adjustSize();
        box.move(placement(message.placement, &box));
    }
    const int result = box.exec();
    switch (result) {
    case QMessageBox::Yes:
        return Answer::Yes;
    case QMessageBox::No:
        return Answer::No;
    case QMessageBox::Ok:
        return Answer::Ok;
    // Any other result counts as a refusal: No for a yes/no question, Cancel for the rest.
    default:
        return message.buttons == Buttons::YesNo ? Answer::No : Answer::Cancel;
    }
}

std::optional<QString> QtPrompts::openFileName(const FileDialogRequest& request)
{
    const PromptScope scope(*this);
    std::unique_ptr<QFileDialog> dialog(fileDialog(scope.owner(), request));
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    dialog->setFileMode(request.confirmCreate ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    std::optional<QString> chosen;
    // A refused name goes round again with the same dialog, which keeps its folder; cancelling
    // leaves the result empty.
    while (dialog->exec() == QDialog::Accepted && !dialog->selectedFiles().isEmpty()) {
        const QString name = dialog->selectedFiles().front();
        const QFileInfo info(name);
        // Checked only for an existing file, as a missing one also reports that it isn't writable.
        if (info.exists() && !info.isWritable() && !request.allowReadOnly) {
            QMessageBox::warning(
                dialog.get(), request.title,
                tr("%1\nThis file is read-only.\nUse a different file name.").arg(name));
            continue;
        }
        // Reached with a missing file only in AnyFile mode; any answer but Yes returns to the
        // dialog.
        if (!info.exists() && request.confirmCreate &&
            QMessageBox::question(
                dialog.get(), request.title,
                tr("%1\nThis file does not exist.\nCreate the file?").arg(name)) !=
                QMessageBox::Yes)
            continue;
        chosen = name;
        break;
    }
    return chosen;
}

std::optional<QString> QtPrompts::saveFileName(const FileDialogRequest& request)
{
    const PromptScope scope(*this);
    std::unique_ptr<QFileDialog> dialog(fileDialog(scope.owner(), request));
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setFileMode(QFileDialog::AnyFile);
    std::optional<QString> chosen;
    // No loop is needed here: Qt's dialog itself asks before an existing file is replaced.
    if (dialog->exec() == QDialog::Accepted && !dialog->selectedFiles().isEmpty())
        chosen = dialog->selectedFiles().front();
    return chosen;
}

std::optional<FontSpec> QtPrompts::chooseFont(const FontSpec& current)
{
    const PromptScope scope(*this);
    bool ok = false;
    // Supplies the parts that the current description leaves unset.
    const QFont base = m_main ? m_main->font() : QApplication::font();
    const QFont chosen = QFontDialog::getFont(&ok, toQFont(current, base), scope.owner());
    if (!ok)
        return std::nullopt;
    return fromQFont(chosen);
}

InputReply QtPrompts::input(const InputRequest& request)
{
    const PromptScope scope(*this);
    // Returned as it stands when there is no input dialog; otherwise the fields are read after
    // run() returns, when the user has finished with them.
    InputReply reply;
    if (m_input) {
        if (m_main)
            m_input->setFont(m_main->font());
        m_input->setWindowTitle(request.title);
        m_input->setSectionMode(request.sectionMode);
        // The dialog lives for the whole run, owned by the main window; it goes above
        // whichever window asks.
        keepAbove(m_input, scope.owner());
        m_input->run();
        reply = InputReply{m_input->name(), m_input->value()};
    }
    return reply;
}

std::optional<PrinterChoice> QtPrompts::printerSetup(const PrinterChoice& current)
{
    const PromptScope scope(*this);
    // Serves only to carry the settings: filled from the current choice, changed by the dialog and
    // read back by choiceOf once accepted. Cancelling returns nothing, so the caller can keep its
    // old choice.
    QPrinter printer(QPrinter::HighResolution);
    // A printer that is no longer installed: the dialog opens on the default one.
    (void)configurePrinter(current, printer);
    QPrintDialog dialog(&printer, scope.owner());
    dialog.setWindowTitle(tr("Printer Setup"));
    dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize);
    // It chooses the printer; nothing is printed when it closes.
    for (QDialogButtonBox* buttons : dialog.findChildren<QDialogButtonBox*>()) {
        // Has an effect only where Qt draws the dialog itself; a native one has no such child
        // buttons.
        if (QPushButton* ok = buttons->button(QDialogButtonBox::Ok))
            ok->setText(tr("OK"));
    }
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return choiceOf(printer);
}

CommentReply QtPrompts::comment()
{
    const PromptScope scope(*this);
    // Stays at its defaults when there is no comment dialog.
    CommentReply reply;
    if (m_comment) {
        if (m_main)
            m_comment->setFont(m_main->font());
        keepAbove(m_comment, scope.owner());
        reply = m_comment->run();
    }
    return reply;
}

} // namespace karven
