/*
 * Shows the passenger machinery as a window of edit boxes and lets the player change it while it
 * runs. The constructor gives addBox a pair of functions per box, one reading a value from Timers
 * and one writing it back. Typing goes through the write function and then calls changed_; refresh
 * goes the other way, copying current values into the boxes and showing or hiding the window. Both
 * directions first check that the game has a Timers object.
 */
#include "passengers/timers_window.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>

#include "assets/art.h"
#include "core/text.h"
#include "forms/form_widgets.h"
#include "play/game.h"

namespace passengers {

using forms::place;

namespace {
// What each kind of box accepts as typed; only whole values take effect.
const QString kCount = QStringLiteral("\\d{0,3}");
// Lets through up to 99; the pointer setter refuses what lies above 72.
const QString kPointer = QStringLiteral("\\d{0,2}");
// An empty pattern makes addBox leave out the validator.
const QString kAnything;

// Text that is no number, such as an emptied box, becomes -1, which the setters below refuse, so
// the old value stays.
int number(const std::string& text) { return static_cast<int>(core::toNumber(text).value_or(-1)); }
} // namespace

TimersWindow::TimersWindow(play::Game& game, std::function<void()> changed)
    : QWidget(nullptr), game_(game), changed_(std::move(changed))
{
    setObjectName(QStringLiteral("Timers"));
    setWindowTitle(QStringLiteral("Timers"));
    setWindowIcon(art::windowIcon());
    setFixedSize(forms::px(9735), forms::px(9135));
    setFont(forms::dialogFont());
    forms::paintBackground(this, QColor(192, 192, 192));

    const int xs[] = {120, 1800, 3480, 5160};
    const char kinds[] = {'a', 'b', 'z'};
    for (int row = 0; row < 3; ++row) {
        for (int c = 1; c <= 4; ++c) {
            const std::string name = "C" + std::to_string(c) + kinds[row];
            auto* picture = forms::make<QLabel>(this, name.c_str());
            art::show(picture, QString::fromStdString(name));
            place(picture, xs[c - 1], 120 + 1080 * row, 1560, 990);
        }
    }

    // Asks the game at each call instead of keeping the pointer, because the machinery can end and
    // be created anew while this window object lives.
    auto timers = [this] { return game_.timers(); };
    auto count = [timers](int Timers::*field) {
        return [timers, field] { return std::to_string(timers()->*field); };
    };
    // The phase countdowns take 1 as their lowest value: they are lowered first and then compared
    // with 0, so a typed 0 would go to -1 and miss the end of the phase. The rotation counts
    // further down may be 0, which stageTick handles.
    auto setCount = [timers](int Timers::*field, int lo) {
        return [timers, field, lo](const std::string& t) {
            if (const int n = number(t); n >= lo)
                timers()->*field = n;
        };
    };
    addBox("Výstup", 120, 3480, 855, kCount, count(&Timers::vystup), setCount(&Timers::vystup, 1));
    addBox("Nástup", 1080, 3480, 855, kCount, count(&Timers::nastup), setCount(&Timers::nastup, 1));
    addBox("Pocet", 2160, 3480, 855, kCount, count(&Timers::pocet), setCount(&Timers::pocet, 1));
    auto setPointer = [timers](int Timers::*field) {
        return [timers, field](const std::string& t) {
            if (const int n = number(t); n >= 0 && n <= 72)
                timers()->*field = n;
        };
    };
    addBox("VýstupNumber", 120, 3840, 855, kPointer, count(&Timers::vystupNumber), setPointer(&Timers::vystupNumber));
    addBox("NástupNumber", 1080, 3840, 855, kPointer, count(&Timers::nastupNumber), setPointer(&Timers::nastupNumber));
    QStringList codes;
    for (const char* code : stageCodes())
        codes << QString::fromLatin1(code);
    addBox("Druh", 2160, 3840, 855, QStringLiteral("[A-Za-z]{0,3}\\d?"), [timers] { return timers()->druh(); },
           [timers](const std::string& t) {
               // A half-typed code gives a negative index and leaves the running stage alone.
               if (const int i = stageIndex(t); i >= 0)
                   timers()->setStage(i);
           });

    for (int i = 0; i < kStages; ++i) {
        const auto stage = static_cast<std::size_t>(i);
        // One row per kind, its two stages side by side: index 5 lands at left 7800, top 120 + 360
        // * 2 = 840.
        addBox(stageCodes()[stage], i % 2 ? 7800 : 7080, 120 + 360 * (i / 2), 615, kCount,
               [timers, stage] { return std::to_string(timers()->counts[stage]); },
               [timers, stage](const std::string& t) {
                   if (const int n = number(t); n >= 0)
                       timers()->counts[stage] = n;
               });
    }

    // The seat boxes, four to a column in seat order.
    const int columnX[] = {120, 720, 1440, 2040, 2760, 3360, 4080, 4680, 5400, 6000};
    for (int n = 1; n <= kSeats; ++n) {
        const bool front = n <= 32;
        // Each group of seats numbers its columns from the left again. Seat 32 has index 31,
        // column 7, last row of the front group; seat 33 has index 0 and opens the rear group at
        // top 7560.
        const int index = front ? n - 1 : n - 33;
        const int top = (front ? std::array<int, 4>{5880, 6240, 6720, 7080}
                               : std::array<int, 4>{7560, 7920, 8400, 8760})[static_cast<std::size_t>(index % 4)];
        const auto seat = static_cast<std::size_t>(n - 1);
        const std::string name = "Text" + std::to_string(n);
        addBox(name.c_str(), columnX[index / 4], top, 495, kAnything, [timers, seat] { return timers()->seatTexts[seat]; },
               [timers, seat](const std::string& t) { timers()->seatTexts[seat] = t; });
    }
}

QLineEdit* TimersWindow::addBox(const char* name, int left, int top, int width, const QString& pattern,
                                std::function<std::string()> read, std::function<void(const std::string&)> write)
{
    auto* edit = forms::make<QLineEdit>(this, name);
    edit->setFont(forms::dialogFont());
    place(edit, left, top, width, 285);
    if (!pattern.isEmpty())
        edit->setValidator(new QRegularExpressionValidator(QRegularExpression(pattern), edit));
    // The position this box is about to take. The handler keeps the index and not a reference,
    // since boxes_ may move its elements as it grows.
    const std::size_t index = boxes_.size();
    // textEdited reports the player's typing but not setText, so refresh cannot write values back
    // into the machinery.
    connect(edit, &QLineEdit::textEdited, this, [this, write, index](const QString& t) {
        boxes_[index].typedInto = true;
        if (game_.timers())
            write(t.toStdString());
        changed_();
    });
    boxes_.push_back({edit, std::move(read), false});
    return edit;
}

void TimersWindow::refresh()
{
    const bool shown = game_.timers() && game_.timersWindowShown();
    if (game_.timers()) {
        for (Box& box : boxes_) {
            // A box the player is typing into keeps what they type; one that
            // merely has the focus follows the machinery like the others.
            if (!box.edit->hasFocus() || !isActiveWindow())
                box.typedInto = false;
            // Without this, a tick would overwrite a half-typed number. The mark is cleared above
            // once the box loses the focus or the window is no longer active.
            if (box.typedInto)
                continue;
            const QString text = QString::fromStdString(box.read());
            // Setting equal text again would still move the cursor and drop a selection.
            if (box.edit->text() != text)
                box.edit->setText(text);
        }
    }
    if (shown != isVisible())
        setVisible(shown);
}

void TimersWindow::closeEvent(QCloseEvent* e)
{
    e->accept();
    // The game is told before changed_ runs, so that whatever it updates already finds the window
    // closed.
    game_.closeTimersWindow();
    changed_();
}

} // namespace passengers
