#include "keyedsubcommands.h"

#include "commands/changelog/reapply.h"
#include "core/changelog.h"
#include "core/inidocument.h"
#include "core/profilefile.h"
#include "core/sectionscan.h"
#include "core/textbuffer.h"

namespace karven::cli {

// A file that cannot be read is an error, not the default: a script must not take a missing
// permission for a missing key.
int get(Invocation& c)
{
    IniDocument document;
    if (Status s = IniDocument::load(resolveProfilePath(c.args[0]), document); !s)
        return c.readFailure(c.args[0], s);
    c.out << document.readString(c.args[1], c.args[2], c.args.value(3)) << '\n';
    return 0;
}

// Logs the value the key had (empty when absent), then writes the new one; names that would
// change the file's structure are refused before anything is logged.
int set(Invocation& c)
{
    const QString& section = c.args[1];
    const QString& key = c.args[2];
    const QString& value = c.args[3];
    for (const Status& s : {checkSectionName(section), checkKeyName(key), checkValue(value)}) {
        if (!s)
            return c.fail(s.message());
    }
    ProfileEdit edit(c.args[0], c.logTarget());
    if (Status s = edit.begin(); !s)
        return c.editFailure(edit, s);
    const QString prior = edit.document().readString(section, key, QString());
    if (Status s = edit.writeString(section, key, value); !s)
        return c.fail(s.message());
    edit.addLogLines(c.logLines(edit, priorValueLine, section, {key + u'=' + prior}));
    return c.commit(edit);
}

// Logs every key that has a value (or the section alone when none has), then erases. A
// missing section is neither logged nor changed.
int erase(Invocation& c)
{
    const QString& section = c.args[1];
    ProfileEdit edit(c.args[0], c.logTarget());
    if (Status s = edit.begin(); !s)
        return c.editFailure(edit, s);
    if (!edit.document().hasSection(section))
        return 0;
    if (Status s = checkErase(edit.document(), section); !s)
        return c.fail(s.message());
    QStringList items = sectionValueLines(edit.document().readSection(section));
    if (items.isEmpty())
        items.append(QString());
    if (Status s = edit.eraseSection(section); !s)
        return c.fail(s.message());
    edit.addLogLines(c.logLines(edit, sectionRemovedLine, section, items));
    return c.commit(edit);
}

// Logs the key with its value, then leaves the key with an empty value, as the editor's
// parameter removal does. A key without a value counts as removed already: nothing happens.
int remove(Invocation& c)
{
    const QString& section = c.args[1];
    const QString& key = c.args[2];
    ProfileEdit edit(c.args[0], c.logTarget());
    if (Status s = edit.begin(); !s)
        return c.editFailure(edit, s);
    const QString old = edit.document().readString(section, key, QString());
    if (old.isEmpty())
        return 0;
    if (Status s = edit.writeString(section, key, QString()); !s)
        return c.fail(s.message());
    edit.addLogLines(c.logLines(edit, paramRemovedLine, section, {key + u'=' + old}));
    return c.commit(edit);
}

// One key at a time, so a section of any size is listed in little memory.
int section(Invocation& c)
{
    IniDocument document;
    if (Status s = IniDocument::load(resolveProfilePath(c.args[0]), document); !s)
        return c.readFailure(c.args[0], s);
    // As in the editor's parameter list: a key with an empty value has no line.
    document.forEachKey(c.args[1], [&](const QString& key, const QString& value) {
        if (!value.isEmpty())
            c.out << key << '=' << value << '\n';
    });
    return 0;
}

int sections(Invocation& c)
{
    TextBuffer buffer;
    if (Status s = TextBuffer::load(resolveProfilePath(c.args[0]), buffer); !s)
        return c.readFailure(c.args[0], s);
    (void)scanSections(buffer, [&](QByteArrayView line) { c.out << buffer.decode(line) << '\n'; });
    return 0;
}

} // namespace karven::cli
