/*
 * Turns key presses into the texts the key map keeps, and those texts into what the player reads.
 * pressedKey() makes the map's form from a Qt event, and shownAs() makes the readable form, on
 * which keyShown(), keysShown() and both guide functions are built. Nothing is stored here: the
 * key texts are read from the KeyMap at each call, so they must be asked for again after a key
 * changes.
 */
#include "windows/keys/key_names.h"

#include "windows/forms/say.h"

#include <QKeyEvent>
#include <QKeySequence>
#include <QStringList>

#include "play/key_map.h"

TEXT_CONTEXT("keys::KeyNames");

namespace keys {

std::string pressedKey(const QKeyEvent& e)
{
    // Two Qt codes for one key are made one first, so the map sees a single name: the keypad's
    // Enter becomes Return, and Backtab, which Qt reports for Shift+Tab, becomes Tab with its
    // Shift kept below.
    int key = e.key();
    switch (key) {
        case Qt::Key_Shift:
        case Qt::Key_Control:
        case Qt::Key_Alt:
        case Qt::Key_AltGr:
        case Qt::Key_Meta:
        case Qt::Key_Super_L:
        case Qt::Key_Super_R:
        case Qt::Key_CapsLock:
        case Qt::Key_NumLock:
        case Qt::Key_unknown:
        // The empty text tells KeysWindow::eventFilter() to go on waiting.
        case 0: return {};
        case Qt::Key_Enter: key = Qt::Key_Return; break;
        case Qt::Key_Backtab: key = Qt::Key_Tab; break;
        default: break;
    }
    // The mask drops the keypad flag, so a 5 from the keypad gives the same "5" as the one in the
    // top row.
    const Qt::KeyboardModifiers modifiers =
        e.modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    return QKeySequence(QKeyCombination(modifiers, static_cast<Qt::Key>(key)))
        .toString(QKeySequence::PortableText)
        .toStdString();
}

namespace {
// The key as keyShown() names it; the arrows as their signs alone where
// short is asked, for the lines of the card that name them in brackets.
QString shownAs(const std::string& key, bool shortArrows)
{
    const QString text = QString::fromStdString(key);
    // The base key follows the last '+' that is not the key itself.
    const qsizetype plus = text.size() > 1 ? text.lastIndexOf(QLatin1Char('+'), text.size() - 2) : -1;
    // "Ctrl++" has its last separator at 4, which gives "Ctrl+" and "+"; a plain "K" has plus at
    // -1, which gives no modifiers and "K".
    const QString modifiers = text.left(plus + 1);
    const QString base = text.mid(plus + 1);
    QString shown;
    if (base == QLatin1String("Left"))
        shown = shortArrows ? QStringLiteral("←") : SAY("← (šipka vlevo)");
    else if (base == QLatin1String("Right"))
        shown = shortArrows ? QStringLiteral("→") : SAY("→ (šipka vpravo)");
    else if (base == QLatin1String("Up"))
        shown = shortArrows ? QStringLiteral("↑") : SAY("↑ (šipka nahoru)");
    else if (base == QLatin1String("Down"))
        shown = shortArrows ? QStringLiteral("↓") : SAY("↓ (šipka dolů)");
    else if (base == QLatin1String("Space"))
        shown = SAY("mezerník");
    else if (base == QLatin1String("Return"))
        shown = QStringLiteral("Enter");
    else if (base == QLatin1String("Escape"))
        shown = QStringLiteral("Esc");
    else
        shown = QKeySequence::fromString(base, QKeySequence::PortableText).toString(QKeySequence::NativeText);
    // A name Qt can't read back is shown as it is kept, not as nothing.
    if (shown.isEmpty())
        shown = base;
    return modifiers + shown;
}
} // namespace

QString keyShown(const std::string& key) { return shownAs(key, false); }

play::KeysShown keysShown(const play::KeyMap& keys)
{
    const auto shown = [&keys](play::KeyAction a) { return shownAs(keys.key(a), true).toStdString(); };
    // Filled by position, so the order must match the fields of KeysShown.
    return {shown(play::KeyAction::WalkFront), shown(play::KeyAction::WalkRear), shown(play::KeyAction::Pause),
            shown(play::KeyAction::FastTime)};
}

QString guideProse(const QString& text, const play::KeyMap& keys)
{
    using play::KeyAction;
    const auto k = [&keys](KeyAction a) { return keyShown(keys.key(a)); };
    // One arg() call fills all the places in a single pass, so a % in a key's name is not taken
    // for a place. Qt hands the texts out by rising place number: a prose without %3 would shift
    // every later key, so it needs all ten.
    return text.arg(k(KeyAction::Duty), k(KeyAction::JudgeValid), k(KeyAction::JudgeInvalid), k(KeyAction::WalkFront),
                    k(KeyAction::WalkRear), k(KeyAction::NextWaiting), k(KeyAction::Sell), k(KeyAction::Pause),
                    k(KeyAction::Mute), k(KeyAction::FastTime));
}

QString guideKeys(const play::KeyMap& keys)
{
    QStringList lines;
    lines << SAY("KLÁVESY");
    lines << SAY("Klávesy, jak jsou právě nastaveny (změníte je v nastavení tlačítkem „Klávesy…“):");
    for (play::KeyAction a : play::kKeyActions) {
        QString key = keyShown(keys.key(a));
        // The key opens the line, so "mezerník" becomes "Mezerník"; key[0] needs a name that is
        // not empty.
        key[0] = key[0].toUpper();
        lines << SAY("%1: %2.").arg(key, forms::say("play::KeyMap", play::actionName(a)));
    }
    lines << SAY("Esc: vrátit jízdenku nebo psanou jízdenku, zavřít okno nebo hlášení.");
    lines << SAY("Tab a Shift+Tab: další a předchozí pole, také na psané jízdence; mezerník zvolí, "
                 "na čem pole stojí.");
    lines << SAY("Enter: zavřít hlášení.");
    return lines.join(QLatin1Char('\n'));
}

} // namespace keys
