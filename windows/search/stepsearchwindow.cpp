/*
 * Collects a search string and a case option and passes them to the step search shared through the
 * main window's commands. The window keeps no search position itself: Search and Next read the
 * controls anew at each use and differ only in the command they call. F3 is caught by an event
 * filter and leads to the same two methods. Cancel and Escape meet in the overridden reject, which
 * ends the step search before the dialog closes.
 */
#include "stepsearchwindow.h"

#include "commands/karvencommands.h"
#include "commands/search/searchcommands.h"
#include "windows/designname.h"
#include "windows/fittedsize.h"
#include "windows/mainwindow.h"
#include "windows/screenplacement.h"
#include "windows/secondarywindow.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace karven {

using namespace Qt::Literals::StringLiterals;

StepSearchWindow::StepSearchWindow(MainWindow& main, const QString& caption)
    : QDialog(&main, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowStaysOnTopHint),
      m_main(main), m_commands(main.commands())
{
    StepSearchControls& c = m_controls;
    setObjectName(u"frmSearch"_s);
    setAttribute(Qt::WA_DeleteOnClose);
    // An empty caption falls back to the general title.
    setWindowTitle(caption.isEmpty() ? tr("String Search") : caption);
    setProperty("helpContext", 1021);

    c.scanString = named(new QLineEdit(this), u"Scanstr"_s);
    c.caseSensitive = named(new QCheckBox(tr("C&ase Sensitive"), this), u"CheckBox1"_s);
    c.search = named(new QPushButton(tr("&Search"), this), u"BitBtn1"_s);
    c.next = named(new QPushButton(tr("&Next"), this), u"OKBtn"_s);
    c.cancel = named(new QPushButton(tr("&Cancel"), this), u"CancelBtn"_s);
    // Enter anywhere, on the other buttons too, performs "&Next".
    c.search->setAutoDefault(false);
    c.cancel->setAutoDefault(false);
    // The default button answers Enter from the string field as well, so typing a string and
    // pressing Enter steps to a hit without leaving the field.
    c.next->setDefault(true);

    auto* layout = new QGridLayout(this);
    layout->addWidget(c.scanString, 0, 0, 1, 3);
    layout->addWidget(c.caseSensitive, 1, 0, 1, 3);
    layout->addWidget(c.search, 2, 0);
    layout->addWidget(c.next, 2, 1);
    layout->addWidget(c.cancel, 2, 2);

    connect(c.search, &QPushButton::clicked, this, &StepSearchWindow::searchClicked);
    connect(c.next, &QPushButton::clicked, this, &StepSearchWindow::nextClicked);
    connect(c.cancel, &QPushButton::clicked, this, &StepSearchWindow::cancelClicked);
    // The filter sees only keys sent to these three widgets, so F3 pressed while the check box or
    // Cancel has the focus does not reach it.
    for (QWidget* w : {static_cast<QWidget*>(c.scanString), static_cast<QWidget*>(c.search),
                       static_cast<QWidget*>(c.next)})
        w->installEventFilter(this);

    m_link = new SecondaryWindowLink(this, main);
    keepFitted(this, QSize(320, 0), ContentsNeed::Preferred);
    centreOnScreen(this);
    c.scanString->setFocus();
}

void StepSearchWindow::searchClicked()
{
    const QString typed = m_controls.scanString->text();
    const bool caseSensitive = m_controls.caseSensitive->isChecked();
    // The values are read before the command starts and captured by reference, so the command must
    // finish before this method returns.
    m_main.run([&] { m_commands.searches.step.search(typed, caseSensitive); }, this);
}

void StepSearchWindow::nextClicked()
{
    const QString typed = m_controls.scanString->text();
    const bool caseSensitive = m_controls.caseSensitive->isChecked();
    m_main.run([&] { m_commands.searches.step.next(typed, caseSensitive); }, this);
}

// Goes through reject so that the button and Escape share one path.
void StepSearchWindow::cancelClicked()
{
    reject();
}

// QDialog calls this for Escape, and also when a visible dialog receives a close event. The step
// search is cancelled first, because the base call closes the window and so leads to its deletion.
void StepSearchWindow::reject()
{
    m_main.run([&] { m_commands.searches.step.cancel(); }, this);
    QDialog::reject();
}

bool StepSearchWindow::eventFilter(QObject* watched, QEvent* event)
{
    // Only the key code is compared, so F3 with a modifier such as Shift counts too.
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F3) {
        // F3 repeats the step; on "&Search" it searches from the top.
        if (watched == m_controls.search)
            searchClicked();
        else
            nextClicked();
        // Marks the key as handled, so neither the widget nor the dialog acts on it again.
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace karven
