#include "helpviewer.h"

#include "askingwindow.h"

#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace karven {

HelpViewer::HelpViewer(const QString& helpFile, QWidget* parent)
    // A dialog to the window manager, so that it can stay above the window it helps with;
    // it keeps the buttons of a window.
    : QWidget(parent, Qt::Dialog | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint),
      m_helpFile(helpFile)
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

void HelpViewer::showContext(int context, QWidget* asker)
{
    // The window manager reads what a window stays above when it maps the window.
    if (keepAbove(this, asker) && isVisible())
        hide();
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
