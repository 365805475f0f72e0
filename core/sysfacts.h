#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <optional>

// The system figures of the statistics window, computed from the texts the kernel gives
// (/proc/meminfo, /proc/stat, /proc/self/limits, /proc/self/status), so that they can be
// checked against fixtures. Reading the files is the caller's job.
namespace karven {

// What /proc/meminfo tells, in kB; a line that is missing reads as unset.
struct MemInfo
{
    std::optional<qint64> totalKb;     // MemTotal
    std::optional<qint64> availableKb; // MemAvailable
    std::optional<qint64> swapFreeKb;  // SwapFree
};
MemInfo parseMemInfo(const QByteArray& text);

// The processor times of the "cpu" line of /proc/stat, in clock ticks: idle counts the
// idle and iowait columns, total every column up to steal (guest time is already in user).
struct CpuTimes
{
    qint64 idle = 0;
    qint64 total = 0;
};
std::optional<CpuTimes> parseCpuTimes(const QByteArray& text);
// Percent of the time between two samples that the processors were idle; unset when no
// time passed between them.
std::optional<int> idlePercent(const CpuTimes& earlier, const CpuTimes& later);

// A soft limit of /proc/self/limits, by the name of its line ("Max open files"); unset when
// the line is missing, -1 when unlimited.
std::optional<qint64> parseSoftLimit(const QByteArray& limits, const QString& name);

// The VmSize line of /proc/self/status, in kB.
std::optional<qint64> parseVmSizeKb(const QByteArray& status);

// Free file handles of the program: 100 * (1 - open / soft limit), rounded down; 100 without
// a limit (-1).
int freeHandlePercent(qint64 openDescriptors, qint64 softLimit);
// Available memory as a percentage of all memory; unset when either figure is missing.
std::optional<int> availableMemoryPercent(const MemInfo& memory);
// The largest block the program could still map, in kB: available memory plus free swap,
// capped by what the address-space limit (bytes, -1 unlimited) leaves beyond the program's
// own size.
std::optional<qint64> maxBlockKb(const MemInfo& memory, qint64 addressSpaceLimit,
                                 std::optional<qint64> vmSizeKb);

// "85 %".
QString percentText(int percent);

// "major.minor" from a version text such as "6.1.0-18-amd64" or "6.4.2", both numbers in
// decimal without leading zeros ("3.10", "5.0"); empty when it does not begin with them.
QString majorMinorText(const QString& version);

// The full name of an account's GECOS field (its first comma-separated part, blanks
// trimmed), else the login name.
QString userFullName(const QString& gecos, const QString& login);

// One line of the printers listing: name + " on " + its device or location.
QString printerLine(const QString& name, const QString& where);

// The five lines of "Additional Facts".
struct AdditionalFacts
{
    QString company;
    QString userName;
    int screenSaverSeconds = 0;
    QString settingsFolder; // stands for the Windows directory
    QString programFolder;  // stands for the Windows system directory
};
QStringList additionalFactsLines(const AdditionalFacts& facts);

// A folder without its trailing "/" ("/" itself stays).
QString withoutTrailingSlash(const QString& folder);

// The clock of the statistics window, "dd/mm/yy hh:mm AM": two-digit day, month and year
// joined by dateSeparator, the 12-hour hour and minutes joined by timeSeparator, "AM" or "PM";
// a catalog may give another order or the 24-hour clock.
QString statisticsClockText(const QDateTime& at, QChar dateSeparator, QChar timeSeparator);

// The first character between the fields of a date or time format ("M/d/yy" gives "/",
// "dd.MM.yyyy" gives "."); fallback when the format has none.
QChar formatSeparator(const QString& format, QChar fallback);

} // namespace karven
