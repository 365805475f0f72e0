#pragma once

#include "inidocument.h"
#include "status.h"

#include <QList>
#include <QString>
#include <functional>

namespace karven {

class ProfileEdit;

// Keyed access to one INI file, edited in place on disk at every call.
//
// Reading: section and key names match without regard to letter case; blanks around
// section names, keys and values are ignored; the first "=" splits key from value; one
// outer pair of matching quotes around a value is removed. A repeated key yields its first
// value, a repeated section its first occurrence. A section header is a line whose first
// non-blank character is "["; its name runs to the first "]". Comment lines (first
// non-blank character ";"), lines without "=", lines with an empty key and text before the
// first section are kept but never reported as keys. Values are never cut.
//
// Writing: an existing key keeps its line up to and including its "=", and the rest of the
// line is replaced. A missing key goes after the last non-blank line of its section; a
// missing section goes at the end of the file. A missing file is created. Every other byte
// stays as it was, and an inserted line takes the line break of the line it follows (the
// file's first one at its end). Each write is one ProfileEdit: serialised against every other
// writer, atomic, on disk when the call returns, keeping the file's owner and mode; a failed
// write leaves the file as it was and gives "Unable to write to %s: REASON" with the name given
// at creation. Refused the same way: a blank section name or one holding "]", a key that
// begins with "[" or holds "=", any name or value holding a line break, a character the file's
// encoding cannot hold (above U+00FF in a Latin-1 file), any write to a UTF-16 or UTF-32 file.
// An empty key only makes sure the section exists; a key beginning with ";" writes a comment
// line. Names a user typed are checked with checkSectionName() and checkKeyName() first, which
// refuse more (blank and comment keys).
//
// Reading never fails: a file that cannot be read reads as missing. Each call reads the file
// once; callers that read one file again and again keep an IniDocument (IniDocumentCache).
class ProfileFile
{
public:
    // A bare name without a folder ("KARVEN.INI") means that file in the settings folder.
    explicit ProfileFile(QString fileName);

    const QString& fileName() const { return m_fileName; }
    const QString& path() const { return m_path; }

    QString readString(const QString& section, const QString& key,
                       const QString& defaultValue) const;
    // A value that names a file (IniDocument::readPath).
    QString readPath(const QString& section, const QString& key, const QString& defaultValue) const;
    // Decimal, or hexadecimal after "0x" (any case); defaultValue when missing or not a number.
    int readInteger(const QString& section, const QString& key, int defaultValue) const;
    bool readBool(const QString& section, const QString& key, bool defaultValue) const;

    // The section's keys in file order, each once with its first value (empty values too).
    QList<KeyValue> readSection(const QString& section) const;
    // True when the file holds a header of the section, even one with no keys.
    bool hasSection(const QString& section) const;

    Status writeString(const QString& section, const QString& key, const QString& value);
    // Several writes in one rewrite of the file; the result is that of writing them in order.
    // A path (path true) is written as its bytes (ProfileEdit::writePath), which readPath
    // gives back.
    struct Write
    {
        QString section, key, value;
        bool path = false;
    };
    Status writeStrings(const QList<Write>& writes);
    Status writeInteger(const QString& section, const QString& key, int value);
    Status writeBool(const QString& section, const QString& key, bool value);

    // Removes the section's header and every line up to the next header.
    Status eraseSection(const QString& section);

private:
    Status edit(const std::function<Status(ProfileEdit&)>& change);
    IniDocument read() const;

    QString m_fileName;
    QString m_path;
};

// A value read as ProfileFile::readInteger reads it.
int profileInteger(const QString& stored, int defaultValue);

// Where a name given to ProfileFile lives: a bare name in the settings folder, any other
// path as given.
QString resolveProfilePath(const QString& fileName);

} // namespace karven
