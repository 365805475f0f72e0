/*
 * Gives keyed access to an INI file without holding its contents: every read loads the file anew
 * through read(), and every write goes through edit(), which runs one ProfileEdit from begin() to
 * commit(). The integer and boolean calls are thin layers over the string ones, so text is the
 * only stored form of a value. The path is resolved once, at construction, and serves reads and
 * writes alike.
 */
#include "profilefile.h"

#include "apppaths.h"
#include "profileedit.h"

namespace karven {

// m_path is worked out from the member because the argument has been moved from by then. This
// relies on m_fileName being declared before m_path in the class.
ProfileFile::ProfileFile(QString fileName)
    : m_fileName(std::move(fileName)), m_path(resolveProfilePath(m_fileName))
{
}

IniDocument ProfileFile::read() const
{
    IniDocument document;
    // Reads never fail: a file that cannot be read reads as missing.
    if (!IniDocument::load(m_path, document))
        return IniDocument();
    return document;
}

QString ProfileFile::readString(const QString& section, const QString& key,
                                const QString& defaultValue) const
{
    return read().readString(section, key, defaultValue);
}

QString ProfileFile::readPath(const QString& section, const QString& key,
                              const QString& defaultValue) const
{
    return read().readPath(section, key, defaultValue);
}

int ProfileFile::readInteger(const QString& section, const QString& key, int defaultValue) const
{
    // The empty default makes a missing key fail the number conversion, so it ends at defaultValue
    // like any text that is not a number.
    return profileInteger(readString(section, key, QString()), defaultValue);
}

int profileInteger(const QString& stored, int defaultValue)
{
    const QString text = stored.trimmed();
    bool ok = false;
    int value = 0;
    // toInt() takes the whole text or nothing: " 0x1F " gives 31 and "-5" gives -5, while "12abc",
    // a bare "0x" or a number too large for an int gives defaultValue.
    if (text.startsWith(u"0x", Qt::CaseInsensitive))
        value = text.mid(2).toInt(&ok, 16);
    else
        value = text.toInt(&ok, 10);
    return ok ? value : defaultValue;
}

bool ProfileFile::readBool(const QString& section, const QString& key, bool defaultValue) const
{
    // Any number but 0 is true. A word such as "True" is not a number here and yields the default.
    return readInteger(section, key, defaultValue ? 1 : 0) != 0;
}

QList<KeyValue> ProfileFile::readSection(const QString& section) const
{
    return read().readSection(section);
}

bool ProfileFile::hasSection(const QString& section) const
{
    return read().hasSection(section);
}

Status ProfileFile::edit(const std::function<Status(ProfileEdit&)>& change)
{
    ProfileEdit edit(m_path);
    if (Status s = edit.begin(); !s)
        return s;
    // An error from the callback returns before commit(), so none of its changes are committed.
    if (Status s = change(edit); !s)
        return s;
    return edit.commit();
}

Status ProfileFile::writeString(const QString& section, const QString& key, const QString& value)
{
    return writeStrings({Write{section, key, value}});
}

Status ProfileFile::writeStrings(const QList<Write>& writes)
{
    return edit([&](ProfileEdit& e) {
        for (const Write& w : writes) {
            // The first refused write ends the loop and its error leaves through edit(), so the
            // writes before it in the list are not committed either.
            if (Status s = w.path ? e.writePath(w.section, w.key, w.value)
                                  : e.writeString(w.section, w.key, w.value);
                !s)
                return s;
        }
        return Status::success();
    });
}

Status ProfileFile::writeInteger(const QString& section, const QString& key, int value)
{
    return writeString(section, key, QString::number(value));
}

Status ProfileFile::writeBool(const QString& section, const QString& key, bool value)
{
    return writeString(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

Status ProfileFile::eraseSection(const QString& section)
{
    return edit([&](ProfileEdit& e) { return e.eraseSection(section); });
}

QString resolveProfilePath(const QString& fileName)
{
    if (fileName.isEmpty())
        return QString();
    // A single "/" anywhere is enough to keep the name as given: "sub/a.ini" is not placed in the
    // settings folder.
    if (!fileName.contains(u'/')) {
        const QString folder = settingsFolder();
        // Without a settings folder the path stays empty; joining anyway would give "/name", a
        // file in the root folder.
        return folder.isEmpty() ? QString() : folder + u'/' + fileName;
    }
    return fileName;
}

} // namespace karven
