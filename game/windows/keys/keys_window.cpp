/*
 * Shows every action beside a button with its key, and lets the player give it another. A click
 * goes to wait(), which notes the action in waiting_; the next press on that button is caught by
 * eventFilter() and handed to take(), which asks the map to assign it. The map holds the keys, and
 * refresh() redraws all buttons from it and from waiting_, so it must follow each change of
 * either. KeysPanel is the way in: its button makes the window at the first opening and shows the
 * same one later.
 */
#include "windows/keys/keys_window.h"

#include "windows/forms/say.h"
#include "windows/forms/say_player_text.h"

#include <QGridLayout>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <string_view>

#include "assets/art.h"
#include "windows/forms/form_widgets.h"
#include "windows/forms/window_place.h"
#include "windows/keys/key_names.h"

TEXT_CONTEXT("keys::KeysWindow");

namespace keys {

using forms::make;
using play::KeyAction;

namespace {

const QColor kGrey(192, 192, 192);

// Each action's button by a name that says what it is for.
const char* buttonName(KeyAction a)
{
    // Each name must begin with "Klávesa", as the constructor cuts that off to name the label
    // beside the button.
    switch (a) {
        case KeyAction::WalkFront: return "KlávesaKČelu";
        case KeyAction::WalkRear: return "KlávesaKKonci";
        case KeyAction::NextWaiting: return "KlávesaKČekajícímu";
        case KeyAction::OpenPassenger: return "KlávesaOtevřít";
        case KeyAction::JudgeValid: return "KlávesaPlatná";
        case KeyAction::JudgeInvalid: return "KlávesaNeplatná";
        case KeyAction::Sell: return "KlávesaProdat";
        case KeyAction::Duty: return "KlávesaPovinnost";
        case KeyAction::FastTime: return "KlávesaZrychlit";
        case KeyAction::Pause: return "KlávesaPauza";
        case KeyAction::EndRide: return "KlávesaSkončit";
        case KeyAction::Settings: return "KlávesaNastavení";
        case KeyAction::Journal: return "KlávesaDeník";
        case KeyAction::Guide: return "KlávesaNávod";
        case KeyAction::Mute: return "KlávesaZvuk";
    }
    // The constructor's substr() throws on a text shorter than the prefix it cuts, so every action
    // in kKeyActions needs a case above.
    return "";
}

QString actionShown(KeyAction a) { return forms::say("play::KeyMap", play::actionName(a)); }

// Used to index buttons_, so each action's value must be below kKeyActions.size().
std::size_t index(KeyAction a) { return static_cast<std::size_t>(a); }

} // namespace

// The map and the main window are held by reference and must outlive this window. The changed
// function is called without a check, so it must not be empty.
KeysWindow::KeysWindow(play::KeyMap& keys, QWidget& mainWindow, std::function<void()> changed)
    : QWidget(nullptr),
      keys_(keys),
      mainWindow_(mainWindow),
      changed_(std::move(changed))
{
    forms::ownWindow(this, "KlávesyOkno", SAY("Klávesy"), Qt::Window, art::windowIcon());
    forms::paintBackground(this, kGrey);
    setFont(forms::dialogFont());

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(forms::px(240), forms::px(180), forms::px(240), forms::px(180));
    column->setSpacing(forms::px(120));
    auto* intro = forms::label(this, "KlávesyÚvod",
                               SAY("Klikněte na klávesu akce (nebo na ni přejděte Tabem a stiskněte mezerník) "
                                   "a stiskněte novou klávesu. Esc nechá klávesu, jak byla."),
                               Qt::AlignLeft | Qt::AlignVCenter, forms::dialogFont());
    intro->setWordWrap(true);
    // Two lines, with room for the letters' feet.
    const int twoLines = 2 * QFontMetrics(intro->font()).lineSpacing() + forms::px(90);
    intro->setMinimumHeight(twoLines);
    column->addWidget(intro);

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(forms::px(240));
    grid->setVerticalSpacing(forms::px(45));
    int row = 0;
    for (KeyAction a : play::kKeyActions) {
        // "NázevKČelu" beside "KlávesaKČelu".
        const std::string name = "Název" + std::string(buttonName(a)).substr(std::string_view("Klávesa").size());
        QLabel* what =
            forms::label(this, name.c_str(), actionShown(a), Qt::AlignLeft | Qt::AlignVCenter, forms::dialogFont());
        auto* button = make<QPushButton>(this, buttonName(a));
        button->setFont(forms::dialogFont());
        button->setMinimumWidth(forms::px(1800));
        // The filter sees a press before the button does, so while it waits even Space or Tab can
        // become the new key instead of clicking or moving the focus.
        button->installEventFilter(this);
        // It shows a key's name, no word of the player's language.
        button->setProperty("showsKey", true);
        what->setBuddy(button);
        connect(button, &QPushButton::clicked, this, [this, a] { wait(a); });
        // refresh() uses every entry without a check, so all must be set before its first call at
        // the end of the constructor.
        buttons_[index(a)] = button;
        grid->addWidget(what, row, 0);
        grid->addWidget(button, row, 1);
        ++row;
    }
    grid->setColumnStretch(0, 1);
    column->addLayout(grid);

    // What became of the last key pressed: taken, or why not.
    line_ = forms::label(this, "KlávesyŘádek", {}, Qt::AlignLeft | Qt::AlignVCenter, forms::dialogFont());
    line_->setWordWrap(true);
    // The room is kept even while the line is empty, so a message of one or two lines does not
    // push the buttons about.
    line_->setMinimumHeight(twoLines);
    column->addWidget(line_);

    auto* buttons = new QHBoxLayout;
    auto* defaults = make<QPushButton>(this, "VýchozíKlávesy", SAY("Výchozí klávesy"));
    auto* close = make<QPushButton>(this, "KlávesyZavřít", SAY("Zavřít"));
    for (QPushButton* b : {defaults, close})
        b->setFont(forms::dialogFont());
    buttons->addWidget(defaults);
    buttons->addStretch();
    buttons->addWidget(close);
    column->addLayout(buttons);
    connect(defaults, &QPushButton::clicked, this, [this] {
        // Ends a wait still open; otherwise refresh() would leave that button asking for a key.
        waiting_.reset();
        keys_.restoreDefaults();
        forms::showText(line_, SAY("Všechny akce mají opět své výchozí klávesy."));
        refresh();
        changed_();
    });
    connect(close, &QPushButton::clicked, this, [this] { this->close(); });
    refresh();
}

void KeysWindow::showOver()
{
    // The window may have been closed while it waited; it opens again with no wait and no old
    // message.
    waiting_.reset();
    forms::showText(line_, QString());
    refresh();
    forms::showOver(*this, mainWindow_);
}

void KeysWindow::refresh()
{
    for (KeyAction a : play::kKeyActions) {
        QPushButton* b = buttons_[index(a)];
        const QString key = keyShown(keys_.key(a));
        // An empty waiting_ equals no action, so outside a wait every button shows its key.
        forms::showText(b, waiting_ == a ? SAY("Stiskněte klávesu…") : key);
        b->setAccessibleName(actionShown(a));
        b->setAccessibleDescription(SAY("Klávesa %1. Stiskněte tlačítko a potom novou klávesu.").arg(key));
    }
}

// There is one waiting_, so a click on a second action moves the wait there, and refresh() gives
// the first button its key back.
void KeysWindow::wait(KeyAction a)
{
    waiting_ = a;
    forms::showText(line_, SAY("Stiskněte novou klávesu pro „%1“ (Esc: nechat, jak je).").arg(actionShown(a)));
    // Presses go to the widget with the focus, and a click does not focus a button on every
    // platform; without this the filter might never see the key.
    buttons_[index(a)]->setFocus(Qt::OtherFocusReason);
    refresh();
}

void KeysWindow::take(KeyAction a, const std::string& key)
{
    // The wait ends whether the key is taken or not; after a refusal the player clicks again to
    // try another.
    waiting_.reset();
    const play::KeyRefusal refusal = keys_.assign(a, key);
    if (refusal == play::KeyRefusal::None) {
        // Read back from the map, so the line names the key as it is now kept.
        forms::showText(line_, SAY("„%1“: klávesa %2.").arg(actionShown(a), keyShown(keys_.key(a))));
        refresh();
        changed_();
        return;
    }
    // The message gets the key as the player reads it, while holder() needs the map's own form.
    // The map was not changed, so changed_() is not called.
    forms::showText(line_, forms::say(keys_.refusalText(refusal, keyShown(key).toStdString(), keys_.holder(key))));
    refresh();
}

bool KeysWindow::eventFilter(QObject* watched, QEvent* event)
{
    // waiting_ is tested before it is read. Whatever is let through here acts as usual: Space
    // clicks the button, and Esc reaches keyPressEvent() and closes the window.
    if (event->type() != QEvent::KeyPress || !waiting_ || watched != buttons_[index(*waiting_)])
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    // Only Esc without modifiers cancels; with Shift, say, it is offered to the map like other
    // keys.
    if (key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier) {
        // Copied before the reset, since the message still needs the action.
        const KeyAction a = *waiting_;
        waiting_.reset();
        forms::showText(line_, SAY("„%1“ má dál klávesu %2.").arg(actionShown(a), keyShown(keys_.key(a))));
        refresh();
        return true;
    }
    // For Ctrl+K the press of Ctrl gives an empty text and is swallowed, then K gives "Ctrl+K".
    const std::string pressed = pressedKey(*key);
    if (pressed.empty())
        return true; // a modifier alone: the key comes with it
    take(*waiting_, pressed);
    return true;
}

void KeysWindow::keyPressEvent(QKeyEvent* e)
{
    // An Esc that cancels a wait was already consumed by the filter, so it does not close the
    // window as well.
    if (e->key() == Qt::Key_Escape)
        close();
    else
        QWidget::keyPressEvent(e);
}

KeysPanel::KeysPanel(play::KeyMap& keys, QWidget& mainWindow, std::function<void()> changed)
    : keys_(keys),
      mainWindow_(mainWindow),
      changed_(std::move(changed))
{
    // Made without a parent, for the screen that takes panel() to adopt.
    frame_ = forms::plainFrame(nullptr, "KlávesyPanel", kGrey);
    auto* row = new QHBoxLayout(frame_);
    row->setContentsMargins(0, 0, 0, 0);
    auto* change = make<QPushButton>(frame_, "Klávesy", SAY("Klávesy…"));
    change->setFont(forms::dialogFont());
    change->setToolTip(SAY("Každé akci jízdy můžete dát vlastní klávesu."));
    row->addWidget(change);
    row->addStretch();
    // The click runs on this panel object, so it must live as long as the button can be clicked.
    QObject::connect(change, &QPushButton::clicked, frame_, [this] { open(); });
}

// Deletes the keys window through window_; the frame is a plain pointer and is left alone.
KeysPanel::~KeysPanel() = default;

QWidget* KeysPanel::panel() const { return frame_; }

void KeysPanel::open()
{
    // Until the first opening window() gives null; later openings reuse the window, and showOver()
    // clears what the last one left.
    if (!window_)
        window_ = std::make_unique<KeysWindow>(keys_, mainWindow_, changed_);
    window_->showOver();
}

} // namespace keys
