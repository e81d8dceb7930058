#include "windows/forms/form_widgets.h"

#include <QFontMetrics>
#include <QGroupBox>
#include <QPainter>
#include <QVariant>
#include <algorithm>
#include <cmath>

namespace forms {

namespace {
constexpr const char* kTwips = "twips";
constexpr const char* kLeft = "twipsLeft";

// Borders in whole device pixels. A border drawn in layout pixels lands on
// half pixels at 150 %, where one side of a frame comes out one pixel thick
// and the other two. Drawn here, every line is as many device pixels thick
// as the screen has whole pixels to a layout pixel (one up to 175 %, two at
// 200 %) and starts on the device pixel where its layout pixel starts, so
// the borders of neighbouring shapes that share a layout pixel still meet.
class DevicePixels {
public:
    // Sets p to draw in device pixels from the device pixel nearest w's top
    // left corner.
    DevicePixels(QPainter& p, const QWidget* w) : w_(w)
    {
        const QTransform device = p.deviceTransform(); // layout pixels to device pixels
        ratio_ = device.m11() > 0 ? device.m11() : 1.0;
        const QPointF corner(snap(device.dx()), snap(device.dy()));
        offset_ = QPointF(device.dx(), device.dy()) - corner;
        p.setWorldTransform(QTransform(1 / ratio_, 0, 0, 1 / ratio_, -offset_.x() / ratio_, -offset_.y() / ratio_));
        line_ = std::max(1, static_cast<int>(std::floor(ratio_ + 1e-6)));
    }

    qreal ratio() const { return ratio_; }
    int line() const { return line_; }
    // The device pixels that show the layout pixels of r: from where its
    // first one starts to where its last one starts, plus a line.
    QRect cover(const QRect& r) const
    {
        const int left = snap(offset_.x() + r.left() * ratio_);
        const int top = snap(offset_.y() + r.top() * ratio_);
        const int right = snap(offset_.x() + r.right() * ratio_) + line_;
        const int bottom = snap(offset_.y() + r.bottom() * ratio_) + line_;
        return {left, top, right - left, bottom - top};
    }
    QRect area() const { return cover(w_->rect()); }

private:
    // Halves always round the same way, wherever the widget lies.
    static int snap(qreal x) { return static_cast<int>(std::floor(x + 0.5)); }

    const QWidget* w_;
    qreal ratio_ = 1;
    QPointF offset_;
    int line_ = 1;
};

// The border of a rectangle, `line` pixels thick inside its edges.
void outline(QPainter& p, const QRect& r, int line, const QColor& colour)
{
    p.fillRect(r.x(), r.y(), r.width(), line, colour);
    p.fillRect(r.x(), r.bottom() + 1 - line, r.width(), line, colour);
    p.fillRect(r.x(), r.y(), line, r.height(), colour);
    p.fillRect(r.right() + 1 - line, r.y(), line, r.height(), colour);
}
} // namespace

void place(QWidget* w, int left, int top, int width, int height)
{
    w->setProperty(kTwips, QRect(left, top, width, height));
    w->setProperty(kLeft, QVariant());
    w->setGeometry(px(left), px(top), std::max(1, px(width)), std::max(1, px(height)));
}

void setLeft(QWidget* w, double left)
{
    QRect r = twipsGeometry(w);
    r.moveLeft(static_cast<int>(std::lround(left)));
    w->setProperty(kTwips, r);
    w->setProperty(kLeft, left);
    w->move(px(left), w->y());
}

QRect twipsGeometry(const QWidget* w)
{
    const QVariant v = w->property(kTwips);
    if (v.isValid())
        return v.toRect();
    const QRect g = w->geometry();
    return {g.x() * kTwipsPerPixel, g.y() * kTwipsPerPixel, g.width() * kTwipsPerPixel, g.height() * kTwipsPerPixel};
}

double leftTwips(const QWidget* w)
{
    const QVariant v = w->property(kLeft);
    return v.isValid() ? v.toDouble() : twipsGeometry(w).left();
}

QFont arial(FontSize size)
{
    QFont f(QStringLiteral("Arial"));
    // Point sizes at 96 dots per inch, as pixels so the layout does not
    // depend on the screen's resolution: 9.75, 15.75 and 20.25 point.
    switch (size) {
        case FontSize::Caption: f.setPixelSize(13); break;
        case FontSize::Header: f.setPixelSize(21); break;
        case FontSize::Score: f.setPixelSize(27); break;
    }
    return f;
}

QFont dialogFont()
{
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(11);
    return f;
}

Shape::Shape(QWidget* parent, const char* name, QColor fill, QColor border, bool filled)
    : QWidget(parent),
      fill_(fill),
      border_(border),
      filled_(filled)
{
    setObjectName(QString::fromUtf8(name));
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Shape::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const DevicePixels d(p, this);
    if (filled_)
        p.fillRect(d.area(), fill_);
    outline(p, d.area(), d.line(), border_);
}

Line::Line(QWidget* parent, const char* name, int x1, int y1, int x2, int y2, QColor colour)
    : QWidget(parent),
      colour_(colour),
      vertical_(x1 == x2)
{
    setObjectName(QString::fromUtf8(name));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    place(this, std::min(x1, x2), std::min(y1, y2), std::abs(x2 - x1), std::abs(y2 - y1));
    // A line is one pixel thick whatever its twips say.
    if (vertical_)
        resize(1, height());
    else
        resize(width(), 1);
}

void Line::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const DevicePixels d(p, this);
    p.fillRect(d.area(), colour_);
}

