#include "helpviewer.h"

#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace karven {

HelpViewer::HelpViewer(const QString& helpFile, QWidget* parent)
    : QWidget(parent, Qt::Window), m_helpFile(helpFile)
{
    setObjectName(QStringLiteral("HelpViewer"));
    setWindowTitle(tr("Karven Help"));
    m_browser = new QTextBrowser(this);
    m_browser->setOpenLinks(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_browser);
    resize(640, 560);
}

void HelpViewer::showContext(int context)
{
    QUrl url = QUrl::fromLocalFile(m_helpFile);
    url.setFragment(context == 0 ? QStringLiteral("contents")
                                 : QStringLiteral("ctx%1").arg(context));
    // The file's name does not tell its type, so it is read as HTML explicitly.
    m_browser->setSource(url, QTextDocument::HtmlResource);
    show();
    raise();
    activateWindow();
}

} // namespace karven
