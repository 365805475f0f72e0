#include "commands/printing/printcommands.h"
#include "core/translations.h"
#include "everywindow.h"
#include "windowharness.h"
#include "windows/helpviewer.h"
#include "windows/logviewer.h"
#include "windows/qtprompts.h"
#include "windows/search/resultlistwindow.h"
#include "windows/search/wholefilescanwindow.h"
#include "windows/tools/systemstatisticswindow.h"

#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTextBrowser>
#include <QtTest>

using namespace karven;
using namespace Qt::Literals::StringLiterals;
using karven::test::EveryWindow;
using karven::test::WindowHarness;

namespace {

// Where the build puts the catalogs, as the programs find them.
AppPaths programPaths()
{
    return AppPaths::forProgram(QStringLiteral(KARVEN_PROGRAM));
}

// English, the program's own language, and every language with a catalog.
QStringList shippedLanguages()
{
    QStringList languages{u"en"_s};
    const QStringList catalogs =
        QDir(programPaths().translationsFolder()).entryList({u"karven_*.qm"_s}, QDir::Files);
    for (const QString& file : catalogs)
        languages.append(QFileInfo(file).completeBaseName().section(u'_', 1));
    return languages;
}

std::unique_ptr<InstalledTranslations> installLanguage(const QString& language)
{
    QProcessEnvironment environment;
    environment.insert(u"LANG"_s, language + u".UTF-8"_s);
    return installTranslations(QStringLiteral(KARVEN_PROGRAM), environment);
}

// The letter a text's mnemonic underlines ("&&" is an ampersand); none when it has none.
QChar mnemonicOf(const QString& text)
{
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != u'&')
            continue;
        if (text[i + 1] != u'&')
            return text[i + 1].toLower();
        ++i;
    }
    return QChar();
}

// Every entry of a menu or menu bar that takes the same letter as an entry before it.
QStringList clashes(QWidget* menu)
{
    QStringList found;
    const auto* asMenu = qobject_cast<QMenu*>(menu);
    const QString name =
        asMenu && asMenu->objectName().isEmpty() ? asMenu->title() : menu->objectName();
    QHash<QChar, QString> taken;
    for (const QAction* action : menu->actions()) {
        const QChar letter = mnemonicOf(action->text());
        if (letter.isNull())
            continue;
        if (taken.contains(letter))
            found.append(name + u": \""_s + taken.value(letter) + u"\" and \""_s + action->text() +
                         u'"');
        else
            taken.insert(letter, action->text());
    }
    return found;
}

// The long hints the main window's status line shows: its own and those of the windows that
// send it theirs, keyed by window and control (or action) so that languages can be compared.
QMap<QString, QString> statusHints(WindowHarness& h)
{
    static const QStringList linked{
        u"main window"_s,       u"result list"_s,      u"search chooser"_s,    u"step search"_s,
        u"whole-file scan"_s,   u"single-file scan"_s, u"multi-file search"_s, u"preferences"_s,
        u"system statistics"_s, u"calendar"_s};
    EveryWindow windows;
    QMap<QString, QString> hints;
    for (const QString& name : linked) {
        QWidget* window = windows.open(h, name);
        QList<QObject*> objects{window};
        for (QWidget* w : window->findChildren<QWidget*>())
            objects.append(w);
        for (QAction* a : window->findChildren<QAction*>())
            objects.append(a);
        for (qsizetype n = 0; n < objects.size(); ++n) {
            const QVariant tip = objects[n]->property("statusTip");
            if (!tip.toString().isEmpty())
                hints.insert(name + u'/' + objects[n]->objectName() + u'#' + QString::number(n),
                             tip.toString());
        }
        if (window != &h.window)
            window->close();
    }
    return hints;
}

// The environment of a user who chose German, as a desktop session sets it; the machine need
// not have the locale installed: the program reads the variables, as Qt does.
class GermanSession
{
public:
    GermanSession()
    {
        for (const char* name : Variables)
            m_saved.append(qgetenv(name));
        qunsetenv("LC_ALL");
        qunsetenv("LC_MESSAGES");
        qunsetenv("LANGUAGE");
        qputenv("LANG", "de_DE.UTF-8");
    }
    ~GermanSession()
    {
        for (size_t i = 0; i < std::size(Variables); ++i) {
            if (m_saved[qsizetype(i)].isNull())
                qunsetenv(Variables[i]);
            else
                qputenv(Variables[i], m_saved[qsizetype(i)]);
        }
    }

private:
    static constexpr const char* Variables[] = {"LC_ALL", "LC_MESSAGES", "LANGUAGE", "LANG"};
    QList<QByteArray> m_saved;
};

// What a message box showed: its text and its buttons' texts, in their order.
struct ShownBox
{
    QString text;
    QStringList buttons;
};

} // namespace

class TestTranslations : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        test::dropPlatformWarnings();
        QVERIFY(test::fontSetupTookEffect());
        QVERIFY(shippedLanguages().contains(u"de"_s));
    }
    void mnemonicsAreUniqueInEveryMenu_data();
    void mnemonicsAreUniqueInEveryMenu();
    void germanSessionShowsGermanMenusAndBoxes();
    void helpSpeaksTheProgramsLanguage_data();
    void helpSpeaksTheProgramsLanguage();
    void translatedHintsFitTheStatusLineWhereTheEnglishDoes();
};

void TestTranslations::mnemonicsAreUniqueInEveryMenu_data()
{
    QTest::addColumn<QString>("language");
    for (const QString& language : shippedLanguages())
        QTest::newRow(qPrintable(language)) << language;
}

