/*
 * Widgets are driven by made-up Qt mouse and key events, sent straight to them so that their
 * handlers have run before the call returns, and their state is read back as text. visiblePart()
 * and takesInput() tell whether a person could reach a widget at all. typeInto() asks both before
 * it acts; clickAt() and pressKey() ask neither, so a caller that depends on the answer has to ask
 * first.
 */
#include "script/widget_driver.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QWindow>
#include <cmath>

#include "windows/forms/form_widgets.h"
#include "windows/forms/tab_strip.h"

namespace script {

// Takes w's whole rectangle and cuts it down by that of one container after another. A control 100
// wide at x = 80 in a container 120 wide at x = 0 keeps 40. Siblings lying in front are not
// considered.
QRect visiblePart(QWidget* w)
{
    QWidget* window = w->window();
    if (!window->isVisible() || (w != window && !w->isVisibleTo(window)))
        return {};
    QRect r(w->mapTo(window, QPoint(0, 0)), w->size());
    for (QWidget* p = w->parentWidget(); p; p = p->parentWidget())
        r &= QRect(p == window ? QPoint(0, 0) : p->mapTo(window, QPoint(0, 0)), p->size());
    return r;
}

bool takesInput(QWidget* window)
{
    if (!window->isEnabled())
        return false;
    const QWindow* handle = window->windowHandle();
    for (QWidget* w : QApplication::topLevelWidgets()) {
        // The window itself is passed over, so a modal dialog does not count as blocking its own
        // input.
        if (w == window || !w->isVisible())
            continue;
        if (w->windowModality() == Qt::ApplicationModal)
            return false;
        // A window-modal dialog blocks just the window it is transient for. The two are matched by
        // their native handles, so without a handle on either side there is no match.
        if (w->windowModality() == Qt::WindowModal && handle && w->windowHandle()
            && w->windowHandle()->transientParent() == handle)
            return false;
    }
    return true;
}

void clickAt(QWidget* window, QPoint pos)
{
    // childAt() gives the innermost child at the point and null over bare background, where the
    // window itself takes the click.
    QWidget* target = window->childAt(pos);
    if (!target)
        target = window;
    // Handlers expect the position in their own coordinates: a click at (50, 30) on a child whose
    // corner is at (40, 20) arrives as (10, 10).
    const QPointF local = target->mapFrom(window, pos);
    const QPointF global = window->mapToGlobal(pos);
    QMouseEvent press(QEvent::MouseButtonPress, local, QPointF(pos), global, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(target, &press);
    // The press may have hidden or moved the widget; the release still goes
    // where the press went, as a grabbed mouse would.
    QMouseEvent release(QEvent::MouseButtonRelease, local, QPointF(pos), global, Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(target, &release);
}

namespace {

void sendKey(QWidget* w, int key, const QString& text = {})
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(w, &release);
}

// The cursor a pointer shows over w: its own, or inherited from a container.
bool blankCursorOver(QWidget* w)
{
    // The nearest widget with a cursor of its own decides, so an arrow set on an inner widget wins
    // over a blank cursor further out. Any bitmap cursor counts as blank, whatever its picture.
    for (QWidget* p = w; p; p = p->parentWidget()) {
        if (p->testAttribute(Qt::WA_SetCursor))
            return p->cursor().shape() == Qt::BitmapCursor || p->cursor().shape() == Qt::BlankCursor;
    }
    return false;
}

QString boolText(bool b) { return b ? QStringLiteral("true") : QStringLiteral("false"); }

} // namespace

// Every refusal comes before the first change, so a false return leaves text, focus and popups as
// they were. why is set only then.
bool typeInto(QWidget* box, const QString& text, QString& why)
{
    auto* line = qobject_cast<QLineEdit*>(box);
    auto* plain = qobject_cast<QPlainTextEdit*>(box);
    if (!line && !plain) {
        why = QStringLiteral("not a text box");
        return false;
    }
    if (visiblePart(box).isEmpty()) {
        why = QStringLiteral("not visible");
        return false;
    }
    if (!box->isEnabled() || !takesInput(box->window())) {
        why = QStringLiteral("disabled");
        return false;
    }
    if ((line && line->isReadOnly()) || (plain && plain->isReadOnly())) {
        why = QStringLiteral("read-only");
        return false;
    }
    // A person clicks into the box first, which closes a list still open
    // under another box (a completer's) and brings its window to the front,
    // so the window treats the box as being edited.
    while (QWidget* popup = QApplication::activePopupWidget()) {
        // The box may itself sit in a popup; that one has to stay open.
        if (popup == box->window())
            break;
        popup->close();
    }
    if (!box->window()->isActiveWindow()) {
        // The window learns of its activation through events, so they are handled before the box
        // gets the focus.
        box->window()->activateWindow();
        QCoreApplication::processEvents();
    }
    box->setFocus(Qt::OtherFocusReason);
    if (line)
        line->selectAll();
    else
        plain->selectAll();
    // With everything selected, one Backspace empties the box, however long the old text was.
    sendKey(box, Qt::Key_Backspace);
    QString rest = text;
    // A line break must be one key press: "a\r\nb" becomes "a\nb" and is typed as a, Return, b.
    // Otherwise Return would be pressed twice.
    rest.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // The edit inserts the text an event carries, so the key code can stay unknown. A character
    // outside the basic plane goes as two events, one for each half of its surrogate pair.
    for (const QChar c : rest) {
        if (c == QLatin1Char('\n') || c == QLatin1Char('\r'))
            sendKey(box, Qt::Key_Return, QStringLiteral("\r"));
        else
            sendKey(box, Qt::Key_unknown, QString(c));
    }
    return true;
}

bool pressKey(QWidget* w, const QString& keyName)
{
    const QKeySequence seq = QKeySequence::fromString(keyName);
    // An empty name parses to no key and "A, B" to two; both are refused, as is a name Qt does not
    // know.
    if (seq.count() != 1 || seq[0].key() == Qt::Key_unknown)
        return false;
    const int key = seq[0].key();
    // Keys other than these, letters included, carry no text, so pressing "A" on a line edit
    // inserts nothing; typeInto() is the way to enter text.
    QString text;
    if (key == Qt::Key_Space)
        text = QStringLiteral(" ");
    else if (key == Qt::Key_Return || key == Qt::Key_Enter)
        text = QStringLiteral("\r");
    else if (key == Qt::Key_Escape)
        text = QString(QChar(27));
    // A key for a window goes to the child that holds its focus, or to the window itself if that
    // child is hidden or disabled. A control gets the key directly, focused or not.
    QWidget* focus = w->isWindow() ? w->focusWidget() : nullptr;
    QWidget* target = focus && focus->isVisibleTo(w) && focus->isEnabled() ? focus : w;
    sendKey(target, key, text);
    return true;
}

// 120.0 gives "120" and 120.5 gives "120.5"; fractions keep at most ten significant digits.
QString twipsText(double v)
{
    if (std::floor(v) == v)
        return QString::number(static_cast<long long>(v));
    return QString::number(v, 'g', 10);
}

// An unknown property and one that does not fit the widget both give nothing, which differs from
// an empty text.
std::optional<QString> readProperty(QWidget* w, bool isWindow, const QString& prop)
{
    // A control answers for its own flag alone, so it can read true inside a hidden container; a
    // window has to be shown.
    if (prop == QLatin1String("visible"))
        return boolText(isWindow ? w->isVisible() : !w->isHidden());
    if (prop == QLatin1String("enabled")) {
        if (auto* tabs = dynamic_cast<forms::TabStrip*>(w))
            return boolText(tabs->switchingEnabled());
        // The attribute marks a control that was disabled itself. isEnabled() would also be false
        // when only a container is disabled.
        return boolText(isWindow ? takesInput(w) : !w->testAttribute(Qt::WA_ForceDisabled));
    }
    if (prop == QLatin1String("text")) {
        if (isWindow)
            return w->windowTitle();
        if (auto* l = qobject_cast<QLabel*>(w))
            return l->text();
        if (auto* e = qobject_cast<QLineEdit*>(w))
            return e->text();
        if (auto* b = qobject_cast<QAbstractButton*>(w))
            return b->text();
        if (auto* g = qobject_cast<QGroupBox*>(w))
            return g->title();
        // Lines are joined with "\r\n" on reading, and typeInto() accepts the same form, so a text
        // read here can be typed back.
        if (auto* p = qobject_cast<QPlainTextEdit*>(w))
            return p->toPlainText().replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
        // A rich text box (the guide's text browser) as it reads, line by line.
        if (auto* t = qobject_cast<QTextEdit*>(w))
            return t->toPlainText().replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
        if (auto* c = qobject_cast<QComboBox*>(w))
            return c->currentText();
        if (auto* n = qobject_cast<QAbstractSpinBox*>(w))
            return n->text();
        return std::nullopt;
    }
    if (prop == QLatin1String("tooltip"))
        return w->toolTip();
    // The colour its text is drawn in, as #rrggbb.
    if (prop == QLatin1String("color"))
        return w->palette().color(QPalette::WindowText).name();
    if (prop == QLatin1String("checked")) {
        if (auto* b = qobject_cast<QAbstractButton*>(w))
            return boolText(b->isChecked());
        return std::nullopt;
    }
    if (prop == QLatin1String("left"))
        return twipsText(forms::leftTwips(w));
    if (prop == QLatin1String("top"))
        return QString::number(forms::twipsGeometry(w).top());
    if (prop == QLatin1String("width"))
        return QString::number(forms::twipsGeometry(w).width());
    if (prop == QLatin1String("height"))
        return QString::number(forms::twipsGeometry(w).height());
    if (prop == QLatin1String("picture")) {
        // A widget on which this Qt property was never set yields an invalid variant, hence
        // nothing rather than an empty name.
        const QVariant name = w->property("picture");
        return name.isValid() ? std::optional<QString>(name.toString()) : std::nullopt;
    }
    if (prop == QLatin1String("tab")) {
        if (auto* tabs = dynamic_cast<forms::TabStrip*>(w))
            return tabs->currentCaption();
        return std::nullopt;
    }
    if (prop == QLatin1String("cursor")) {
        QWidget* over = w;
        if (w->testAttribute(Qt::WA_TransparentForMouseEvents)) {
            // The pointer belongs to whatever lies behind a shape.
            QWidget* window = w->window();
            const QPoint centre = w->mapTo(window, w->rect().center());
            // childAt() skips widgets that let the mouse through, so the centre point finds what
            // is under the shape, or bare window.
            over = window->childAt(centre);
            if (!over)
                over = window;
        }
        return blankCursorOver(over) ? QStringLiteral("blank") : QStringLiteral("default");
    }
    return std::nullopt;
}

} // namespace script
