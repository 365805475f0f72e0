/*
 * Walks the sections and parameters of the main window's lists, compares each with the pattern,
 * and shows hits, lamps, gauges and totals as it goes. search() clears the results and guards
 * against re-entry, run() does the walk, the optional line check and the statistics in that order,
 * and walk() selects each entry through the browse commands. The position and mode live in the
 * shared search state and the match totals in a shared pair, while RunCounts holds what this run
 * visited. Events may run inside the walk, so list sizes are tested again before a row is read.
 */
#include "wholefilescan.h"

#include "core/searchrules.h"
#include "core/textfill.h"
#include "core/translations.h"

#include <exception>

namespace karven {

namespace {

// A list entry the walk counted on is gone: another command changed the lists meanwhile.
struct EntryGone
{
    qint64 section; // the walk's current section
};

QString number(qint64 n)
{
    return QString::number(n);
}

} // namespace

WholeFileScan::WholeFileScan(MainState& state, MessagePrompts& messages, BusyCursor& busy,
                             ErrorReporter& errors, BrowseCommands& browse, ScanTotals& totals,
                             Progress& progress, ScanView& view)
    : m_state(state), m_messages(messages), m_busy(busy), m_errors(errors), m_browse(browse),
      m_totals(totals), m_progress(progress), m_view(view)
{
}

void WholeFileScan::cancel()
{
    m_state.search.nextSearchIndex = 0;
}

void WholeFileScan::search(const QString& typed, bool caseSensitive, bool checkInvalid)
{
    // Events run during the walk; a second click on "&Search" must not start a walk inside it.
    if (m_running)
        return;
    m_window.memo.clear();
    m_view.memoCleared();
    m_state.search.nextSearchIndex = 0;
    m_state.search.nextParamIndex = 0;
    // Assigns through the reference, so the program-wide pair is zeroed, not a copy.
    m_totals = ScanTotals();
    m_window.sectionTotal.clear();
    m_window.parameterTotal.clear();
    m_view.showTotals();
    m_running = true;
    run(typed, caseSensitive, checkInvalid);
    m_running = false;
}

void WholeFileScan::setLamps(Lamp light, Lamp lightb)
{
    m_window.light = light;
    m_window.lightb = lightb;
    m_view.showLamps();
}

void WholeFileScan::addMemoLine(const QString& line)
{
    m_window.memo.append(line);
    m_view.memoLineAdded(line);
}

void WholeFileScan::run(const QString& typed, bool caseSensitive, bool checkInvalid)
{
    BusyScope busy(m_busy);
    // Kept outside the try and filled by reference, so the counts reached so far survive an
    // EntryGone and still feed the line check and the statistics.
    RunCounts counts;
    m_window.sectionGauge = 0;
    m_window.parameterGauge = 0;
    m_view.showGauges();
    const QString pattern = searchPattern(typed, caseSensitive);

    try {
        if (walk(pattern, caseSensitive, counts) == Walk::Stopped)
            return;
    } catch (const EntryGone& gone) {
        m_messages.beep();
        busy.end();
        m_messages.showMessage(
            tr("Section %1 is empty!").arg(m_state.view.sections.line(int(gone.section))));
    } catch (const std::exception& error) {
        busy.end();
        m_messages.showError(QString::fromLocal8Bit(error.what()));
    }

    if (checkInvalid && !checkLines(counts, busy))
        return;

    m_messages.beep();
    // The scope may have been ended already, by a handler above or by checkLines(); ending it here
    // covers the run where neither did.
    busy.end();
    const QString& path = m_state.document.activeFilePath;
    //: %1 the file, %2 and %5 the matches, %3 the pattern, %4 and %6 the totals
    m_messages.show(
        Message{tr("%1 String Match Statistics are:\n\n"
                   "%2 Sections containing <%3> of a Total %4\n"
                   "%5 Parameters containing <%3> of a Total %6\n")
                    .arg(path, number(m_totals.sectionMatches), pattern, number(counts.sections),
                         number(m_totals.parameterMatches), number(counts.parameters)),
                Icon::Information, Buttons::Ok});
}

WholeFileScan::Walk WholeFileScan::walk(const QString& pattern, bool caseSensitive,
                                        RunCounts& counts)
{
    SearchState& search = m_state.search;
    ViewState& view = m_state.view;
    const qint64 sectionCount = view.sections.count();
    const qint64 lastSection = sectionCount - 1;
    // The mode has to be Text, as StepSearch::entireFile() sets it, or nothing is walked; that
    // counts as Done, so the statistics still appear, with zero counts.
    if (search.mode != SearchMode::Text || sectionCount == 0 ||
        search.nextSearchIndex > lastSection)
        return Walk::Done;

    ProgressRun progress(m_progress, sectionCount);
    // The file is looked at once and then trusted until events run: only they (or another
    // program, which the next look sees) can change it meanwhile. A stat per entry would be
    // a good part of the walk.
    struct Trust
    {
        IniDocumentCache& parsed;
        // Runs on each way out, also on a stop or an exception, so the trust does not outlast the
        // walk.
        ~Trust() { parsed.setTrusted(false); }
    } trust{m_state.document.parsed};
    qint64 lookedAt = -1; // the event passes when the section's step last looked
    const auto trustUnlessEventsRan = [&](bool looks) {
        const qint64 passes = m_progress.eventPasses();
        // Trusted only when no events ran since the last section's look. If that look was at pass
        // 4, parameters at pass 4 use the trusted file; once the count is 5, the rest of the
        // section is untrusted, because lookedAt moves only with the next section.
        trust.parsed.setTrusted(passes == lookedAt);
        if (looks)
            lookedAt = passes;
    };
    qint64 visited = 0;
    for (qint64 s = search.nextSearchIndex; s <= lastSection; ++s) {
        if (!progress.step(visited))
            return Walk::Stopped;
        ++counts.sections;
        ++visited;
        if (const std::optional<int> percent = gaugePercent(s, sectionCount)) {
            m_window.sectionGauge = *percent;
            m_view.showGauges();
            if (*percent % 10 == 0)
                m_view.letEventsRun();
        }
        // The lists may have changed while events ran.
        if (s >= view.sections.count())
            throw EntryGone{s};
        const QString section = view.sections.line(int(s));
        // With 3 sections, the position is 1 after section 0 and 0 after section 2, so a finished
        // walk leaves it at the top.
        search.nextSearchIndex = s == lastSection ? 0 : s + 1;
        view.sections.setCurrent(int(s));
        if (entryMatches(section, pattern, caseSensitive)) {
            ++m_totals.sectionMatches;
            m_window.sectionTotal =
                withArgs(translatedOnce([] { return tr("%1 sections"); }), m_totals.sectionMatches);
            m_view.showTotals();
            setLamps(Lamp::ButtonFace, Lamp::Lime);
            addMemoLine(section);
        } else {
            setLamps(Lamp::Red, Lamp::ButtonFace);
        }
        search.nextParamIndex = 0;
        search.mode = SearchMode::Parameter;
        // The trust must be settled before the selection, which is the step that looks at the
        // file.
        trustUnlessEventsRan(true);
        m_browse.selectSection();

        // Taken after selectSection(), which puts this section's parameters into the list, and
        // fixed for the loop: entries added meanwhile do not lengthen the walk, and missing ones
        // end it through EntryGone.
        const qint64 parameterCount = view.parameters.count();
        const qint64 lastParameter = parameterCount - 1;
        for (qint64 p = search.nextParamIndex; p <= lastParameter; ++p) {
            // A section of many thousand keys lets events run too.
            if (!progress.step(visited))
                return Walk::Stopped;
            ++counts.parameters;
            ++visited;
            if (const std::optional<int> percent = gaugePercent(p, parameterCount))
                m_window.parameterGauge = *percent;
            m_view.showGauges();
            if (p >= view.parameters.count())
                throw EntryGone{s};
            const QString entry = view.parameters.line(int(p));
            view.parameters.setCurrent(int(p));
            search.nextParamIndex = p == lastParameter ? 0 : p + 1;
            trustUnlessEventsRan(false);
            m_browse.selectParameter(false);
            if (entryMatches(entry, pattern, caseSensitive)) {
                setLamps(Lamp::ButtonFace, Lamp::Lime);
                ++m_totals.parameterMatches;
                m_window.parameterTotal = withArgs(
                    translatedOnce([] { return tr("%1 parameters"); }), m_totals.parameterMatches);
                m_view.showTotals();
                addMemoLine(section + u' ' + entry);
            } else {
                // Only the upper lamp changes, so the green of a matching section stays lit until
                // its first parameter has been shown.
                m_window.light = Lamp::Red;
            }
            m_view.showLamps();
            // A matching parameter shows as a short green flash.
            setLamps(m_window.light, Lamp::ButtonFace);
        }
        // Text again once the parameters are done; the next walk tests for it before it starts.
        search.mode = SearchMode::Text;
    }
    return Walk::Done;
}

bool WholeFileScan::checkLines(const RunCounts& counts, BusyScope& busy)
{
    const QString& path = m_state.document.activeFilePath;
    m_state.view.statusText = tr("Checking <%1> for bogus lines").arg(path);
    LineCounts lines;
    const Status read = countLines(path, lines);
    // Ended before a box can come up, whichever branch follows.
    busy.end();
    if (!read) {
        m_errors.reportFailure(read.message());
        return false;
    }
    // With 12 non-blank lines, 3 sections and 7 parameters, 2 lines are left over; if
    // lines.comments is 1, the warning names 1 commented line and 1 additional line. A negative
    // result means the walk visited more entries than the file has non-blank lines, and 0 shows no
    // box.
    const qint64 unaccounted = lines.nonBlank - (counts.sections + counts.parameters);
    if (unaccounted > 0) {
        m_messages.beep();
        m_messages.show(
            Message{tr("%1\n\nContains %2 lines \nthat are commented out by ';'\n\n"
                       "An additional %3 lines\nare blank or not processed by "
                       "KARVEN!\n\nPlease check and repair this file with\n"
                       "KARVEN or a text editor as necessary!")
                        .arg(path, number(lines.comments), number(unaccounted - lines.comments)),
                    Icon::Warning, Buttons::Ok});
    } else if (unaccounted < 0) {
        m_messages.beep();
        m_messages.show(Message{tr("%1\n\nmay contain formatting errors, please check it\n"
                                   "using a standard text editor!")
                                    .arg(path),
                                Icon::Warning, Buttons::Ok});
    }
    return true;
}

} // namespace karven
