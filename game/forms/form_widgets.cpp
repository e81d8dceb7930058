/*
 * Places a form's widgets by measures in twips and builds its painted pieces: shapes, lines,
 * frames and labels. place() stores the twips rectangle as a property on the widget beside the
 * pixel geometry it sets, and twipsGeometry() and leftTwips() read it back, so a position survives
 * the rounding to pixels. setLeft() also keeps the fraction of a left edge until the next place().
 * Backgrounds go through the palette, which the etched frame reads again when it paints its
 * caption.
 */
#include "forms/form_widgets.h"

#include <QGroupBox>
#include <QPainter>
#include <QVariant>
#include <cmath>

namespace forms {

namespace {
constexpr const char* kTwips = "twips";
constexpr const char* kLeft = "twipsLeft";
} // namespace

void place(QWidget* w, int left, int top, int width, int height)
{
    w->setProperty(kTwips, QRect(left, top, width, height));
    // An invalid QVariant removes the property, so a fraction left by an earlier setLeft() cannot
    // outlive the new place.
    w->setProperty(kLeft, QVariant());
    // At least one pixel each way: a height of 0 twips still shows.
    w->setGeometry(px(left), px(top), std::max(1, px(width)), std::max(1, px(height)));
}

// The rectangle takes the rounded left and the second property the exact one: 100.4 is kept as 100
// and as 100.4. A caller that steps on from leftTwips() therefore loses no fraction between steps.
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
    // A widget that was never placed answers from its pixels, so only in whole multiples of
    // kTwipsPerPixel.
    const QRect g = w->geometry();
    return {g.x() * kTwipsPerPixel, g.y() * kTwipsPerPixel, g.width() * kTwipsPerPixel,
            g.height() * kTwipsPerPixel};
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
    // Points times 96/72: 9.75 gives 13, 15.75 gives 21, 20.25 gives 27.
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
    : QWidget(parent), fill_(fill), border_(border), filled_(filled)
{
    setObjectName(QString::fromUtf8(name));
    // Clicks pass through to whatever lies beneath the shape.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Shape::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (filled_)
        p.fillRect(rect(), fill_);
    p.setPen(border_);
    // A one-pixel pen draws one pixel beyond the rectangle's width and height; without the -1 the
    // right and bottom edges would fall outside the widget.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

Line::Line(QWidget* parent, const char* name, int x1, int y1, int x2, int y2, QColor colour)
    : QWidget(parent), colour_(colour), vertical_(x1 == x2)
{
    setObjectName(QString::fromUtf8(name));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // The ends may come in either order: the smaller coordinates give the corner.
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
    p.fillRect(rect(), colour_);
}

void paintBackground(QWidget* w, QColor colour)
{
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, colour);
    w->setPalette(pal);
    // Without this a child widget leaves its Window colour unpainted.
    w->setAutoFillBackground(true);
}

namespace {
// A frame as on the classic Windows desktop: an etched line round it with
// the caption set into the top line.
class EtchedFrame : public QGroupBox {
public:
    EtchedFrame(const QString& caption, QWidget* parent) : QGroupBox(caption, parent) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        const QFontMetrics fm(font());
        const int y = fm.height() / 2;
        // The line starts half a text height down, so it runs through the caption's middle. Of the
        // two pixels kept free at the right and bottom, one is for the pen and one for the white
        // copy shifted by one.
        const QRect box = rect().adjusted(0, y, -2, -2);
        p.setPen(QColor(128, 128, 128));
        p.drawRect(box);
        p.setPen(Qt::white);
        p.drawRect(box.translated(1, 1));
        if (title().isEmpty())
            return;
        const QRect text(6, 0, fm.horizontalAdvance(title()) + 4, fm.height());
        // Wipes the lines behind the caption, so it must come after them and before the text.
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

QLabel* label(QWidget* parent, const char* name, const QString& text, Qt::Alignment align,
              const QFont& font, QColor background)
{
    auto* l = make<QLabel>(parent, name, text);
    // Texts are shown as typed: a station name that looks like markup stays
    // letters.
    l->setTextFormat(Qt::PlainText);
    l->setAlignment(align);
    l->setFont(font);
    l->setMargin(0);
    l->setIndent(0);
    // A fully transparent colour means no fill of its own: the parent shows through.
    if (background.alpha() != 0)
        paintBackground(l, background);
    return l;
}

} // namespace forms
