#pragma once

#include <QWidget>

class QTextBrowser;

namespace karven {

// The help window: the help file, opened at its contents or at a context number's topic.
class HelpViewer : public QWidget
{
    Q_OBJECT

public:
    explicit HelpViewer(const QString& helpFile, QWidget* parent = nullptr);

    // 0 opens the contents page. The help shows above the window that asks for it (a search
    // window stays on top of the others), and takes the focus.
    void showContext(int context, QWidget* asker = nullptr);
    QTextBrowser* browser() const { return m_browser; }

private:
    QString m_helpFile;
    QTextBrowser* m_browser = nullptr;
};

} // namespace karven
