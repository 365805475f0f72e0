/*
 * Plays the user's side of the prompts from a queue. A prompt first records its event; if it needs
 * an answer, next takes the front one, or returns the caller's fallback and notes a problem when
 * the answer is missing or of another kind. The queries afterwards filter the recorded events, and
 * problems adds a count of what the queue still holds.
 */
#include "scriptedprompts.h"

namespace karven::test {

template <typename T> T ScriptedPrompts::next(const char* what, T fallback)
{
    if (m_script.empty()) {
        m_problems.append(QStringLiteral("unexpected %1").arg(QLatin1String(what)));
        return fallback;
    }
    ScriptedAnswer a = m_script.front();
    // Taken off before its kind is checked, so a wrong answer is used up and the next prompt gets
    // the one after it.
    m_script.pop_front();
    if (const T* value = std::get_if<T>(&a))
        return *value;
    m_problems.append(
        QStringLiteral("scripted answer of another kind for %1").arg(QLatin1String(what)));
    return fallback;
}

void ScriptedPrompts::beep()
{
    m_events.append(Event{Event::Beep, {}, {}, {}});
}

Answer ScriptedPrompts::show(const Message& message)
{
    m_events.append(Event{Event::Box, message, {}, {}});
    Answer answer = Answer::Ok; // nothing to choose
    // A box with only OK takes nothing from the script, so an answer queued for it would go to a
    // later prompt.
    if (message.buttons != Buttons::Ok) {
        const Answer fallback = message.buttons == Buttons::YesNo ? Answer::No : Answer::Cancel;
        const QString what = QStringLiteral("question \"%1\"").arg(message.text);
        answer = next<Answer>(what.toUtf8().constData(), fallback);
    }
    // Runs after the event is recorded and the answer taken, so a prompt opened in here comes
    // later in both.
    if (afterBox)
        afterBox();
    return answer;
}

std::optional<QString> ScriptedPrompts::openFileName(const FileDialogRequest& request)
{
    m_events.append(Event{Event::OpenDialog, {}, request, {}});
    // A scripted nullopt is returned like any other answer and notes no problem; only a missing or
    // mismatched one does.
    return next<std::optional<QString>>("open dialog", std::nullopt);
}

std::optional<QString> ScriptedPrompts::saveFileName(const FileDialogRequest& request)
{
    m_events.append(Event{Event::SaveDialog, {}, request, {}});
    return next<std::optional<QString>>("save dialog", std::nullopt);
}

std::optional<FontSpec> ScriptedPrompts::chooseFont(const FontSpec&)
{
    m_events.append(Event{Event::FontDialog, {}, {}, {}});
    return next<std::optional<FontSpec>>("font dialog", std::nullopt);
}

InputReply ScriptedPrompts::input(const InputRequest& request)
{
    m_events.append(Event{Event::Input, {}, {}, request});
    return next<InputReply>("input dialog", InputReply{});
}

CommentReply ScriptedPrompts::comment()
{
    m_events.append(Event{Event::Comment, {}, {}, {}});
    return next<CommentReply>("comment prompt", CommentReply{});
}

std::optional<PrinterChoice> ScriptedPrompts::printerSetup(const PrinterChoice& current)
{
    Event e{Event::PrinterSetup, {}, {}, {}};
    e.printer = current;
    m_events.append(e);
    return next<std::optional<PrinterChoice>>("printer setup", std::nullopt);
}

QStringList ScriptedPrompts::texts() const
{
    QStringList result;
    for (const Event& e : m_events) {
        if (e.kind == Event::Box)
            result.append(e.message.text);
    }
    return result;
}

QList<Message> ScriptedPrompts::messages() const
{
    QList<Message> result;
    for (const Event& e : m_events) {
        if (e.kind == Event::Box)
            result.append(e.message);
    }
    return result;
}

int ScriptedPrompts::beeps() const
{
    return int(std::count_if(m_events.cbegin(), m_events.cend(),
                             [](const Event& e) { return e.kind == Event::Beep; }));
}

QStringList ScriptedPrompts::problems() const
{
    // A copy, so the count of unused answers is made afresh on each call and never stored.
    QStringList result = m_problems;
    if (!m_script.empty())
        result.append(QStringLiteral("%1 scripted answer(s) left unused").arg(m_script.size()));
    return result;
}

void ScriptedPrompts::clear()
{
    // The busy flag and afterBox stay as they are.
    m_events.clear();
    m_problems.clear();
    m_script.clear();
}

} // namespace karven::test
