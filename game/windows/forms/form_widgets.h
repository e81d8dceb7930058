#pragma once

#include <QColor>
#include <QFrame>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QRect>
#include <QWidget>
#include <string>

class QGroupBox;

// The building blocks of the game's forms, placed in twips as the layout is
// measured (15 twips to a pixel). Each widget keeps the twips it was given,
// so tests read back exactly what the layout says.
namespace forms {

constexpr int kTwipsPerPixel = 15;

inline int px(double twips) { return qRound(twips / kTwipsPerPixel); }

// Places w at left, top with the given size, all in twips.
void place(QWidget* w, int left, int top, int width, int height);
// Moves w horizontally; its other coordinates stay.
void setLeft(QWidget* w, double left);
// The twips w was placed at (its pixel geometry times 15 where never placed).
QRect twipsGeometry(const QWidget* w);
// The exact left edge last set, where it is not a whole number of pixels.
double leftTwips(const QWidget* w);

// Fonts of the game: Arial (Liberation Sans) at the sizes the forms use.
enum class FontSize {
    Caption,
    Header,
    Score
};
QFont arial(FontSize size);
// The font of every control without a named font (8.25 point).
QFont dialogFont();

// A named widget of the given class, child of parent.
template <class W, class... Args> W* make(QWidget* parent, const char* name, Args&&... args)
{
    auto* w = new W(std::forward<Args>(args)..., parent);
    w->setObjectName(QString::fromUtf8(name));
    return w;
}

// A rectangle, filled or not, with a thin border; it takes no mouse input,
// so the pointer and clicks belong to whatever lies behind it.
class Shape : public QWidget {
public:
    Shape(QWidget* parent, const char* name, QColor fill, QColor border = Qt::black, bool filled = true);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QColor fill_;
    QColor border_;
    bool filled_;
};

// A straight line from (x1, y1) to (x2, y2) in the parent's twips.
class Line : public QWidget {
public:
    Line(QWidget* parent, const char* name, int x1, int y1, int x2, int y2, QColor colour = Qt::black);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QColor colour_;
    bool vertical_;
};

// A frame with a caption (a group box) or without (a plain coloured area).
QGroupBox* captionFrame(QWidget* parent, const char* name, const QString& caption, QColor background);
QFrame* plainFrame(QWidget* parent, const char* name, QColor background);

// A label with the given background (or transparent), alignment and font.
QLabel* label(QWidget* parent, const char* name, const QString& text, Qt::Alignment align, const QFont& font,
              QColor background = Qt::transparent);

// Shows a text of the rules in a label, button or text box, touching the
// widget only when the text changes (a box being typed in keeps its cursor).
template <class W> void showText(W* w, const std::string& text)
{
    const QString t = QString::fromStdString(text);
    if (w->text() != t)
        w->setText(t);
}

// The same for a text the window has already put in the player's language.
template <class W> void showText(W* w, const QString& t)
{
    if (w->text() != t)
        w->setText(t);
}

// Lays widgets out along a row, left to right from a starting point, each
// as wide as its text needs (or the width it asks for, if more), so the
// row holds in every language.
class Row {
public:
    Row(int left, int top) : left_(left), top_(top) { }
    // Places w next with the given height, then leaves gap twips free.
    Row& add(QLabel* w, int height, int gap, int minWidth = 0);
    // Moves on to at least left.
    Row& skipTo(int left);
    int left() const { return left_; }

private:
    int left_;
    int top_;
};

// Makes w a window of the game's own: its object name (script mode finds
// it by that), its title and icon, and a frame with the title and the
// close box only. kind is Qt::Window, Qt::Tool or Qt::Dialog.
void ownWindow(QWidget* w, const char* name, const QString& title, Qt::WindowType kind, const QIcon& icon);

// Enter, Return or Escape: the keys that answer a window with one button.
bool answersOk(const QKeyEvent& e);

// Gives w a solid background colour.
void paintBackground(QWidget* w, QColor colour);
// Gives w's text the colour.
void paintText(QWidget* w, QColor colour);

} // namespace forms