void TestTranslations::mnemonicsAreUniqueInEveryMenu()
{
    QFETCH(QString, language);
    const auto translations = installLanguage(language);
    QCOMPARE(bool(translations), language != u"en"_s);

    // Every window with a menu: the main window (its menu bar, menus, submenus and popups)
    // and the windows with popups of their own.
    WindowHarness h;
    LogViewer log(h.commands, h.window);
    ResultListWindow results(h.window);
    auto* scan = new WholeFileScanWindow(h.window, u"Search"_s);
    auto* statistics = new SystemStatisticsWindow(h.commands, h.window);
    QList<QWidget*> menus{h.window.menuBar()};
    for (QWidget* window : QList<QWidget*>{&h.window, &log, &results, scan, statistics}) {
        for (QMenu* menu : window->findChildren<QMenu*>())
            menus.append(menu);
    }
    QVERIFY(menus.size() > 10);
    QStringList found;
    for (QWidget* menu : menus)
        found += clashes(menu);
    // The program's own English gives two entries of the Print menu the same letter (a menu
    // moves between such entries, Enter runs the chosen one); a translation makes no clash.
    const QStringList designed =
        language == u"en"_s
            ? QStringList{u"&Print...: \"Print &Section Contents\" and \"Printer &Setup\""_s}
            : QStringList();
    QVERIFY2(found == designed, qPrintable(found.join(u'\n')));
}

void TestTranslations::germanSessionShowsGermanMenusAndBoxes()
{
    const GermanSession session;
    // As the program starts: the catalogs of the environment's language, then the windows.
    const auto translations = installTranslations(QStringLiteral(KARVEN_PROGRAM));
    QVERIFY(translations);

    // The real boxes, over the main window, as the program shows them.
    QtPrompts prompts;
    WindowHarness h;
    KarvenCommands commands(prompts, h.progress, h.printer, h.paths, h.clock);
    MainWindow window(commands);
    prompts.setMainWindow(&window);

    QStringList titles;
    for (const QAction* menu : window.menuBar()->actions())
        titles.append(menu->text());
    QCOMPARE(titles, (QStringList{u"&Datei"_s, u"&Bearbeiten"_s, u"&Optionen"_s, u"&Fenster"_s,
                                  u"&Hilfe"_s}));

    // Print Logfile asks first: the question from the program's catalog, the buttons from
    // Qt's. The box is read and answered Cancel as soon as it is up.
    ShownBox shown;
    QTimer answer;
    answer.setInterval(10);
    connect(&answer, &QTimer::timeout, this, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        answer.stop();
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            shown.text = box->text();
            for (QAbstractButton* button : box->buttons())
                shown.buttons.append(button->text());
        }
        modal->close(); // Cancel, as Escape answers
    });
    answer.start();
    commands.print.printLog();
    QCOMPARE(shown.text, u"KARVEN-Protokolldatei drucken?"_s);
    shown.buttons.sort();
    QCOMPARE(shown.buttons, (QStringList{u"Abbrechen"_s, u"OK"_s}));
    QVERIFY(h.printer.jobs().isEmpty());
}

void TestTranslations::helpSpeaksTheProgramsLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("sentence"); // of the contents page
    QTest::newRow("en") << u"en"_s << u"Karven Help"_s
                        << u"Press F1 in any Karven window to open this help"_s;
    QTest::newRow("de") << u"de"_s << u"Karven-Hilfe"_s
                        << u"Drücken Sie F1 in einem Fenster von Karven"_s;
}

void TestTranslations::helpSpeaksTheProgramsLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, title);
    QFETCH(QString, sentence);
    const auto translations = installLanguage(language);
    WindowHarness h;
    HelpViewer help(h.paths.helpFile());
    h.window.setHelpViewer(&help);
    h.window.actions().helpContents->trigger();

    QVERIFY(help.isVisible());
    QCOMPARE(help.windowTitle(), title);
    QCOMPARE(help.browser()->documentTitle(), title);
    QVERIFY2(help.browser()->toPlainText().contains(sentence),
             qPrintable(help.browser()->toPlainText().left(400)));
}

// The status line of the main window at its designed size shows a hint up to its width and
// cuts the rest: a translation may be longer than its English only where it still fits, in
// each font setup of the tests.
void TestTranslations::translatedHintsFitTheStatusLineWhereTheEnglishDoes()
{
    auto hintsIn = [](const QString& language, int* width, QFont* font) {
        const auto translations = installLanguage(language);
        WindowHarness h;
        h.load(h.writeIni(u"hints.ini"_s, "[Boot]\nshell=progman.exe\n"));
        if (!h.show())
            return QMap<QString, QString>();
        *width = h.window.controls().statusText->contentsRect().width();
        *font = h.window.controls().statusText->font();
        return statusHints(h);
    };
    int width = 0;
    QFont font;
    const QMap<QString, QString> english = hintsIn(u"en"_s, &width, &font);
    QVERIFY(english.size() > 40);
    QCOMPARE(width, 628); // the designed 640 pixels less the status line's margins
    for (const QString& language : shippedLanguages()) {
        if (language == u"en"_s)
            continue;
        const QMap<QString, QString> translated = hintsIn(language, &width, &font);
        QCOMPARE(translated.keys(), english.keys());
        const QFontMetrics metrics(font);
        QStringList cut;
        for (auto it = translated.cbegin(); it != translated.cend(); ++it) {
            const int needs = metrics.horizontalAdvance(it.value());
            const int englishNeeds = metrics.horizontalAdvance(english.value(it.key()));
            if (needs > width && needs > englishNeeds)
                cut.append(u"%1: \"%2\" needs %3 pixels, its English %4"_s.arg(
                    it.key(), it.value(), QString::number(needs), QString::number(englishNeeds)));
        }
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(u'\n')));
    }
}

QTEST_MAIN(TestTranslations)
#include "tst_translations.moc"
