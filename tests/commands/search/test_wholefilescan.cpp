#include "commandsfixture.h"

#include <QFile>

using namespace Qt::Literals::StringLiterals;
using namespace karven;
using namespace karven::test;
using Kind = ScriptedPrompts::Event::Kind;

namespace {

// What a scan window is shown while the scan runs: the state at each call.
class RecordingView : public ScanView
{
public:
    const WholeFileScan* scan = nullptr;
    const MainState* main = nullptr;
    QList<Lamp> lowerLamp;     // at each showLamps
    QList<int> sectionGauge;   // at each showGauges
    QList<int> parameterGauge; // at each showGauges
    QStringList memo;
    QStringList eventsAt; // the current section line whenever the walk let events run
    std::function<void()> onEvents;

    void showLamps() override { lowerLamp.append(scan->window().lightb); }
    void showGauges() override
    {
        sectionGauge.append(scan->window().sectionGauge);
        parameterGauge.append(scan->window().parameterGauge);
    }
    void showTotals() override {}
    void memoCleared() override { memo.clear(); }
    void memoLineAdded(const QString& line) override { memo.append(line); }
    void letEventsRun() override
    {
        eventsAt.append(main->view.sections.currentLine());
        if (onEvents)
            onEvents();
    }
};

class WholeFileScanTest : public CommandsTest
{
protected:
    void SetUp() override
    {
        start();
        scan = c().searches.makeWholeFileScan(progress, view);
        view.scan = scan.get();
        view.main = &state();
    }

    void load(const QByteArray& contents)
    {
        path = dir.write(u"scan.ini"_s, contents);
        open(path);
        prompts.clear();
        c().searches.step.entireFile();
    }

    // The statistics box for the totals as the scan counts them.
    QString statistics(int sectionMatches, int sections, int parameterMatches, int parameters,
                       const QString& pattern) const
    {
        return path + u" String Match Statistics are:\n\n"_s +
               u"%1 Sections containing <%2> of a Total %3\n"_s.arg(sectionMatches)
                   .arg(pattern)
                   .arg(sections) +
               u"%1 Parameters containing <%2> of a Total %3\n"_s.arg(parameterMatches)
                   .arg(pattern)
                   .arg(parameters);
    }

