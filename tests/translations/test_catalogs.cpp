// The catalogs hold every text of the sources, translated, and nothing else: lupdate run over
// the sources (as the update_translations target runs it) adds no unfinished entry to a copy
// of a catalog and marks none obsolete; each translation keeps its source's placeholders,
// mnemonic, line breaks, hint separator and outer blanks.

#include "support/testing.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

using karven::test::readBytes;
using karven::test::TempDir;
using namespace Qt::Literals::StringLiterals;

namespace {

struct Entry
{
    QString context;
    QString source;
    QStringList translations; // one, or one per numerus form
    QString type;             // "", "unfinished", "obsolete" or "vanished"
};

QList<Entry> entriesOf(const QByteArray& catalog)
{
    QList<Entry> entries;
    QXmlStreamReader xml(catalog);
    QString context;
    Entry entry;
    QString text; // of the element being read
    while (xml.readNext() != QXmlStreamReader::EndDocument && !xml.hasError()) {
        if (xml.isStartElement()) {
            text.clear();
            if (xml.name() == "message"_L1)
                entry = Entry{context, {}, {}, {}};
            else if (xml.name() == "translation"_L1)
                entry.type = xml.attributes().value("type"_L1).toString();
        } else if (xml.isCharacters()) {
            text += xml.text();
        } else if (xml.isEndElement()) {
            const auto name = xml.name();
            if (name == "name"_L1)
                context = text;
            else if (name == "source"_L1)
                entry.source = text;
            else if (name == "numerusform"_L1)
                entry.translations.append(text);
            else if (name == "translation"_L1 && entry.translations.isEmpty())
                entry.translations.append(text); // no numerus forms: its own text
            else if (name == "message"_L1)
                entries.append(entry);
            text.clear();
        }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return entries;
}

QString described(const Entry& e)
{
    return e.context + u": \""_s + e.source + u'"';
}

// Entries a translator still owes: new texts and texts the sources no longer have.
QStringList unfinishedOrObsolete(const QList<Entry>& entries)
{
    QStringList found;
    for (const Entry& e : entries) {
        if (!e.type.isEmpty())
            found.append(e.type + u' ' + described(e));
        else if (e.translations.contains(QString()))
            found.append(u"empty "_s + described(e));
    }
    return found;
}

QStringList placeholders(const QString& text)
{
    static const QRegularExpression pattern(u"%(\\d{1,2}|n)"_s);
    QStringList found;
    for (const QRegularExpressionMatch& m : pattern.globalMatch(text))
        found.append(m.captured());
    found.sort();
    return found;
}

// "&&" is a literal ampersand, not a mnemonic.
qsizetype mnemonics(const QString& text)
{
    return QString(text).remove(u"&&"_s).count(u'&');
}

QString leading(const QString& text)
{
    qsizetype n = 0;
    while (n < text.size() && text[n].isSpace())
        ++n;
    return text.left(n);
}

QString trailing(const QString& text)
{
    qsizetype n = 0;
    while (n < text.size() && text[text.size() - 1 - n].isSpace())
        ++n;
    return text.right(n);
}

// What a translation must keep of its source: the program fills in the placeholders, the
// menus take the mnemonic, the boxes' layout is in the line breaks and tabs, the hints split
// at "|", and texts put together keep their blanks at the ends.
QStringList unfaithful(const QList<Entry>& entries)
{
    QStringList found;
    for (const Entry& e : entries) {
        for (const QString& t : e.translations) {
            const struct
            {
                const char* what;
                bool differs;
            } checks[] = {
                {"placeholders", placeholders(t) != placeholders(e.source)},
                {"mnemonics", mnemonics(t) != mnemonics(e.source)},
                {"line breaks", t.count(u'\n') != e.source.count(u'\n')},
                {"tabs", t.count(u'\t') != e.source.count(u'\t')},
                {"hint separators", t.count(u'|') != e.source.count(u'|')},
                {"leading blanks", leading(t) != leading(e.source)},
                {"trailing blanks", trailing(t) != trailing(e.source)},
            };
            for (const auto& c : checks) {
                if (c.differs && !t.isEmpty())
                    found.append(QString::fromLatin1(c.what) + u" of "_s + described(e) +
                                 u" in \""_s + t + u'"');
            }
        }
    }
    return found;
}

QStringList catalogs()
{
    QStringList files;
    for (const QString& name :
         QDir(QStringLiteral(KARVEN_TS_FOLDER)).entryList({u"karven_*.ts"_s}, QDir::Files))
        files.append(QStringLiteral(KARVEN_TS_FOLDER "/") + name);
    return files;
}

// The catalog as lupdate makes it from the sources now, obsolete entries kept.
QByteArray updatedCopy(const QString& catalog, const TempDir& dir)
{
    const QString copy = dir.file(QFileInfo(catalog).fileName());
    QFile::remove(copy);
    if (!QFile::copy(catalog, copy))
        return QByteArray();
    QProcess lupdate;
    QStringList arguments{u"@"_s + QStringLiteral(KARVEN_LUPDATE_SOURCES)};
    arguments += QString::fromUtf8(KARVEN_LUPDATE_OPTIONS).split(u' ', Qt::SkipEmptyParts);
    arguments += {u"-silent"_s, u"-ts"_s, copy};
    lupdate.start(QStringLiteral(KARVEN_LUPDATE), arguments);
    EXPECT_TRUE(lupdate.waitForFinished(120000));
    EXPECT_EQ(lupdate.exitCode(), 0) << lupdate.readAllStandardError().toStdString();
    return readBytes(copy);
}

TEST(Catalogs, HoldEveryTextOfTheSourcesTranslatedAndNoOther)
{
    const QStringList files = catalogs();
    ASSERT_FALSE(files.isEmpty());
    TempDir dir;
    for (const QString& catalog : files) {
        SCOPED_TRACE(catalog.toStdString());
        const QList<Entry> entries = entriesOf(updatedCopy(catalog, dir));
        EXPECT_FALSE(entries.isEmpty());
        EXPECT_EQ(unfinishedOrObsolete(entries), QStringList())
            << "run: cmake --build build --target update_translations, then translate";
    }
}

TEST(Catalogs, TranslationsKeepWhatTheProgramNeeds)
{
    for (const QString& catalog : catalogs()) {
        SCOPED_TRACE(catalog.toStdString());
        EXPECT_EQ(unfaithful(entriesOf(readBytes(catalog))), QStringList());
    }
}

// The desktop shows the program's name, description and search words from its desktop entry and
// AppStream metadata: each language with a catalog has them too.
TEST(Catalogs, DesktopFilesSpeakEveryLanguageOfTheCatalogs)
{
    const QString entry = QString::fromUtf8(
        readBytes(QStringLiteral(KARVEN_SOURCE_DIR "/data/org.karven.Karven.desktop")));
    const QString metainfo = QString::fromUtf8(readBytes(QStringLiteral(KARVEN_METAINFO)));
    ASSERT_FALSE(entry.isEmpty());
    ASSERT_FALSE(metainfo.isEmpty());
    const qsizetype paragraphs = metainfo.count(u"<p>"_s);
    const QStringList files = catalogs();
    ASSERT_FALSE(files.isEmpty());
    for (const QString& catalog : files) {
        const QString language = QFileInfo(catalog).completeBaseName().section(u'_', 1);
        SCOPED_TRACE(language.toStdString());
        for (const char* key : {"Name", "GenericName", "Comment", "Keywords"}) {
            const QRegularExpression line(u"^"_s + QString::fromLatin1(key) + u"\\["_s + language +
                                              u"\\]=.+$"_s,
                                          QRegularExpression::MultilineOption);
            EXPECT_TRUE(line.match(entry).hasMatch()) << key;
        }
        const QString lang = u" xml:lang=\""_s + language + u"\">"_s;
        EXPECT_EQ(metainfo.count(u"<summary"_s + lang), 1);
        EXPECT_EQ(metainfo.count(u"<p"_s + lang), paragraphs) << "the description and notes";
        EXPECT_GT(metainfo.count(u"<keyword"_s + lang), 0);
    }
}

// The checks themselves, on a catalog with one fault of each kind.
TEST(Catalogs, ChecksFindEachFault)
{
    const QByteArray faulty = R"(<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>karven::W</name>
    <message><source>New</source><translation type="unfinished"></translation></message>
    <message><source>Gone</source><translation type="vanished">Weg</translation></message>
    <message><source>Old</source><translation type="obsolete">Alt</translation></message>
    <message><source>Empty</source><translation></translation></message>
    <message><source>Open %1 in %2</source><translation>%1 öffnen</translation></message>
    <message><source>&amp;File</source><translation>Datei</translation></message>
    <message><source>a&amp;&amp;b</source><translation>a&amp;&amp;b</translation></message>
    <message><source>One

Two</source><translation>Eins Zwei</translation></message>
    <message><source>Short|Long</source><translation>Kurz, lang</translation></message>
    <message><source> Date</source><translation>Datum</translation></message>
    <message><source>Name </source><translation>Name</translation></message>
    <message><source>Tab&#9;key</source><translation>Tabulator</translation></message>
    <message numerus="yes"><source>%n lines</source><translation>
        <numerusform>%n Zeile</numerusform><numerusform>Zeilen</numerusform></translation></message>
</context>
</TS>
)";
    const QList<Entry> entries = entriesOf(faulty);
    EXPECT_EQ(unfinishedOrObsolete(entries),
              (QStringList{u"unfinished karven::W: \"New\""_s, u"vanished karven::W: \"Gone\""_s,
                           u"obsolete karven::W: \"Old\""_s, u"empty karven::W: \"Empty\""_s}));
    QStringList kinds;
    for (const QString& problem : unfaithful(entries))
        kinds.append(problem.section(u" of "_s, 0, 0));
    EXPECT_EQ(kinds, (QStringList{u"placeholders"_s, u"mnemonics"_s, u"line breaks"_s,
                                  u"hint separators"_s, u"leading blanks"_s, u"trailing blanks"_s,
                                  u"tabs"_s, u"placeholders"_s}));
}

} // namespace
