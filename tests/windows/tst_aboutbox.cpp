/*
 * Checks the about box's texts and that its product line stays bold and one and a half times as
 * large as the box's own font, whichever unit that font is given in.
 */
#include "windowharness.h"
#include "windows/aboutbox.h"

#include <QLabel>
#include <QtTest>

using namespace karven;
using namespace Qt::Literals::StringLiterals;

class TestAboutBox : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QVERIFY(test::fontSetupTookEffect()); }
    void texts();
    void productLineIsHalfAsLargeAgainAndBold_data();
    void productLineIsHalfAsLargeAgainAndBold();
};

void TestAboutBox::texts()
{
    // The box gets the path of a file that exists, and the time stamp checked at the end must not
    // be empty.
    test::TempDir dir;
    const QString program = dir.write(u"karven"_s, "");
    AboutBox about(program);
    QCOMPARE(about.windowTitle(), u"About KARVEN"_s);
    QCOMPARE(about.productLine()->text(), u"  Karven V3.0e"_s);
    QVERIFY(about.findChild<QLabel*>(u"Comments"_s));
    QCOMPARE(about.findChild<QLabel*>(u"Comments"_s)->text(),
             u"  for  Windows 3.x, '95, NT and OS/2"_s);
    QVERIFY(!about.timeStamp()->text().isEmpty());
}

void TestAboutBox::productLineIsHalfAsLargeAgainAndBold_data()
{
    QTest::addColumn<int>("pixels"); // the box's font; -1: given in points
    QTest::addColumn<int>("points");
    QTest::newRow("the main window's font, in pixels") << 17 << -1;
    QTest::newRow("a font in points") << -1 << 10;
}

void TestAboutBox::productLineIsHalfAsLargeAgainAndBold()
{
    QFETCH(int, pixels);
    QFETCH(int, points);
    AboutBox about{QString()};
    QFont base(u"Arial"_s);
    // Set twice: the line follows every change of the box's font, not only the first.
    for (int scale : {1, 2}) {
        // A QFont is sized in pixels or in points and reports -1 for the unit not in use, so the
        // table marks the unused column the same way.
        if (pixels > 0)
            base.setPixelSize(pixels * scale);
        else
            base.setPointSize(points * scale);
        about.setFont(base);
        const QFont product = about.productLine()->font();
        QVERIFY(product.bold());
        // Integer arithmetic rounds down: 17 pixels give 17 * 3 / 2 = 25, and the doubled 34 give
        // 51. Points may be fractional, so they are compared as 10 * 1.5 = 15 and 20 * 1.5 = 30.
        if (pixels > 0)
            QCOMPARE(product.pixelSize(), pixels * scale * 3 / 2);
        else
            QCOMPARE(product.pointSizeF(), points * scale * 1.5);
    }
}

QTEST_MAIN(TestAboutBox)
#include "tst_aboutbox.moc"
