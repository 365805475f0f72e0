#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <ostream>

// Lets GoogleTest print Qt strings in failure messages.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}
inline void PrintTo(const QStringList& l, std::ostream* os)
{
    *os << '{';
    for (qsizetype i = 0; i < l.size(); ++i)
        *os << (i ? ", \"" : "\"") << l[i].toStdString() << '"';
    *os << '}';
}
inline void PrintTo(const QByteArray& b, std::ostream* os)
{
    *os << '"' << b.toStdString() << '"';
}
QT_END_NAMESPACE

namespace karven::test {

// A folder that lives as long as the test.
class TempDir
{
public:
    TempDir();
    QString path() const { return m_dir.path(); }
    // The full path of a name inside the folder.
    QString file(const QString& name) const { return m_dir.filePath(name); }
    // Writes the bytes to a file inside the folder and returns its full path.
    QString write(const QString& name, const QByteArray& bytes) const;

private:
    QTemporaryDir m_dir;
};

QByteArray readBytes(const QString& path);
void writeBytes(const QString& path, const QByteArray& bytes);
QString fixture(const QString& name);
// Polls for a file while letting events run, up to a deadline; never a fixed sleep.
bool waitForFile(const QString& path, int ms = 10000);
// Points the settings folder (and the data folder, where the trash is) at a fresh temp folder
// for the rest of the process's life or until called again; returns the settings folder.
QString isolateSettings();

} // namespace karven::test
