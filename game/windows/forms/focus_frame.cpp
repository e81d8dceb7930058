#include "windows/forms/focus_frame.h"

#include <QApplication>
#include <QEvent>
#include <QPainter>
#include <QPointer>
#include <QWidget>
#include <algorithm>

#include "windows/forms/form_widgets.h"

namespace forms {

namespace {

// The frame: a child of the focused control, in front of its parts, as
// large as the control and blind to the mouse.
class Ring : public QWidget {
public:
    explicit Ring(QWidget* control) : QWidget(control)
    {
        setObjectName(QStringLiteral("RámečekFokusu"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        setFocusPolicy(Qt::NoFocus);
        setGeometry(control->rect());
        raise();
        show();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        // Dark blue on the game's grey, white and paper colours, a white
        // line inside it where a control is dark.
        const int width = std::max(2, px(30));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 160));
        const QRect r = rect();
        QRegion ring(r);
        ring -= QRegion(r.adjusted(width, width, -width, -width));
        p.setClipRegion(ring);
        p.drawRect(r);
        p.setClipping(false);
        p.setPen(QPen(Qt::white, 1));
        p.setBrush(Qt::NoBrush);
        p.drawRect(r.adjusted(width, width, -width - 1, -width - 1));
    }
};

class FocusWatcher : public QObject {
public:
    FocusWatcher() : QObject(qApp)
    {
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { follow(now); });
    }

protected:
    // The frame keeps to the control's size.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == control_ && event->type() == QEvent::Resize && ring_)
            ring_->setGeometry(control_->rect());
        if (watched == control_ && event->type() == QEvent::ChildAdded && ring_)
            ring_->raise();
        return false;
    }

private:
    void follow(QWidget* now)
    {
        if (control_)
            control_->removeEventFilter(this);
        delete ring_;
        control_ = nullptr;
        // A window that keeps the keys itself (the main window, for the
        // game's keys) is framed by its own title bar.
        if (!now || now->isWindow())
            return;
        control_ = now;
        ring_ = new Ring(now);
        now->installEventFilter(this);
    }

    QPointer<QWidget> control_;
    QPointer<Ring> ring_;
};

} // namespace

void showFocusEverywhere()
{
    static QPointer<FocusWatcher> watcher;
    if (!watcher && qApp)
        watcher = new FocusWatcher;
}

} // namespace forms