Row& Row::add(QLabel* w, int height, int gap, int minWidth)
{
    // A pixel to spare, so a text never touches what follows it.
    const int needed = (QFontMetrics(w->font()).horizontalAdvance(w->text()) + 1) * kTwipsPerPixel;
    const int width = std::max(minWidth, needed);
    place(w, left_, top_, width, height);
    left_ += width + gap;
    return *this;
}

Row& Row::skipTo(int left)
{
    left_ = std::max(left_, left);
    return *this;
}

void ownWindow(QWidget* w, const char* name, const QString& title, Qt::WindowType kind, const QIcon& icon)
{
    w->setObjectName(QString::fromUtf8(name));
    w->setWindowTitle(title);
    w->setWindowIcon(icon);
    w->setWindowFlags(kind | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
}

bool answersOk(const QKeyEvent& e)
{
    return e.key() == Qt::Key_Escape || e.key() == Qt::Key_Return || e.key() == Qt::Key_Enter;
}

void paintBackground(QWidget* w, QColor colour)
{
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, colour);
    w->setPalette(pal);
    w->setAutoFillBackground(true);
}

void paintText(QWidget* w, QColor colour)
{
    QPalette pal = w->palette();
    pal.setColor(QPalette::WindowText, colour);
    w->setPalette(pal);
}

namespace {
// A frame as on the classic Windows desktop: an etched line round it with
// the caption set into the top line.
class EtchedFrame : public QGroupBox {
public:
    EtchedFrame(const QString& caption, QWidget* parent) : QGroupBox(caption, parent) { }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        const QFontMetrics fm(font());
        p.save();
        // A grey line and a white one beside it, each one device line thick.
        const DevicePixels d(p, this);
        const QRect box = rect().adjusted(0, fm.height() / 2, -1, -1);
        outline(p, d.cover(box), d.line(), QColor(128, 128, 128));
        outline(p, d.cover(box.translated(1, 1)), d.line(), Qt::white);
        p.restore();
        if (title().isEmpty())
            return;
        const QRect text(6, 0, fm.horizontalAdvance(title()) + 4, fm.height());
        p.fillRect(text, palette().color(QPalette::Window));
        p.setPen(palette().color(QPalette::WindowText));
        p.drawText(text, Qt::AlignCenter, title());
    }
};
} // namespace

QGroupBox* captionFrame(QWidget* parent, const char* name, const QString& caption, QColor background)
{
    auto* box = make<EtchedFrame>(parent, name, caption);
    box->setFont(arial(FontSize::Caption));
    paintBackground(box, background);
    return box;
}

QFrame* plainFrame(QWidget* parent, const char* name, QColor background)
{
    auto* frame = make<QFrame>(parent, name);
    frame->setFrameShape(QFrame::NoFrame);
    paintBackground(frame, background);
    return frame;
}

QLabel* label(QWidget* parent, const char* name, const QString& text, Qt::Alignment align, const QFont& font,
              QColor background)
{
    auto* l = make<QLabel>(parent, name, text);
    // Texts are shown as typed: a station name that looks like markup stays
    // letters.
    l->setTextFormat(Qt::PlainText);
    l->setAlignment(align);
    l->setFont(font);
    l->setMargin(0);
    l->setIndent(0);
    if (background.alpha() != 0)
        paintBackground(l, background);
    return l;
}

} // namespace forms
