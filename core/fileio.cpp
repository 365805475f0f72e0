#include "fileio.h"

#include <QSaveFile>

#include <cstring>

namespace karven {

bool writeAll(QFileDevice& file, QByteArrayView data)
{
    while (!data.isEmpty()) {
        const qint64 written = file.write(data.data(), data.size());
        if (written <= 0)
            return false;
        data = data.sliced(written);
    }
    return true;
}

Status writeFileAtomically(const QString& path, QByteArrayView data)
{
    // Unbuffered: QSaveFile::commit() overlooks a short write found while flushing and
    // renames a cut file over the target (Qt 6.4).
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return Status::failure(file.errorString());
    if (!writeAll(file, data)) {
        const QString why = file.errorString();
        file.cancelWriting();
        return Status::failure(why);
    }
    if (!file.commit())
        return Status::failure(file.errorString());
    return Status::success();
}

QString systemErrorText(int errnoValue)
{
    return QString::fromLocal8Bit(std::strerror(errnoValue));
}

} // namespace karven
