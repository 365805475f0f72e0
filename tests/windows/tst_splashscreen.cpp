#include "windowharness.h"
#include "windows/splashscreen.h"

#include <QElapsedTimer>
#include <QtTest>

using namespace karven;

// The splash shows for its time while the program starts meanwhile.
class TestSplashScreen : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QVERIFY(test::fontSetupTookEffect()); }
    void showsForItsTimeCountedFromItsBeginning();
    void aQuestionMeanwhileEndsItAtOnce();
};

void TestSplashScreen::showsForItsTimeCountedFromItsBeginning()
{
    SplashScreen splash;
    QElapsedTimer elapsed;
    elapsed.start();
    splash.begin(150);
    QVERIFY(splash.isVisible());
    // The start's own work takes part of the time.
    QTest::qWait(60);
    splash.finish();
    QVERIFY(elapsed.elapsed() >= 150);
    QVERIFY(!splash.isVisible());
    // No time: never shown.
    splash.begin(0);
    QVERIFY(!splash.isVisible());
    splash.finish();
}

void TestSplashScreen::aQuestionMeanwhileEndsItAtOnce()
{
    SplashScreen splash;
    splash.begin(60000);
    splash.hide(); // as before a prompt
    QElapsedTimer elapsed;
    elapsed.start();
    splash.finish();
    QVERIFY(elapsed.elapsed() < 30000);
    QVERIFY(!splash.isVisible());
}

QTEST_MAIN(TestSplashScreen)
#include "tst_splashscreen.moc"
