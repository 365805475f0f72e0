/*
 * Builds a small dialog with a product line, a platform line and the program file's modification
 * time, closed by its OK button. The constructor does all the work, so the texts and the enlarged
 * font are settled once, when the box is created.
 */
#include "about.h"

#include "core/clock.h"
#include "core/version.h"

#include <QDialogButtonBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

namespace karven {

TAboutBox::TAboutBox(const QString& programFile, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("AboutBox"));
    setWindowTitle(QStringLiteral("About KARVEN"));
    auto* product = new QLabel(QStringLiteral("  Karven V") + versionText(), this);
    product->setObjectName(QStringLiteral("ProductName"));
    QFont big = product->font();
    big.setBold(true);
    // Scales the label's own point size: 10 points become 15.
    big.setPointSizeF(big.pointSizeF() * 1.5);
    product->setFont(big);
    auto* platforms = new QLabel(QStringLiteral("  for  Windows 3.x, '95, NT and OS/2"), this);
    platforms->setObjectName(QStringLiteral("Comments"));

    auto* stamp = new QGroupBox(QStringLiteral("Creation Time Stamp"), this);
    // The stamp is read from the file on disk, not compiled in, so programFile must be the path of
    // the program itself.
    const QDateTime built = QFileInfo(programFile).lastModified();
    TimeStamp = new QLabel(dateTimeText(built), stamp);
    TimeStamp->setObjectName(QStringLiteral("TimeStamp"));
    auto* stampLayout = new QVBoxLayout(stamp);
    stampLayout->addWidget(TimeStamp);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(product);
    layout->addWidget(platforms);
    layout->addWidget(stamp);
    layout->addWidget(buttons);
}

} // namespace karven
