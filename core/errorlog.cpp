#include "errorlog.h"

#include <QFile>
#include <QLocale>

namespace karven {

QString dateTimeText(const QDateTime& at)
{
    const QLocale locale = QLocale::system();
    return locale.toString(at.date(), QLocale::ShortFormat) + u' ' +
           locale.toString(at.time(), QLocale::LongFormat);
}

Status appendErrorEntry(const QString& path, const QString& userName, const QDateTime& at,
                        const QString& message)
{
    QString entry;
    if (!userName.isEmpty())
        entry += QStringLiteral("User: ") + userName + QStringLiteral("\r\n");
    entry += dateTimeText(at) + QStringLiteral("\r\n") + message + QStringLiteral("\r\n\r\n");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
        return Status::failure(file.errorString());
    const QByteArray bytes = entry.toUtf8();
    if (file.write(bytes) != bytes.size() || !file.flush())
        return Status::failure(file.errorString());
    file.close();
    return Status::success();
}

} // namespace karven
