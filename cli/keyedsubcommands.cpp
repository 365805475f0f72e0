#include "keyedsubcommands.h"

#include "commands/changelog/reapply.h"
#include "commands/changelog/undohistory.h"
#include "core/changelog.h"
#include "core/fileio.h"
#include "core/inidocument.h"
#include "core/inistream.h"
#include "core/sectionscan.h"
#include "core/textbuffer.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QJsonArray>

using namespace Qt::StringLiterals;

namespace karven::cli {

namespace {

// The texts' context in the catalogs.
struct KeyedText
{
    Q_DECLARE_TR_FUNCTIONS(karven::cli::KeyedSubcommands)
};

// With --existing, a file that is not there is exit 3 before anything is locked or read.
bool missingWithExisting(const Invocation& c)
{
    return c.options.existing && !QFileInfo::exists(c.args[0]);
}

// Locks and reads FILE for a change logged in the change log of the call, then makes the change:
// its exit status, or that of the first failure.
template <typename Change> int changeFile(Invocation& c, Change&& change)
{
    const std::optional<QString> log = c.changeLog();
    if (!log)
        return ExitFailed;
    ProfileEdit edit(c.args[0], *log);
    if (Status s = edit.begin(); !s)
        return c.editFailure(edit, s);
    return change(edit);
}

// delete and remove: the key logged with its value as a parameter removal (which undo and the
// log viewer write back), then emptied or its line taken out. A missing key is not changed;
// delete leaves a key without a value alone too, since it counts as removed already.
int takeKeyAway(Invocation& c, bool wholeLine)
{
    if (missingWithExisting(c))
        return ExitNotFound;
    return changeFile(c, [&](ProfileEdit& edit) {
        // Names the file's encoding cannot hold are in no line of it.
        QString section, key;
        const bool held = c.givenText(1, edit.document().buffer(), section) &&
                          c.givenText(2, edit.document().buffer(), key);
        const std::optional<QString> old =
            held ? edit.document().value(section, key) : std::nullopt;
        if (!old && c.options.existing)
            return ExitNotFound;
        QStringList lines;
        if (old && (wholeLine || !old->isEmpty())) {
            if (Status s = wholeLine ? edit.removeKey(section, key)
                                     : edit.writeString(section, key, QString());
                !s)
                return c.fail(s.message());
            lines = c.logLines(edit, paramRemovedLine, section, {key + u'=' + *old});
        }
        return c.finishChange(edit, lines);
    });
}

// Whether the names given as these operands are UTF-8: others are decoded in the file's
// encoding (Latin-1 holds any byte, UTF-8 none that is not), which only all of the file tells.
bool givenAsUtf8(const Invocation& c, std::initializer_list<qsizetype> operands)
{
    return std::all_of(operands.begin(), operands.end(), [&c](qsizetype operand) {
        return argumentBytes(c.args.value(operand)).isValidUtf8();
    });
}

// A name given as this operand, as --json echoes it: decoded as the file's text, U+FFFD for
// bytes the file's encoding cannot hold (JSON text holds no lone surrogate).
QString echoedName(const Invocation& c, qsizetype operand, const TextBuffer& file)
{
    QString text;
    if (c.givenText(operand, file, text))
        return text;
    return QString::fromUtf8(argumentBytes(c.args.value(operand)));
}

// The reads of get, section and sections: a file streams from disk in blocks, only as far as
// the answer needs, in little memory whatever its size. Standard input, which cannot be read
// twice, and names given in bytes that are not UTF-8 take the file whole. names: the SECTION
// and KEY given, as --json echoes them.
Status readValue(Invocation& c, std::optional<QString>& value, QStringList& names)
{
    const QString& file = c.args[0];
    names = {c.args[1], c.args[2]};
    if (file != u"-" && givenAsUtf8(c, {1, 2}))
        return streamValue(file, c.args[1], c.args[2], value);
    IniDocument document;
    if (Status s = c.readDocument(file, document); !s)
        return s;
    names = {echoedName(c, 1, document.buffer()), echoedName(c, 2, document.buffer())};
    // Names the file's encoding cannot hold are in no line of it.
    QString section, key;
    const bool held =
        c.givenText(1, document.buffer(), section) && c.givenText(2, document.buffer(), key);
    value = held ? document.value(section, key) : std::nullopt;
    return Status::success();
}

Status readSectionKeys(Invocation& c,
                       const std::function<void(const QString& key, const QString& value)>& f,
                       bool& found, QString& name)
{
    const QString& file = c.args[0];
    name = c.args[1];
    if (file != u"-" && givenAsUtf8(c, {1}))
        return streamSectionKeys(file, c.args[1], f, &found);
    IniDocument document;
    if (Status s = c.readDocument(file, document); !s)
        return s;
    name = echoedName(c, 1, document.buffer());
    QString section;
    found = c.givenText(1, document.buffer(), section).isOk() && document.forEachKey(section, f);
    return Status::success();
}

Status readSectionLines(Invocation& c, const std::function<void(const QString& line)>& f)
{
    const QString& file = c.args[0];
    if (file != u"-")
        return streamSectionLines(file, f);
    IniDocument document;
    if (Status s = c.readDocument(file, document); !s)
        return s;
    const TextBuffer& buffer = document.buffer();
    (void)scanSections(buffer, [&](QByteArrayView line) { f(buffer.decode(line)); });
    return Status::success();
}

} // namespace

// A file that cannot be read is an error, not the default: a script must not take a missing
// permission for a missing key.
int get(Invocation& c)
{
    std::optional<QString> value;
    QStringList names;
    if (Status s = readValue(c, value, names); !s)
        return c.readFailure(c.args[0], s);
    if (!value && c.options.existing)
        return ExitNotFound;
    if (c.options.json) {
        c.printJson({{u"file"_s, absolutePath(c.args[0])},
                     {u"section"_s, names[0]},
                     {u"key"_s, names[1]},
                     {u"found"_s, value.has_value()},
                     {u"value"_s, value ? QJsonValue(*value) : QJsonValue(QJsonValue::Null)}});
        return ExitDone;
    }
    if (value)
        c.out << *value << '\n';
    else // the default as given, bytes and all
        c.printBytes(argumentBytes(c.args.value(3)) + '\n');
    return ExitDone;
}

// Logs the value the key had (empty when absent), then writes the new one; names that would
// change the file's structure are refused before anything is logged.
int set(Invocation& c)
{
    for (const Status& s :
         {checkSectionName(c.args[1]), checkKeyName(c.args[2]), checkValue(c.args[3])}) {
        if (!s)
            return c.fail(s.message());
    }
    if (missingWithExisting(c))
        return ExitNotFound;
    return changeFile(c, [&](ProfileEdit& edit) {
        // Bytes that are not UTF-8 are written as given where the file's encoding holds them.
        QString section, key, value;
        for (const auto& [operand, text] : {std::pair{1, &section}, {2, &key}, {3, &value}}) {
            if (Status s = c.givenText(operand, edit.document().buffer(), *text); !s)
                return c.fail(
                    KeyedText::tr("Unable to write to %1: %2").arg(c.args[0], s.message()));
        }
        const std::optional<QString> prior = edit.document().value(section, key);
        if (!prior && c.options.existing)
            return ExitNotFound;
        if (Status s = edit.writeString(section, key, value); !s)
            return c.fail(s.message());
        return c.finishChange(edit, c.logLines(edit, priorValueLine, section,
                                               {key + u'=' + prior.value_or(QString())}));
    });
}

// Logs every key that has a value (or the section alone when none has), then erases. A
// missing section is neither logged nor changed.
int erase(Invocation& c)
{
    if (missingWithExisting(c))
        return ExitNotFound;
    return changeFile(c, [&](ProfileEdit& edit) {
        // A name the file's encoding cannot hold is in no line of it.
        QString section;
        QStringList lines;
        if (c.givenText(1, edit.document().buffer(), section) &&
            edit.document().hasSection(section)) {
            if (Status s = checkErase(edit.document(), section); !s)
                return c.fail(s.message());
            QStringList items = sectionValueLines(edit.document().readSection(section));
            if (items.isEmpty())
                items.append(QString());
            if (Status s = edit.eraseSection(section); !s)
                return c.fail(s.message());
            lines = c.logLines(edit, sectionRemovedLine, section, items);
        } else if (c.options.existing) {
            return ExitNotFound;
        }
        return c.finishChange(edit, lines);
    });
}

// As the editor's parameter removal does.
int emptyKey(Invocation& c)
{
    return takeKeyAway(c, false);
}

int removeKey(Invocation& c)
{
    return takeKeyAway(c, true);
}

// Each key of OTHER is written with its value as OTHER's line holds it (quotes kept), so FILE
// reads what OTHER reads; a key that FILE reads alike already is left alone. Logged as one
// change: the prior value of every key written (empty when it was absent) and a section-added
// line for a section of OTHER without keys that FILE lacks, after a comment that names OTHER,
// all with one stamp.
int merge(Invocation& c)
{
    IniDocument other;
    if (Status s = c.readDocument(c.args[1], other); !s)
        return c.readFailure(c.args[1], s);
    if (!other.exists())
        return c.readFailure(c.args[1],
                             Status::failure(KeyedText::tr("No such file or directory")));
    return changeFile(c, [&](ProfileEdit& edit) {
        const QString name = absolutePath(edit.path());
        const QString stamp = Invocation::stamp();
        QStringList entries;
        for (const QString& section : other.sectionNames()) {
            struct Entry
            {
                KeyValue read;
                QString text;
            };
            QList<Entry> keys;
            other.forEachKeyLine(section, [&](qsizetype line, bool) {
                keys.append(Entry{other.keyValueAt(line), other.valueTextAt(line)});
            });
            if (keys.isEmpty() && !edit.document().hasSection(section)) {
                if (Status s = edit.writeString(section, QString(), QString()); !s)
                    return c.fail(s.message());
                entries.append(sectionAddedLine(stamp, name, section));
            }
            for (const Entry& key : std::as_const(keys)) {
                const std::optional<QString> prior = edit.document().value(section, key.read.key);
                if (prior == key.read.value)
                    continue;
                if (Status s = edit.writeString(section, key.read.key, key.text); !s)
                    return c.fail(s.message());
                entries.append(priorValueLine(stamp, name, section,
                                              key.read.key + u'=' + prior.value_or(QString())));
            }
        }
        // Undo knows the lines that follow this comment for one change: the log's own words, the
        // same in every language.
        const QString source = c.args[1] == u"-" ? u"standard input"_s : absolutePath(c.args[1]);
        if (c.options.noLog)
            entries.clear();
        else if (!entries.isEmpty())
            entries = c.commentLines(name, stamp) +
                      QStringList{commentLine(stamp, name, mergeComment(source, entries.size()))} +
                      entries;
        return c.finishChange(edit, entries);
    });
}

// One key at a time, so a section of any size is listed in little memory.
int section(Invocation& c)
{
    bool found = false;
    QString name;
    if (c.options.json) {
        QJsonArray keys;
        if (Status s = readSectionKeys(
                c,
                [&](const QString& key, const QString& v) {
                    keys.append(QJsonObject{{u"key"_s, key}, {u"value"_s, v}});
                },
                found, name);
            !s)
            return c.readFailure(c.args[0], s);
        if (!found && c.options.existing)
            return ExitNotFound;
        c.printJson({{u"file"_s, absolutePath(c.args[0])},
                     {u"section"_s, name},
                     {u"found"_s, found},
                     {u"keys"_s, keys}});
        return ExitDone;
    }
    // As in the editor's parameter list: a key with an empty value has no line. A missing
    // section prints nothing, so --existing only changes the exit status.
    if (Status s = readSectionKeys(
            c,
            [&](const QString& key, const QString& value) {
                if (!value.isEmpty())
                    c.out << key << '=' << value << '\n';
            },
            found, name);
        !s)
        return c.readFailure(c.args[0], s);
    return !found && c.options.existing ? ExitNotFound : ExitDone;
}

int sections(Invocation& c)
{
    if (c.options.json) {
        QJsonArray names;
        if (Status s = readSectionLines(
                c, [&](const QString& line) { names.append(sectionNameOfLine(line).trimmed()); });
            !s)
            return c.readFailure(c.args[0], s);
        c.printJson({{u"file"_s, absolutePath(c.args[0])}, {u"sections"_s, names}});
        return ExitDone;
    }
    if (Status s = readSectionLines(c, [&](const QString& line) { c.out << line << '\n'; }); !s)
        return c.readFailure(c.args[0], s);
    return ExitDone;
}

} // namespace karven::cli
