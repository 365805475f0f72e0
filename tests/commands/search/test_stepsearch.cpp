#include "commandsfixture.h"

using namespace Qt::Literals::StringLiterals;
using namespace karven;
using namespace karven::test;

namespace {

// Sorted as written. [Boot] holds three parameters, [Windows] one with "=" in its value.
const QByteArray Searched = "[Boot]\n"
                            "shell=progman.exe\n"
                            "network.drv=\n"
                            "mouse.drv=mouse.drv\n"
                            "system.drv=BOOTSYS\n"
                            "[Desktop]\n"
                            "Wallpaper=boot.bmp\n"
                            "[Fonts]\n"
                            "Arial=ARIAL.FOT\n"
                            "[Windows]\n"
                            "run=a=b\n";

class StepSearchTest : public CommandsTest
{
protected:
    void SetUp() override
    {
        start();
        open(dir.write(u"search.ini"_s, Searched));
        ASSERT_TRUE(prompts.events().isEmpty());
    }

    StepSearch& step() { return c().searches.step; }
    QString currentSection() const { return commands->state.view.sections.currentLine(); }
    QString currentParameter() const { return commands->state.view.parameters.currentLine(); }
    qint64 nextIndex() const { return commands->state.search.nextSearchIndex; }

    // The section lines that "&Next" selects, one step after another; "-" for a step that
    // ended with the not-found message.
    QStringList stepsThroughSections(const QString& typed, bool caseSensitive, int steps)
    {
        QStringList hits;
        for (int i = 0; i < steps; ++i) {
            const qsizetype boxes = prompts.texts().size();
            step().next(typed, caseSensitive);
            hits.append(prompts.texts().size() > boxes ? u"-"_s : currentSection());
        }
        return hits;
    }
};

TEST_F(StepSearchTest, SectionsMatchTheTypedStringAsTheCaseSwitchSays)
{
    const struct
    {
        QString typed;
        bool caseSensitive;
        QString hit; // empty: not found
    } cases[] = {
        {u"boot"_s, false, u"[Boot]"_s}, {u"boot"_s, true, QString()},
        {u"Boot"_s, true, u"[Boot]"_s},  {u"ONT"_s, false, u"[Fonts]"_s},
        {u"ont"_s, true, u"[Fonts]"_s},  {u"wallpaper"_s, false, QString()}, // a key, not a section
        {QString(), false, QString()},   {u"]"_s, true, u"[Boot]"_s},
    };
    for (const auto& t : cases) {
        prompts.clear();
        step().forSection();
        state().view.sections.setCurrent(3);
        step().search(t.typed, t.caseSensitive);
        if (t.hit.isEmpty()) {
            EXPECT_EQ(prompts.texts(),
                      QStringList{u" Section string "_s + t.typed + u" not found!"_s})
                << t.typed.toStdString();
            EXPECT_EQ(currentSection(), u"[Windows]"_s) << "nothing selected";
        } else {
            EXPECT_EQ(prompts.texts(), QStringList()) << t.typed.toStdString();
            EXPECT_EQ(currentSection(), t.hit) << t.typed.toStdString();
        }
    }
}

TEST_F(StepSearchTest, NextWalksThroughTheHitsAndStartsAgainAtTheTop)
{
    step().forSection();
    // "[" matches every entry: after the last hit the next step starts at the top, without a
    // message in between.
    EXPECT_EQ(stepsThroughSections(u"["_s, false, 6),
              (QStringList{u"[Boot]"_s, u"[Desktop]"_s, u"[Fonts]"_s, u"[Windows]"_s, u"[Boot]"_s,
                           u"[Desktop]"_s}));
    // A hit that is not the last entry is followed by the not-found message once the end is
    // reached; the step after it starts at the top.
    step().search(u"o"_s, false);
    EXPECT_EQ(currentSection(), u"[Boot]"_s);
    EXPECT_EQ(stepsThroughSections(u"o"_s, false, 4),
              (QStringList{u"[Desktop]"_s, u"[Fonts]"_s, u"[Windows]"_s, u"[Boot]"_s}));
    EXPECT_EQ(stepsThroughSections(u"f"_s, false, 3),
              (QStringList{u"[Fonts]"_s, u"-"_s, u"[Fonts]"_s}));
    EXPECT_EQ(prompts.texts(), QStringList{u" Section string f not found!"_s});
}

TEST_F(StepSearchTest, AHitMakesTheSectionCurrentAsAClickDoes)
{
    step().forSection();
    step().search(u"fonts"_s, false);
    EXPECT_EQ(state().document.currentSection, u"Fonts"_s);
    EXPECT_EQ(state().view.parameters.lines(), QStringList{u"Arial=ARIAL.FOT"_s});
    EXPECT_EQ(currentParameter(), u"Arial=ARIAL.FOT"_s);
    EXPECT_EQ(state().view.valueText, u"ARIAL.FOT"_s);
    EXPECT_EQ(state().view.header, (QStringList{u"SECTION :  Fonts   "_s, u"PARAM :  Arial"_s}));
    EXPECT_EQ(nextIndex(), 3);
}

TEST_F(StepSearchTest, ParametersMatchNamesAndValues)
{
    step().forParameter();
    // [Boot] lists shell, mouse.drv and system.drv; network.drv has no value, so no entry.
    step().search(u"="_s, false);
    EXPECT_EQ(currentParameter(), u"shell=progman.exe"_s);
    step().next(u"="_s, false);
    EXPECT_EQ(currentParameter(), u"mouse.drv=mouse.drv"_s);
    step().search(u"bootsys"_s, false);
    EXPECT_EQ(currentParameter(), u"system.drv=BOOTSYS"_s);
    EXPECT_EQ(state().document.currentParameter, u"system.drv"_s);
    EXPECT_EQ(state().view.valueText, u"BOOTSYS"_s);
    // The header holds the section entry and exactly one parameter entry.
    EXPECT_EQ(state().view.header,
              (QStringList{u"SECTION :  Boot   "_s, u"PARAM :  system.drv"_s}));
    EXPECT_EQ(nextIndex(), 0) << "a hit on the last entry";
    EXPECT_EQ(state().document.currentSection, u"Boot"_s) << "the section list is not searched";
    EXPECT_EQ(prompts.texts(), QStringList());

    step().search(u"bootsys"_s, true);
    step().search(QString(), false);
    EXPECT_EQ(prompts.texts(), (QStringList{u" Parameter string {bootsys} not found!"_s,
                                            u" Parameter string {} not found!"_s}));
}

TEST_F(StepSearchTest, ThePositionIsOneForEveryWindowAndEveryFile)
{
    // Two windows: each step starts where the other's left off.
    step().forSection();
    step().search(u"["_s, false);
    step().next(u"["_s, false); // the other window
    EXPECT_EQ(currentSection(), u"[Desktop]"_s);
    step().next(u"o"_s, false);
    EXPECT_EQ(currentSection(), u"[Fonts]"_s) << "not [Boot] nor [Desktop] again";

    // The position stays when another file is opened; a list shorter than it shows the
    // not-found message at once, and the step after that starts at the top.
    ASSERT_EQ(nextIndex(), 3);
    open(dir.write(u"short.ini"_s, "[One]\nk=v\n[Two]\nk=v\n"));
    EXPECT_EQ(nextIndex(), 3);
    step().next(u"["_s, false);
    EXPECT_EQ(prompts.texts(), QStringList{u" Section string [ not found!"_s});
    step().next(u"["_s, false);
    EXPECT_EQ(currentSection(), u"[One]"_s);

    // The latest entry point decides what every window searches.
    step().forParameter();
    step().next(u"k"_s, false);
    EXPECT_EQ(currentSection(), u"[One]"_s);
    EXPECT_EQ(currentParameter(), u"k=v"_s);
}

TEST_F(StepSearchTest, NothingHappensWithoutAListToSearch)
{
    // The whole-file scan's mode and the mode at program start search nothing.
    step().entireFile();
    state().view.sections.setCurrent(2);
    step().search(u"["_s, false);
    EXPECT_EQ(currentSection(), u"[Fonts]"_s);
    restart();
    start();
    open(dir.file(u"search.ini"_s));
    state().view.sections.setCurrent(1);
    step().search(u"["_s, false);
    EXPECT_EQ(currentSection(), u"[Desktop]"_s);

    // Empty lists: no step, no message.
    open(dir.write(u"nokeys.ini"_s, "[Empty]\nk=\n"));
    step().forParameter();
    step().search(u"k"_s, false);
    c().files.reset();
    step().forSection();
    step().search(u"k"_s, false);
    EXPECT_EQ(prompts.texts(), QStringList());
}

TEST_F(StepSearchTest, CancelSendsTheNextStepToTheTop)
{
    step().forSection();
    step().search(u"["_s, false);
    step().next(u"["_s, false);
    step().cancel();
    EXPECT_EQ(nextIndex(), 0);
    step().next(u"["_s, false);
    EXPECT_EQ(currentSection(), u"[Boot]"_s);
}

} // namespace
