/*
 * Checks how the program's own descriptions of file filters and fonts are turned into Qt's, and
 * for fonts also back. qtFileFilters() gets a string of descriptions and patterns split by bars
 * and returns one Qt filter per pair. toQFont() lays a FontSpec over a base font, and fromQFont()
 * reads a complete FontSpec from the result.
 */
#include "windowharness.h"
#include "windows/qtfont.h"
#include "windows/qtprompts.h"

#include <QFont>
#include <QtTest>

using namespace karven;

// Lets the font tests carry a FontSpec as a data column. The macro has to stand outside any
// namespace, hence the full name.
Q_DECLARE_METATYPE(karven::FontSpec)

// The pure helpers of the production prompts; the dialogs themselves are never opened here.
class TestQtPrompts : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QVERIFY(test::fontSetupTookEffect()); }
    void fileFilters_data();
    void fileFilters();
    void fontRoundTrip_data();
    void fontRoundTrip();
    void unsetFontPartsKeepTheBase();
};

void TestQtPrompts::fileFilters_data()
{
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QStringList>("expected");
    // Descriptions and patterns alternate between the bars. Each pattern is listed in both cases
    // for file systems that tell them apart, and *.* becomes *, which also matches names without a
    // dot.
    QTest::newRow("open dialog") << "Windows INI Files (*.ini)|*.ini|All Files (*.*)|*.*"
                                 << QStringList({QStringLiteral("Windows INI Files (*.ini *.INI)"),
                                                 QStringLiteral("All Files (*)")});
    QTest::newRow("backup, upper case, no brackets")
        << "Backup files *.BAK|*.BAK"
        << QStringList({QStringLiteral("Backup files *.BAK (*.BAK *.bak)")});
    // *.Txt is kept as written and joined by its lower and upper case forms; *.log is lower case
    // already, so it gains just one.
    QTest::newRow("mixed case, several patterns")
        << "Text (*.Txt;*.log)|*.Txt;*.log"
        << QStringList({QStringLiteral("Text (*.Txt *.txt *.TXT *.log *.LOG)")});
    QTest::newRow("brackets that hold no pattern stay")
        << "Old files (before 2000)|*.old"
        << QStringList({QStringLiteral("Old files (before 2000) (*.old *.OLD)")});
    QTest::newRow("a description without its pattern is dropped") << "Lonely" << QStringList();
}

void TestQtPrompts::fileFilters()
{
    QFETCH(QString, filter);
    QFETCH(QStringList, expected);
    QCOMPARE(qtFileFilters(filter), expected);
}

void TestQtPrompts::fontRoundTrip_data()
{
    QTest::addColumn<FontSpec>("wanted");
    QTest::addColumn<int>("pixelSize");
    QTest::addColumn<int>("pointSize"); // -1: whatever the height gives
    QTest::newRow("height only") << FontSpec{QStringLiteral("DejaVu Sans"), -1, 17} << 17 << -1;
    QTest::newRow("height wins over size")
        << FontSpec{QStringLiteral("DejaVu Sans"), 30, 17} << 17 << -1;
    QTest::newRow("size only") << FontSpec{QStringLiteral("DejaVu Serif"), 12, -1} << -1 << 12;
}

void TestQtPrompts::fontRoundTrip()
{
    QFETCH(FontSpec, wanted);
    QFETCH(int, pixelSize);
    QFETCH(int, pointSize);
    // Differs from the wanted fonts in family and size, so a part taken from the base by mistake
    // shows.
    QFont base(QStringLiteral("DejaVu Sans Mono"));
    base.setPointSize(9);
    const QFont font = toQFont(wanted, base);
    QCOMPARE(font.family(), wanted.family);
    // A QFont holds a pixel size or a point size and gives -1 for the other, so just the one that
    // was set is compared.
    if (pixelSize > 0)
        QCOMPARE(font.pixelSize(), pixelSize);
    if (pointSize > 0)
        QCOMPARE(font.pointSize(), pointSize);

    const FontSpec back = fromQFont(font);
    QCOMPARE(back.family, wanted.family);
    if (pixelSize > 0)
        QCOMPARE(back.pixelHeight, pixelSize);
    if (pointSize > 0)
        QCOMPARE(back.pointSize, pointSize);
    // Read back, the description is complete and gives the same font again.
    QVERIFY(back.pointSize > 0);
    QVERIFY(back.pixelHeight > 0);
    // QFontInfo gives the pixels really used, so fonts set in points and in pixels can be
    // compared.
    QCOMPARE(QFontInfo(toQFont(back, base)).pixelSize(), QFontInfo(font).pixelSize());
}

void TestQtPrompts::unsetFontPartsKeepTheBase()
{
    QFont base(QStringLiteral("DejaVu Sans Mono"));
    base.setPixelSize(13);
    const QFont font = toQFont(FontSpec{}, base);
    QCOMPARE(font.family(), base.family());
    QCOMPARE(font.pixelSize(), 13);
}

QTEST_MAIN(TestQtPrompts)
#include "tst_qtprompts.moc"
