// The editor parses a file once per state on disk: the lists, the load and every command read
// the one parsed document, which an own write replaces by the document of its bytes, and an
// outside change by a new parse.

#include "commands/documentlines.h"
#include "editfixture.h"

#include <QFile>
#include <cstdio>

using namespace Qt::Literals::StringLiterals;
using namespace karven;
using namespace karven::edittest;

namespace {

class OneDocument : public EditTest
{
protected:
    void SetUp() override { open(DemoIni); }
    qint64 parses() const { return state.document.parsed.parses(); }
    // The documents the two lists read their lines from.
    std::shared_ptr<const IniDocument> sectionsDocument() const
    {
        const auto lines =
            std::dynamic_pointer_cast<const SectionLines>(state.view.sections.source());
        return lines ? lines->document() : nullptr;
    }
};

TEST_F(OneDocument, SwitchingSectionsReadsNothingAgain)
{
    EXPECT_EQ(parses(), 1);
    for (int round = 0; round < 3; ++round) {
        selectSection(u"[Fonts]"_s);
        selectSection(u"[Colors]"_s);
        selectSection(u"[Empty]"_s);
    }
    k.edit.sortSections();
    k.edit.sortParameters();
    EXPECT_EQ(parses(), 1);
    EXPECT_EQ(state.view.sections.lines(),
              (QStringList{u"[Colors]"_s, u"[Empty]"_s, u"[Fonts]"_s}));
}

TEST_F(OneDocument, AnOwnWriteKeepsTheDocumentOfItsBytes)
{
    const std::weak_ptr<const IniDocument> before = state.document.shown;
    selectParameter(u"Shadow"_s);
    typeValue(u"9"_s);
    prompts.answer(Answer::Yes);
    k.edit.post();

    EXPECT_EQ(parses(), 1);
    EXPECT_EQ(state.document.shown->buffer().data(), readBytes(filePath));
    // The lists read the new document, and the one read before is gone.
    EXPECT_EQ(sectionsDocument(), state.document.shown);
    EXPECT_TRUE(before.expired());
    EXPECT_EQ(state.view.parameters.lines(), (QStringList{u"Border=12"_s, u"Shadow=9"_s}));
    selectSection(u"[Fonts]"_s);
    EXPECT_EQ(parses(), 1);

    // A write that makes a section is seen by a scan of the bytes written.
    state.document.currentSection = u"New"_s;
    state.document.currentParameter = u"k"_s;
    typeValue(u"v"_s);
    prompts.answer(Answer::Yes);
    k.edit.post();
    EXPECT_EQ(state.view.sections.lines(),
              (QStringList{u"[Colors]"_s, u"[Fonts]"_s, u"[Empty]"_s, u"[New]"_s}));
    EXPECT_EQ(state.view.sections.currentLine(), u"[Fonts]"_s);
    EXPECT_EQ(parses(), 1);
}

struct OutsideChange
{
    const char* name;
    std::function<void(const QString& path)> change;
};

TEST_F(OneDocument, AnOutsideChangeIsParsedAndShown)
{
    const QList<OutsideChange> cases = {
        // Rewritten in place, within the same second and of the same size.
        {"same size",
         [](const QString& path) {
             writeBytes(path, QByteArray(DemoIni).replace("Border=12", "Border=13"));
         }},
        {"replaced by a rename",
         [this](const QString& path) {
             const QString other =
                 dir.write(u"other.ini"_s, QByteArray(DemoIni).replace("Border=12", "Border=13"));
             ASSERT_EQ(std::rename(QFile::encodeName(other).constData(),
                                   QFile::encodeName(path).constData()),
                       0);
         }},
    };
    for (const OutsideChange& c : cases) {
        SCOPED_TRACE(c.name);
        writeBytes(filePath, DemoIni);
        k.files.openActiveFile();
        const qint64 before = parses();
        c.change(filePath);
        EXPECT_TRUE(k.browse.followFileOnDisk());
        EXPECT_EQ(parses(), before + 1);
        EXPECT_EQ(state.view.parameters.lines(), (QStringList{u"Border=13"_s, u"Shadow=8"_s}));
        EXPECT_EQ(state.view.statusText, u"File "_s + filePath + u" changed outside Karven"_s);
        // Once shown, nothing more to follow.
        EXPECT_FALSE(k.browse.followFileOnDisk());
        EXPECT_EQ(parses(), before + 1);
    }
}

TEST_F(OneDocument, AnotherFilesDataIsNeverShown)
{
    const QString first = filePath;
    open(QByteArray(DemoIni).replace("Colors", "Other"), u"second.ini"_s);
    // The first file changes: it is not the one shown.
    writeBytes(first, "[Gone]\nx=1\n");
    EXPECT_FALSE(k.browse.followFileOnDisk());
    EXPECT_EQ(state.view.sections.lines(), (QStringList{u"[Other]"_s, u"[Fonts]"_s, u"[Empty]"_s}));
    // Back to the first: its new content, read anew.
    open(readBytes(first), u"demo.ini"_s);
    EXPECT_EQ(state.view.sections.lines(), QStringList{u"[Gone]"_s});
}

} // namespace
