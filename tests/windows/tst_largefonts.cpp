#include "everywindow.h"
#include "windows/icons.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QCalendarWidget>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QToolButton>
#include <QtTest>

using namespace karven;
using namespace Qt::Literals::StringLiterals;
using karven::test::EveryWindow;
using karven::test::WindowHarness;

namespace {

QString describe(const QWidget* w)
{
    QString name = w->objectName();
    if (const auto* label = qobject_cast<const QLabel*>(w))
        name += u" \""_s + label->text() + u'"';
    else if (const auto* button = qobject_cast<const QAbstractButton*>(w))
        name += u" \""_s + button->text() + u'"';
    return QString::fromLatin1(w->metaObject()->className()) + u' ' + name;
}

QString sizes(QSize has, QSize needs)
{
    return u" is %1x%2, needs %3x%4"_s.arg(has.width())
        .arg(has.height())
        .arg(needs.width())
        .arg(needs.height());
}

// Inside a list or text area: scrolled, never cut by the window.
bool scrolled(const QWidget* w, const QWidget* window)
{
    for (const QWidget* p = w->parentWidget(); p && p != window; p = p->parentWidget()) {
        if (qobject_cast<const QAbstractScrollArea*>(p))
            return true;
    }
    return false;
}

// Every control of the window whose text the window cuts: smaller than its text needs, or
// reaching out of the window. What a control may cut by design is left out: a long path in a
// label that says it elides, a typed text longer than its field, list rows that scroll.
QStringList cutControls(QWidget* window)
{
    QStringList cut;
    const QSize windowSize = window->size();
    if (window->layout() && !windowSize.expandedTo(window->minimumSizeHint()).isEmpty() &&
        windowSize != windowSize.expandedTo(window->minimumSizeHint()))
        cut.append(u"the window"_s + sizes(windowSize, window->minimumSizeHint()));
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(window) || w->isWindow() || scrolled(w, window))
            continue;
        const QRect inWindow(w->mapTo(window, QPoint(0, 0)), w->size());
        if (!window->rect().contains(inWindow))
            cut.append(describe(w) + u" reaches out of the window"_s);
        const QSizePolicy policy = w->sizePolicy();
        const bool widthMayCut = policy.horizontalPolicy() == QSizePolicy::Ignored;
        QSize needs;
        if (auto* label = qobject_cast<QLabel*>(w)) {
            if (label->text().isEmpty() && !label->pixmap().isNull())
                continue;
            needs = label->sizeHint();
            if (label->wordWrap())
                needs = QSize(0, label->heightForWidth(label->width()));
        } else if (auto* list = qobject_cast<KarvenListBox*>(w)) {
            if (list->rowHeight() < list->fontMetrics().height())
                cut.append(describe(w) + u": rows of %1 for a font of %2"_s.arg(list->rowHeight())
                                             .arg(list->fontMetrics().height()));
            continue;
        } else if (auto* field = qobject_cast<QLineEdit*>(w)) {
            // A drop-down list's field is its list's to size.
            if (qobject_cast<QComboBox*>(w->parentWidget()) ||
                qobject_cast<QAbstractSpinBox*>(w->parentWidget()))
                continue;
            needs = field->minimumSizeHint();
            // A value shown, not typed, is shown whole.
            if (field->isReadOnly() && !field->text().isEmpty()) {
                const int text = field->fontMetrics().horizontalAdvance(field->text());
                const QMargins m = field->textMargins();
                if (field->width() < text + m.left() + m.right() + 8)
                    cut.append(describe(w) + u": \""_s + field->text() + u"\" cut"_s);
            }
        } else if (auto* header = qobject_cast<QHeaderView*>(w)) {
            needs = QSize(0, header->sizeHint().height());
        } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
            // A button that shows only its icon or arrow has no text to cut.
            const auto* tool = qobject_cast<QToolButton*>(w);
            if (button->text().isEmpty() ||
                (tool && tool->toolButtonStyle() == Qt::ToolButtonIconOnly &&
                 !tool->icon().isNull()))
                continue;
            needs = w->minimumSizeHint();
        } else if (qobject_cast<QComboBox*>(w) || qobject_cast<QAbstractSpinBox*>(w) ||
                   qobject_cast<QGroupBox*>(w) || qobject_cast<QCalendarWidget*>(w)) {
            needs = w->minimumSizeHint();
        } else {
            continue;
        }
        if (widthMayCut)
            needs.setWidth(0);
        if (w->width() < needs.width() || w->height() < needs.height())
            cut.append(describe(w) + sizes(w->size(), needs));
    }
    return cut;
}

[[nodiscard]] bool activate(QWidget* w)
{
    w->activateWindow();
    return QTest::qWaitFor([w] { return QApplication::activeWindow() == w; });
}

} // namespace

class TestLargeFonts : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        test::dropPlatformWarnings();
        QVERIFY(test::fontSetupTookEffect());
        // The tool bar shows icons, as the program does.
        installIcons();
    }
    void everyWindowFitsItsContents_data();
    void everyWindowFitsItsContents();
};

void TestLargeFonts::everyWindowFitsItsContents_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<bool>("fontFirst"); // else the window is open when the font changes
    for (const QString& name : EveryWindow::names()) {
        // The splash shows before the settings name a font.
        if (name == u"splash")
            continue;
        QTest::newRow(qPrintable(name + u", opened in the font"_s)) << name << true;
        // The modal boxes cannot be open while the font changes; the help takes the font
        // when it is asked for.
        const QStringList modal{u"about box"_s, u"input dialog"_s, u"comment prompt"_s, u"help"_s};
        if (name != u"main window" && !modal.contains(name))
            QTest::newRow(qPrintable(name + u", open when it changes"_s)) << name << false;
    }
}

void TestLargeFonts::everyWindowFitsItsContents()
{
    QFETCH(QString, window);
    QFETCH(bool, fontFirst);
    WindowHarness h;
    h.load(h.writeIni(u"fonts.ini"_s, "[Boot]\nshell=progman.exe\n[Desktop]\nWallpaper=x\n"));
    QVERIFY(h.show());
    // The font a user with poor sight picks in the Fonts dialog.
    auto enlarge = [&h] {
        h.commands.state.settings.font = FontSpec{u"Arial"_s, 20, -1};
        h.window.refresh();
    };
    if (fontFirst)
        enlarge();
    EveryWindow windows;
    QWidget* w = windows.open(h, window);
    QVERIFY(w);
    if (!fontFirst) {
        QVERIFY(activate(w));
        enlarge();
        // The windows follow the main window's font when they are activated again.
        QVERIFY(activate(&h.window));
    }
    QVERIFY(activate(w));
    // The figures are there from the first tick on.
    if (auto* statistics = qobject_cast<SystemStatisticsWindow*>(w))
        statistics->tick();
    test::settleLayouts();
    QCOMPARE(QFontInfo(w->font()).pointSize(), 20);
    const QStringList cut = cutControls(w);
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(u'\n')));
    test::grabIfAsked(w, u"large-"_s + window);
}

QTEST_MAIN(TestLargeFonts)
#include "tst_largefonts.moc"
