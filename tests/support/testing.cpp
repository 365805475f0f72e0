/*
 * Helpers for files, folders and waiting that the tests share. Where a test could not go on, as
 * without a temp folder or a written file, they throw instead of returning an error.
 */
#include "testing.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <memory>
#include <stdexcept>

namespace karven::test {

TempDir::TempDir()
{
    if (!m_dir.isValid())
        throw std::runtime_error("cannot make a temp folder");
}

QString TempDir::write(const QString& name, const QByteArray& bytes) const
{
    const QString path = file(name);
    QDir().mkpath(QFileInfo(path).absolutePath());
    writeBytes(path, bytes);
    return path;
}

QByteArray readBytes(const QString& path)
{
    QFile f(path);
    // A file that cannot be opened reads the same as an empty one.
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    return f.readAll();
}

void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
        throw std::runtime_error("cannot write " + path.toStdString());
}

QString fixture(const QString& name)
{
    return QStringLiteral(KARVEN_FIXTURES "/") + name;
}

bool waitForFile(const QString& path, int ms)
{
    const QDeadlineTimer deadline(ms);
    // The file is looked for before the deadline is checked, so one that is already there counts
    // even with a wait of 0 ms.
    while (!QFileInfo::exists(path)) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents();
        QThread::msleep(10);
    }
    return true;
}

QString isolateSettings()
{
    static std::unique_ptr<QTemporaryDir> dir;
    // The static pointer keeps the folder until the process ends; a further call replaces it,
    // which deletes the earlier folder and its contents.
    dir = std::make_unique<QTemporaryDir>();
    qputenv("XDG_CONFIG_HOME", dir->path().toLocal8Bit());
    // The desktop's trash too: a deleted test file must not land in the user's.
    qputenv("XDG_DATA_HOME", (dir->path() + QStringLiteral("/data")).toLocal8Bit());
    return dir->path() + QStringLiteral("/karven");
}

} // namespace karven::test
