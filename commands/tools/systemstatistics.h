#pragma once

#include "core/apppaths.h"
#include "core/sysfacts.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace karven {

// The statistics panel's five boxes, as shown.
struct StatisticsTexts
{
    QString freeHandles;     // "GDI"
    QString availableMemory; // "SYS"
    QString idleProcessor;   // "USR"
    QString freeMemKb;
    QString maxBlockKb;
    friend bool operator==(const StatisticsTexts&, const StatisticsTexts&) = default;
};

// The live figures of one statistics window, read from the kernel's files under procRoot
// (/proc; a test's fixture folder). The processor's idle time is measured between two
// samples: the first is taken when the object is made, so the first tick shows the last
// second. A figure that cannot be read shows as it last did (empty at first).
class SystemStatistics
{
public:
    explicit SystemStatistics(QString procRoot = QStringLiteral("/proc"));

    // One timer tick: every figure read anew.
    StatisticsTexts sample();

private:
    QByteArray read(const QString& name) const;
    qint64 openDescriptors() const;

    QString m_root;
    std::optional<CpuTimes> m_lastCpu;
    StatisticsTexts m_last;
};

// "Dos Version = " + the kernel's major.minor, "Windows Version = " + the Qt runtime's.
QString kernelVersionLine(const QString& kernelVersion);
QString toolkitVersionLine(const QString& qtVersion);

// The program's environment strings, name=value, in the order the process holds them.
QStringList environmentLines();

// The company named by the system (ORGANIZATION in the environment, else empty), the
// account's full name, the settings folder and the program's folder.
AdditionalFacts readAdditionalFacts(const AppPaths& paths, int screenSaverSeconds);

} // namespace karven