    RecordingView view;
    std::unique_ptr<WholeFileScan> scan;
    QString path;
};

const QByteArray Colours = "[Colors]\n"
                           "Background=red\n"
                           "Window=white\n"
                           "[Desktop]\n"
                           "Pattern=Red Dots\n"
                           "[Fonts]\n"
                           "Arial=arial.fot\n";

TEST_F(WholeFileScanTest, WalksEverySectionAndParameterAndReportsTheMatches)
{
    load(Colours);
    scan->search(u"red"_s, false, false);

    const QStringList memo{u"[Colors] Background=red"_s, u"[Desktop] Pattern=Red Dots"_s};
    EXPECT_EQ(scan->window().memo, memo);
    EXPECT_EQ(view.memo, memo);
    EXPECT_EQ(scan->window().sectionTotal, QString());
    EXPECT_EQ(scan->window().parameterTotal, u"2 parameters"_s);
    // The pattern as compared: upper-cased with the case switch off.
    ASSERT_EQ(prompts.messages(),
              (QList<Message>{Message{statistics(0, 3, 2, 4, u"RED"_s), Icon::Information}}));
    EXPECT_EQ(prompts.beeps(), 1);
    EXPECT_FALSE(prompts.busy());

    // The walk ends on the last section with its last parameter, ready to walk again.
    EXPECT_EQ(state().view.sections.currentLine(), u"[Fonts]"_s);
    EXPECT_EQ(state().view.parameters.currentLine(), u"Arial=arial.fot"_s);
    EXPECT_EQ(state().view.header, (QStringList{u"SECTION :  Fonts   "_s, u"PARAM :  Arial"_s}));
    EXPECT_EQ(state().search.mode, SearchMode::Text);
    EXPECT_EQ(state().search.nextSearchIndex, 0);
    EXPECT_EQ(state().search.nextParamIndex, 0);

    // Case sensitive, and sections matching: a new search empties the memo and the totals.
    prompts.clear();
    scan->search(u"D"_s, true, false);
    EXPECT_EQ(scan->window().memo, (QStringList{u"[Desktop]"_s, u"[Desktop] Pattern=Red Dots"_s}));
    EXPECT_EQ(scan->window().sectionTotal, u"1 sections"_s);
    EXPECT_EQ(scan->window().parameterTotal, u"1 parameters"_s);
    EXPECT_EQ(prompts.texts(), QStringList{statistics(1, 3, 1, 4, u"D"_s)});
}

TEST_F(WholeFileScanTest, LampsShowTheLatestComparison)
{
    load("[A]\nk=x\nl=hit\n[hit]\nm=x\n");
    scan->search(u"hit"_s, false, false);
    // [A] no match; k no match; l a green flash; [hit] green, until m (no match) is shown.
    using L = Lamp;
    EXPECT_EQ(view.lowerLamp,
              (QList<Lamp>{L::ButtonFace, L::ButtonFace, L::ButtonFace, L::Lime, L::Lime,
                           L::ButtonFace, L::Lime, L::Lime, L::ButtonFace}));
    EXPECT_EQ(scan->window().light, Lamp::Red);
    EXPECT_EQ(scan->window().lightb, Lamp::ButtonFace);
}

TEST_F(WholeFileScanTest, GaugesMoveFromTheThirdEntryOn)
{
    // Two sections never move the section gauge; three make it jump to 100 at the third.
    load("[A]\nk=1\n[B]\nk=1\n");
    scan->search(u"x"_s, false, false);
    EXPECT_EQ(scan->window().sectionGauge, 0);
    EXPECT_EQ(view.eventsAt, QStringList()) << "no events at the first two sections";

    load("[A]\nk=1\n[B]\nk=1\n[C]\nk=1\n");
    view.sectionGauge.clear();
    scan->search(u"x"_s, false, false);
    EXPECT_EQ(scan->window().sectionGauge, 100);
    EXPECT_EQ(view.sectionGauge.last(), 100);
    EXPECT_FALSE(view.sectionGauge.contains(50));
    EXPECT_EQ(view.eventsAt, QStringList{u"[B]"_s}) << "at 100, before [C] is selected";

    // Three parameters end the parameter gauge at 100; a section of one or two leaves it.
    load("[A]\na=1\nb=1\nc=1\n[B]\na=1\nb=1\n[C]\na=1\n");
    view.parameterGauge.clear();
    scan->search(u"x"_s, false, false);
    EXPECT_EQ(scan->window().parameterGauge, 100);
    // After the run's reset: [A]'s three, [B]'s two, the section gauge's move, [C]'s one.
    EXPECT_EQ(view.parameterGauge.mid(1), (QList<int>{0, 0, 100, 100, 100, 100, 100}));
}

TEST_F(WholeFileScanTest, EventsRunAtSectionsWhoseGaugeIsAMultipleOfTen)
{
    QByteArray eleven;
    for (char name = 'A'; name <= 'K'; ++name)
        eleven += QByteArray("[") + name + "]\n";
    load(eleven);
    scan->search(u"x"_s, false, false);
    // s * 100 / 10 for s = 2 .. 10: every one a multiple of 10, each before its section.
    EXPECT_EQ(view.eventsAt, (QStringList{u"[B]"_s, u"[C]"_s, u"[D]"_s, u"[E]"_s, u"[F]"_s,
                                          u"[G]"_s, u"[H]"_s, u"[I]"_s, u"[J]"_s}));

    QByteArray twelve = eleven + "[L]\n";
    load(twelve);
    view.eventsAt.clear();
    scan->search(u"x"_s, false, false);
    // s * 100 / 11: 18, 27, ... 81, 90, 100.
    EXPECT_EQ(view.eventsAt, (QStringList{u"[J]"_s, u"[K]"_s}));
}

TEST_F(WholeFileScanTest, LineCheckComparesTheFileWithTheListedEntries)
{
    const QString clean;
    const struct
    {
        const char* name;
        QByteArray contents;
        QString box; // after the path; empty: no box
    } cases[] = {
        {"only sections and values", "[A]\nk=1\nl=2\n[B]\nm=3\n", clean},
        {"a key without a value", "[A]\nk=1\nempty=\n",
         u"\n\nContains 0 lines \nthat are commented out by ';'\n\nAn additional 1 lines\n"
         "are blank or not processed by KARVEN!\n\nPlease check and repair this file with\n"
         "KARVEN or a text editor as necessary!"_s},
        {"comments and blank lines", "; top\n[A]\n\nk=1\n;x=2\n   \n",
         u"\n\nContains 2 lines \nthat are commented out by ';'\n\nAn additional 1 lines\n"
         "are blank or not processed by KARVEN!\n\nPlease check and repair this file with\n"
         "KARVEN or a text editor as necessary!"_s},
        {"a repeated section", "[A]\nk=1\nl=2\n[B]\nm=1\n[A]\nn=3\n",
         u"\n\nmay contain formatting errors, please check it\nusing a standard text editor!"_s},
        {"a line longer than 255 characters", "[A]\nk=" + QByteArray(600, 'v') + "\r\nl=2\r\n",
         clean},
    };
    for (const auto& t : cases) {
        load(t.contents);
        scan->search(u"x"_s, false, true);
        QList<Message> boxes = prompts.messages();
        ASSERT_FALSE(boxes.isEmpty()) << t.name;
        boxes.removeLast(); // the statistics
        if (t.box.isEmpty()) {
            EXPECT_EQ(boxes, QList<Message>()) << t.name;
            EXPECT_EQ(prompts.beeps(), 1) << t.name;
        } else {
            EXPECT_EQ(boxes, (QList<Message>{Message{path + t.box, Icon::Warning}})) << t.name;
            EXPECT_EQ(prompts.beeps(), 2) << t.name;
        }
        EXPECT_EQ(state().view.statusText, u"Checking <"_s + path + u"> for bogus lines"_s);
    }
}

TEST_F(WholeFileScanTest, WithoutAWalkTheTotalsAreZeroAndEveryLineIsUnaccounted)
{
    load("[A]\nk=1\n; note\n");
    c().searches.step.forParameter(); // another entry point since
    scan->search(u"k"_s, true, true);
    EXPECT_EQ(scan->window().memo, QStringList());
    EXPECT_EQ(prompts.texts(),
              (QStringList{path + u"\n\nContains 1 lines \nthat are commented out by ';'\n\n"
                                  "An additional 2 lines\nare blank or not processed by KARVEN!\n\n"
                                  "Please check and repair this file with\n"
                                  "KARVEN or a text editor as necessary!"_s,
                           statistics(0, 0, 0, 0, u"k"_s)}));

    // An empty search string matches nothing but still visits every entry.
    c().searches.step.entireFile();
    prompts.clear();
    scan->search(QString(), false, false);
    EXPECT_EQ(prompts.texts(), QStringList{statistics(0, 1, 0, 1, QString())});
}

TEST_F(WholeFileScanTest, AFileThatCannotBeReadEndsTheRunAfterTheWalk)
{
    load(Colours);
    QFile::remove(path);
    scan->search(u"red"_s, false, true);
    // The walk went on over the lists as shown (the sections read as empty now); the line
    // check's failure is shown and ends the run.
    EXPECT_EQ(scan->window().memo, QStringList());
    EXPECT_EQ(state().view.sections.currentLine(), u"[Fonts]"_s);
    ASSERT_EQ(prompts.messages().size(), 1);
    EXPECT_EQ(prompts.messages().front().icon, Icon::Error);
    EXPECT_TRUE(prompts.texts().front().startsWith(path)) << prompts.texts().front().toStdString();
    EXPECT_FALSE(prompts.busy());
}

TEST_F(WholeFileScanTest, AskedToStopTheWalkEndsBeforeTheNextEntry)
{
    load(Colours);
    // The window closes while the walk lets events run before its fourth entry, [Desktop].
    progress.atStep(4, [this] { progress.cancel(); });
    scan->search(u"e"_s, false, true);
    ASSERT_EQ(progress.runs().size(), 2) << "the load, then the walk";
    EXPECT_TRUE(progress.runs().back().stopped);
    EXPECT_TRUE(progress.runs().back().ended);
    // [Colors] and its two parameters: then the stop, without check and statistics.
    EXPECT_EQ(state().view.sections.currentLine(), u"[Colors]"_s);
    EXPECT_EQ(state().view.parameters.currentLine(), u"Window=white"_s);
    EXPECT_EQ(scan->window().memo,
              (QStringList{u"[Colors] Background=red"_s, u"[Colors] Window=white"_s}));
    EXPECT_EQ(prompts.messages(), QList<Message>());
    EXPECT_FALSE(prompts.busy());
    EXPECT_FALSE(scan->isRunning());
}

TEST_F(WholeFileScanTest, ListsChangedDuringTheWalkStopItWithTheFailureGuard)
{
    load(Colours);
    const QString other = dir.write(u"other.ini"_s, "[One]\nk=v\n");
    // Another file is opened from the main window while events run before [Desktop]'s
    // parameter: the walk goes on over its one parameter, then finds no third section.
    progress.atStep(5, [&] { open(other); });
    scan->search(u"e"_s, false, false);
    EXPECT_EQ(prompts.messages(),
              (QList<Message>{Message{u"Section  is empty!"_s},
                              Message{u"%1 String Match Statistics are:\n\n"
                                      "1 Sections containing <E> of a Total 3\n"
                                      "2 Parameters containing <E> of a Total 3\n"_s.arg(other),
                                      Icon::Information}}));
    EXPECT_EQ(prompts.beeps(), 2);
}

TEST_F(WholeFileScanTest, TheFileIsLookedAtAgainOnlyAfterEventsRan)
{
    load(Colours);
    const QByteArray changed = QByteArray(Colours).replace("arial.fot", "red.fot");
    const qint64 parsedBefore = state().document.parsed.parses();
    // Another program rewrites the file while the walk is at [Colors]: the walk goes on over
    // what it saw until events run (before [Desktop]'s parameter), then over the new file.
    view.onEvents = [] {};
    progress.atStep(2, [&] { writeBytes(path, changed + "; a longer file\n"); });
    progress.atStep(5, [] {});
    scan->search(u"red"_s, false, false);
    EXPECT_EQ(scan->window().memo,
              (QStringList{u"[Colors] Background=red"_s, u"[Desktop] Pattern=Red Dots"_s,
                           u"[Fonts] Arial=red.fot"_s}));
    EXPECT_EQ(state().document.parsed.parses(), parsedBefore + 1);
    // No events at all (karven-ini): one look, whatever happens on disk meanwhile.
    prompts.clear();
    load(Colours);
    const qint64 once = state().document.parsed.parses();
    view.onEvents = [&] { writeBytes(path, changed + "; longer still\n"); };
    scan->search(u"red"_s, false, false);
    EXPECT_EQ(state().document.parsed.parses(), once);
}

TEST_F(WholeFileScanTest, ASecondSearchInTheSameWindowWaitsForTheFirst)
{
    load(Colours);
    progress.atStep(2, [this] { scan->search(u"zzz"_s, false, false); });
    scan->search(u"red"_s, false, false);
    EXPECT_EQ(prompts.texts(), QStringList{statistics(0, 3, 2, 4, u"RED"_s)});
}

TEST_F(WholeFileScanTest, CancelSendsTheNextWalkToTheFirstSection)
{
    load(Colours);
    state().search.nextSearchIndex = 2;
    scan->cancel();
    EXPECT_EQ(state().search.nextSearchIndex, 0);
}

} // namespace
