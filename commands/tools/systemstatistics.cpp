/*
 * Samples system figures from files under a proc root and turns them into display texts, and also
 * gathers version, environment and account facts. The constructor takes a first CPU reading, and
 * each sample compares a new one with the last. A figure that cannot be worked out keeps its
 * previous text in m_last.
 */
#include "systemstatistics.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <pwd.h>
#include <unistd.h>

// POSIX leaves this declaration to the program; the array ends with a null pointer, which stops
// the loop in environmentLines.
extern char** environ;

namespace karven {

namespace {

// The texts' context in the catalogs.
struct SystemStatisticsText
{
    Q_DECLARE_TR_FUNCTIONS(karven::SystemStatistics)
};

} // namespace

SystemStatistics::SystemStatistics(QString procRoot) : m_root(std::move(procRoot))
{
    m_lastCpu = parseCpuTimes(read(QStringLiteral("stat")));
}

QByteArray SystemStatistics::read(const QString& name) const
{
    // Files under /proc report a size of 0: read to the end rather than by size.
    QFile file(m_root + u'/' + name);
    // A file that cannot be opened reads as empty, leaving the parsers to find nothing in it.
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

qint64 SystemStatistics::openDescriptors() const
{
    // The entries are links to whatever is open. QDir::System keeps those leading to sockets,
    // pipes and devices in the count.
    return QDir(m_root + QStringLiteral("/self/fd"))
        .entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)
        .size();
}

StatisticsTexts SystemStatistics::sample()
{
    const QByteArray limits = read(QStringLiteral("self/limits"));
    if (const std::optional<qint64> files =
            parseSoftLimit(limits, QStringLiteral("Max open files")))
        m_last.freeHandles = percentText(freeHandlePercent(openDescriptors(), *files));

    const MemInfo memory = parseMemInfo(read(QStringLiteral("meminfo")));
    if (const std::optional<int> available = availableMemoryPercent(memory))
        m_last.availableMemory = percentText(*available);
    if (memory.availableKb)
        m_last.freeMemKb = QString::number(*memory.availableKb);
    // With no limit to be read from the text, -1 is passed on in its place.
    const qint64 addressSpace =
        parseSoftLimit(limits, QStringLiteral("Max address space")).value_or(-1);
    if (const std::optional<qint64> block =
            maxBlockKb(memory, addressSpace, parseVmSizeKb(read(QStringLiteral("self/status")))))
        m_last.maxBlockKb = QString::number(*block);

    if (const std::optional<CpuTimes> cpu = parseCpuTimes(read(QStringLiteral("stat")))) {
        if (m_lastCpu) {
            if (const std::optional<int> idle = idlePercent(*m_lastCpu, *cpu))
                m_last.idleProcessor = percentText(*idle);
        }
        // Moves forward even when no idle figure came out, so the next sample covers only the time
        // since this one.
        m_lastCpu = cpu;
    }
    return m_last;
}

QString kernelVersionLine(const QString& kernelVersion)
{
    return SystemStatisticsText::tr("Dos Version = %1").arg(majorMinorText(kernelVersion));
}

QString toolkitVersionLine(const QString& qtVersion)
{
    return SystemStatisticsText::tr("Windows Version = %1").arg(majorMinorText(qtVersion));
}

QStringList environmentLines()
{
    QStringList lines;
    for (char** entry = environ; entry && *entry; ++entry)
        lines.append(QString::fromLocal8Bit(*entry));
    return lines;
}

AdditionalFacts readAdditionalFacts(const AppPaths& paths, int screenSaverSeconds)
{
    AdditionalFacts facts;
    facts.company = qEnvironmentVariable("ORGANIZATION");
    QString login;
    QString gecos;
    // getpwuid returns null when the user has no account entry, and its result may be overwritten
    // by a later call, so the texts are copied at once.
    if (const passwd* account = ::getpwuid(::getuid())) {
        login = QString::fromLocal8Bit(account->pw_name);
        gecos = QString::fromLocal8Bit(account->pw_gecos ? account->pw_gecos : "");
    }
    facts.userName = userFullName(gecos, login);
    facts.screenSaverSeconds = screenSaverSeconds;
    facts.settingsFolder = paths.settingsFolder;
    facts.programFolder = paths.programFolder();
    return facts;
}

} // namespace karven
