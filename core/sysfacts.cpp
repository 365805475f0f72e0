/*
 * Turns kernel status text into numbers, derives percentages and sizes from them, and builds the
 * display strings of the statistics window. A caller passes file contents to a parser, hands the
 * parsed values to a calculation such as idlePercent or maxBlockKb, and formats the result with
 * percentText. The parsers return nullopt for a figure they cannot find or read, which keeps it
 * distinct from a real zero. Differences and shares are clamped before they are scaled, so the
 * computed percentages stay within 0 to 100.
 */
#include "sysfacts.h"

#include <QCoreApplication>
#include <QList>
#include <QLocale>
#include <QRegularExpression>

namespace karven {

namespace {

// The texts' context in the catalogs.
struct SystemFactsText
{
    Q_DECLARE_TR_FUNCTIONS(karven::SystemFacts)
};

// The number after "Name:" on the line of that name, as /proc/meminfo and /proc/self/status
// write them ("MemTotal:       24678068 kB").
std::optional<qint64> keyedNumber(const QByteArray& text, const QByteArray& name)
{
    for (const QByteArray& line : text.split('\n')) {
        const qsizetype colon = line.indexOf(':');
        // The whole name has to match. The first line that does ends the search, even when its
        // number is unreadable.
        if (colon < 0 || line.left(colon).trimmed() != name)
            continue;
        const QList<QByteArray> words = line.mid(colon + 1).simplified().split(' ');
        bool ok = false;
        const qint64 value = words.value(0).toLongLong(&ok);
        return ok ? std::optional<qint64>(value) : std::nullopt;
    }
    return std::nullopt;
}

} // namespace

MemInfo parseMemInfo(const QByteArray& text)
{
    return MemInfo{keyedNumber(text, "MemTotal"), keyedNumber(text, "MemAvailable"),
                   keyedNumber(text, "SwapFree")};
}

std::optional<CpuTimes> parseCpuTimes(const QByteArray& text)
{
    for (const QByteArray& line : text.split('\n')) {
        const QList<QByteArray> words = line.simplified().split(' ');
        // An exact match passes over the per-processor lines "cpu0", "cpu1" and so on.
        if (words.value(0) != "cpu")
            continue;
        // user nice system idle iowait irq softirq steal guest guest_nice
        CpuTimes times;
        // The label is not a column, hence the minus one. The cap of 8 leaves out the guest
        // columns, which would be counted twice. "cpu 10 0 5 80 5 0 0 0" gives total 100 and idle
        // 85.
        const qsizetype columns = qMin<qsizetype>(words.size() - 1, 8);
        if (columns < 4)
            return std::nullopt;
        for (qsizetype i = 1; i <= columns; ++i) {
            bool ok = false;
            const qint64 ticks = words[i].toLongLong(&ok);
            if (!ok)
                return std::nullopt;
            times.total += ticks;
            if (i == 4 || i == 5)
                times.idle += ticks;
        }
        return times;
    }
    return std::nullopt;
}

std::optional<int> idlePercent(const CpuTimes& earlier, const CpuTimes& later)
{
    const qint64 total = later.total - earlier.total;
    // Covers equal samples and samples passed in the wrong order, and keeps the division below
    // from dividing by zero.
    if (total <= 0)
        return std::nullopt;
    // The kernel's iowait counter can go down, so the idle difference may be negative or exceed
    // the total.
    const qint64 idle = qBound<qint64>(0, later.idle - earlier.idle, total);
    return int(idle * 100 / total);
}

std::optional<qint64> parseSoftLimit(const QByteArray& limits, const QString& name)
{
    const QByteArray key = name.toLatin1();
    for (const QByteArray& line : limits.split('\n')) {
        // Limit names contain blanks, so the line cannot be split into words before the name is
        // cut off. The blank required after the name stops a name from matching a longer one that
        // begins with it.
        if (!line.startsWith(key) || line.size() <= key.size() || line[key.size()] != ' ')
            continue;
        const QByteArray soft = line.mid(key.size()).simplified().split(' ').value(0);
        if (soft == "unlimited")
            return -1;
        bool ok = false;
        const qint64 value = soft.toLongLong(&ok);
        return ok ? std::optional<qint64>(value) : std::nullopt;
    }
    return std::nullopt;
}

std::optional<qint64> parseVmSizeKb(const QByteArray& status)
{
    return keyedNumber(status, "VmSize");
}

int freeHandlePercent(qint64 openDescriptors, qint64 softLimit)
{
    if (softLimit < 0)
        return 100;
    if (softLimit == 0)
        return 0;
    // More descriptors than the limit can be open when the limit was lowered later; that counts as
    // none free. With 30 open of 1024, 994 * 100 / 1024 gives 97.
    const qint64 free = qBound<qint64>(0, softLimit - openDescriptors, softLimit);
    return int(free * 100 / softLimit);
}

std::optional<int> availableMemoryPercent(const MemInfo& memory)
{
    if (!memory.totalKb || !memory.availableKb || *memory.totalKb <= 0)
        return std::nullopt;
    return int(qBound<qint64>(0, *memory.availableKb, *memory.totalKb) * 100 / *memory.totalKb);
}

std::optional<qint64> maxBlockKb(const MemInfo& memory, qint64 addressSpaceLimit,
                                 std::optional<qint64> vmSizeKb)
{
    if (!memory.availableKb)
        return std::nullopt;
    qint64 bound = *memory.availableKb + memory.swapFreeKb.value_or(0);
    // The limit is in bytes and the rest in kB. With 10000000 kB of memory and swap, a limit of
    // 4294967296 bytes (4194304 kB) and a VmSize of 194304 kB, the result is 4000000. An unknown
    // VmSize counts as 0.
    if (addressSpaceLimit >= 0)
        bound = qMin(bound, qMax<qint64>(0, addressSpaceLimit / 1024 - vmSizeKb.value_or(0)));
    return bound;
}

QString percentText(int percent)
{
    return QString::number(percent) + QStringLiteral(" %");
}

QString majorMinorText(const QString& version)
{
    static const QRegularExpression pattern(QStringLiteral("^(\\d+)\\.(\\d+)"));
    const QRegularExpressionMatch match = pattern.match(version);
    if (!match.hasMatch())
        return QString();
    bool majorOk = false;
    bool minorOk = false;
    // Going through numbers drops leading zeros, so "6.01" becomes "6.1"; digits too long for 64
    // bits give an empty text.
    const qulonglong major = match.captured(1).toULongLong(&majorOk);
    const qulonglong minor = match.captured(2).toULongLong(&minorOk);
    if (!majorOk || !minorOk)
        return QString();
    return QString::number(major) + u'.' + QString::number(minor);
}

QString userFullName(const QString& gecos, const QString& login)
{
    const QString name = gecos.section(u',', 0, 0).trimmed();
    return name.isEmpty() ? login : name;
}

QString printerLine(const QString& name, const QString& where)
{
    // Passing both texts in one arg() call keeps a "%1" or "%2" inside a printer name from being
    // replaced.
    return SystemFactsText::tr("%1 on %2").arg(name, where);
}

QString withoutTrailingSlash(const QString& folder)
{
    QString path = folder;
    while (path.size() > 1 && path.endsWith(u'/'))
        path.chop(1);
    return path;
}

QStringList additionalFactsLines(const AdditionalFacts& facts)
{
    // The delay is cut to whole minutes: 90 seconds shows as 1, 59 as 0.
    return {
        SystemFactsText::tr("Company = %1").arg(facts.company),
        SystemFactsText::tr("User Name = %1").arg(facts.userName),
        SystemFactsText::tr("ScreenSaverDelay = %1 min").arg(facts.screenSaverSeconds / 60),
        SystemFactsText::tr("Windows path = %1").arg(withoutTrailingSlash(facts.settingsFolder)),
        SystemFactsText::tr("Windows System path = %1")
            .arg(withoutTrailingSlash(facts.programFolder)),
    };
}

QString statisticsClockText(const QDateTime& at, QChar dateSeparator, QChar timeSeparator)
{
    //: The statistics window's clock, in Qt's date and time format: "/" and ":" stand for the
    //: system's separators; "hh" with "AP" is the 12-hour clock, "HH" the 24-hour one.
    QString format = SystemFactsText::tr("dd/MM/yy hh:mm AP");
    format.replace(u'/', dateSeparator).replace(u':', timeSeparator);
    // The C locale writes "AM" and "PM" as they stand.
    return QLocale::c().toString(at, format);
}

QChar formatSeparator(const QString& format, QChar fallback)
{
    bool inQuote = false;
    bool seenField = false;
    for (const QChar c : format) {
        // Quoted text is literal and may hold letters or punctuation, so it is skipped. A doubled
        // quote toggles twice and leaves the state as it was.
        if (c == u'\'') {
            inQuote = !inQuote;
            continue;
        }
        if (inQuote)
            continue;
        if (c.isLetter()) {
            // Punctuation before the first field is no separator, and blanks are passed over: "d.
            // M. yyyy" gives ".", while "d MMM yyyy" gives the fallback.
            seenField = true;
        } else if (seenField && !c.isSpace()) {
            return c;
        }
    }
    return fallback;
}

} // namespace karven
