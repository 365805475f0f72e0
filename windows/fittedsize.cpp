/*
 * Holds a window at a fixed size that follows its contents, through an event filter that the
 * window owns as its child. The filter fits once when made, then again on layout, font and show
 * events.
 */
#include "fittedsize.h"

#include <QEvent>
#include <QLayout>
#include <QWidget>

namespace karven {

namespace {

class FittedSize : public QObject
{
public:
    FittedSize(QWidget* window, QSize designed, ContentsNeed need)
        : QObject(window), m_window(window), m_designed(designed), m_need(need)
    {
        window->installEventFilter(this);
        fit();
    }

    void fit()
    {
        // The larger of the two counts in each direction: designed 360x200 with contents of
        // 400x150 gives 400x200. When the contents shrink, the size falls back towards the
        // designed one.
        const QSize contents =
            m_need == ContentsNeed::Preferred ? m_window->sizeHint() : m_window->minimumSizeHint();
        const QSize wanted = m_designed.expandedTo(contents);
        if (m_window->minimumSize() != wanted || m_window->maximumSize() != wanted)
            m_window->setFixedSize(wanted);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_window) {
            switch (event->type()) {
            case QEvent::LayoutRequest:
            case QEvent::FontChange:
            case QEvent::Show:
                // The layout takes the contents' new sizes first.
                if (QLayout* layout = m_window->layout())
                    layout->invalidate();
                fit();
                break;
            default:
                break;
            }
        }
        // The event is only observed; the window still handles it.
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget* m_window;
    QSize m_designed;
    ContentsNeed m_need;
};

} // namespace

void keepFitted(QWidget* window, QSize designed, ContentsNeed need)
{
    new FittedSize(window, designed, need);
}

} // namespace karven
