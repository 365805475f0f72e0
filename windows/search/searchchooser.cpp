/*
 * Builds a small dialog whose whole behaviour is wired up in the constructor. A local helper makes
 * each button and binds it to an action of the main window, so the chooser holds no search logic
 * of its own. A click triggers the action first and closes the dialog second.
 */
#include "searchchooser.h"

#include "windows/designname.h"
#include "windows/fittedsize.h"
#include "windows/mainwindow.h"
#include "windows/screenplacement.h"
#include "windows/secondarywindow.h"

#include <QAction>
#include <QPushButton>
#include <QVBoxLayout>

namespace karven {

using namespace Qt::Literals::StringLiterals;

SearchChooser::SearchChooser(MainWindow& main)
    : QDialog(&main, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    SearchChooserControls& c = m_controls;
    setObjectName(u"frmPattern"_s);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("Search Pattern"));
    setProperty("helpContext", 1036);
    new SecondaryWindowLink(this, main);

    auto* layout = new QVBoxLayout(this);
    auto button = [&](const QString& name, const QString& caption, QAction* runs) {
        auto* b = named(new QPushButton(caption, this), name);
        // Push buttons in a QDialog are auto-default unless told otherwise; with this off, none of
        // the four becomes the default button.
        b->setAutoDefault(false);
        layout->addWidget(b);
        // This handler outlives the constructor, so it holds its own copy of the action pointer.
        connect(b, &QPushButton::clicked, this, [this, runs] {
            // Null stands for a button that only closes, as Cancel does.
            if (runs)
                runs->trigger();
            close();
        });
        return b;
    };
    const MainActions& a = main.actions();
    c.forSection = button(u"Button1"_s, tr("Search for &Section"), a.searchForSection);
    c.forParameter = button(u"Button2"_s, tr("Search for &Parameter"), a.searchForParameter);
    c.entireFile = button(u"Button3"_s, tr("Search Entire &File"), a.searchEntireFile);
    c.cancel = button(u"Button4"_s, tr("&Cancel"), nullptr);

    keepFitted(this, QSize(240, 0), ContentsNeed::Preferred);
    centreOnScreen(this);
    c.forSection->setFocus();
}

} // namespace karven
