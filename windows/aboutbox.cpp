/*
 * Builds the about dialog from translated texts and the program file's modification time, and
 * keeps its product line in step with the dialog's font. The constructor and each later font
 * change both go through applyProductFont(), which needs the product label to exist already.
 */
#include "aboutbox.h"

#include "core/clock.h"
#include "core/version.h"
#include "designname.h"

#include <QDialogButtonBox>
#include <QEvent>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

namespace karven {

using namespace Qt::Literals::StringLiterals;

AboutBox::AboutBox(const QString& programFile, QWidget* parent) : QDialog(parent)
{
    setObjectName(u"AboutBox"_s);
    setWindowTitle(tr("About KARVEN"));
    m_product = named(new QLabel(tr("  Karven V%1").arg(versionText()), this), u"ProductName"_s);
    auto* platforms =
        named(new QLabel(tr("  for  Windows 3.x, '95, NT and OS/2"), this), u"Comments"_s);

    auto* stamp = new QGroupBox(tr("Creation Time Stamp"), this);
    const QDateTime built = QFileInfo(programFile).lastModified();
    m_timeStamp = named(new QLabel(dateTimeText(built), stamp), u"TimeStamp"_s);
    auto* stampLayout = new QVBoxLayout(stamp);
    stampLayout->addWidget(m_timeStamp);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_product);
    layout->addWidget(platforms);
    layout->addWidget(stamp);
    layout->addWidget(buttons);
    applyProductFont();
}

void AboutBox::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    // The base class handles the event first; then the product line is derived again from the new
    // font.
    if (event->type() == QEvent::FontChange)
        applyProductFont();
}

// Starts from the box's font, not the label's, so repeated calls don't compound: 12 pixels give 18
// every time.
void AboutBox::applyProductFont()
{
    // The box's font may be set in pixels (the main window's) or in points.
    QFont big = font();
    big.setBold(true);
    // pixelSize() is -1 for a font set in points. The pixel sum is in integers, so 13 becomes 19.
    if (big.pixelSize() > 0)
        big.setPixelSize(big.pixelSize() * 3 / 2);
    else
        big.setPointSizeF(big.pointSizeF() * 1.5);
    m_product->setFont(big);
}

} // namespace karven
