#include "windows/ticket/ticket_view.h"

#include "windows/ticket/ticket_look.h"

#include "windows/forms/say_player_text.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <algorithm>
#include <vector>

#include "core/date.h"
#include "core/text.h"
#include "windows/forms/form_widgets.h"
#include "passengers/ticket.h"
#include "play/game.h"
#include "play/spoken.h"

TEXT_CONTEXT("walk::TicketView");

namespace walk {

using forms::say;

using forms::place;

namespace {

const QColor kPaper(224, 224, 224);
const QColor kFilledIn(96, 96, 96);
const QColor kTeal(0, 128, 128);

QLabel* printed(QWidget* card, const char* name, const QString& s, const QFont& font, QColor colour,
                Qt::Alignment align = Qt::AlignLeft | Qt::AlignTop)
{
    QLabel* l = forms::label(card, name, s, align, font); // plain text, as typed
    forms::paintText(l, colour);
    return l;
}

QLabel* heading(QWidget* card, const char* name, const QString& s)
{
    return printed(card, name, s, ticketFont(9), kTicketPrint);
}

void heading(QWidget* card, const char* name, const QString& s, int left, int top, int width)
{
    place(heading(card, name, s), left, top, width, 180);
}

constexpr int kHeadingHeight = 180;
constexpr int kValueHeight = 210; // room for the foot of a ý

// The booking office spaces out what it fills in, letter by letter.
std::string spaced(const std::string& text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (!out.empty() && (c & 0xC0) != 0x80)
            out += text[i] == ' ' ? "  " : " ";
        if (text[i] != ' ')
            out += text[i];
    }
    return out;
}

// A moment as the printer writes it: 01.06.26 6:00.
std::string printedMoment(core::Minute m)
{
    const core::Day day = m / core::kMinutesPerDay;
    const core::Minute inDay = m - day * core::kMinutesPerDay;
    const core::Date d = core::dateOf(day);
    return core::twoDigits(d.day) + "." + core::twoDigits(d.month) + "." + core::twoDigits(d.year % 100) + " "
        + std::to_string(inDay / 60) + ":" + core::twoDigits(inDay % 60);
}

QPushButton* button(QWidget* parent, const char* name, const QString& caption, int left)
{
    auto* b = forms::make<QPushButton>(parent, name, caption);
    b->setFont(forms::arial(forms::FontSize::Caption));
    b->setFocusPolicy(Qt::NoFocus);
    place(b, left, 3840, 1695, 420);
    return b;
}

} // namespace

QLabel* TicketView::value(const char* name)
{
    QLabel* l = printed(ticket_, name, {}, ticketFont(11), kFilledIn);
    values_[name] = l;
    return l;
}

QLabel* TicketView::value(const char* name, int left, int top, int width, int height)
{
    QLabel* l = value(name);
    place(l, left, top, width, height);
    return l;
}

void TicketView::show(const char* name, const std::string& text) { forms::showText(values_.at(name), text); }

std::string spacedToFit(const QLabel* field, const std::string& text)
{
    // Spaced out: "D ě č í n  h l . n ."
    const QFontMetrics metrics(field->font());
    auto fits = [&](const std::string& line) {
        return metrics.horizontalAdvance(QString::fromStdString(line)) < field->width();
    };
    const std::string wide = spaced(text);
    if (fits(wide))
        return wide;
    // A long name goes on as many lines as the field has, each spaced out as
    // every other field is, rather than printed smaller or plainly.
    const int room = field->height() / std::max(1, metrics.lineSpacing());
    std::vector<std::string> lines;
    std::string line;
    std::size_t from = 0;
    while (from <= text.size()) {
        const std::size_t space = std::min(text.find(' ', from), text.size());
        const std::string word = text.substr(from, space - from);
        from = space + 1;
        if (word.empty())
            continue;
        const std::string longer = line.empty() ? word : line + ' ' + word;
        if (line.empty() || fits(spaced(longer))) {
            line = longer;
        } else {
            lines.push_back(spaced(line));
            line = word;
        }
    }
    lines.push_back(spaced(line));
    const bool wrapped = static_cast<int>(lines.size()) <= room
        && std::all_of(lines.begin(), lines.end(), [&](const std::string& l) { return fits(l); });
    if (!wrapped)
        return text;
    std::string out;
    for (const std::string& l : lines)
        out += (out.empty() ? "" : "\n") + l;
    return out;
}

void TicketView::showSpaced(const char* name, const std::string& text)
{
    show(name, spacedToFit(values_.at(name), text));
    // A screen reader reads the words, not the letters one by one.
    values_.at(name)->setAccessibleName(QString::fromStdString(text));
}

TicketView::TicketView(QWidget* hra, play::Game& game, std::function<void()> changed)
    : game_(game),
      changed_(std::move(changed))
{
    ticket_ = forms::plainFrame(hra, "Jízdenka", kPaper);
    place(ticket_, 1260, 600, 6255, 4380);

    // The card and what the railway printed on it, back to front.
    place(new forms::Shape(ticket_, "Shape1", kTicketCard, kTicketPrint), 360, 0, 5535, 3735);
    QLabel* title = value("Label1", 360, 0, 5535, 310);
    title->setFont(ticketFont(18));
    title->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    forms::paintText(title, Qt::white);
    forms::paintBackground(title, kTicketPrint);
    title->setContentsMargins(0, 0, 4, 0);

    place(new forms::Shape(ticket_, "Shape2", Qt::transparent, kTicketPrint, false), 360, 300, 315, 195);
    place(printed(ticket_, "Label2", QStringLiteral("54"), ticketFont(9, true), kTicketPrint, Qt::AlignCenter), 360,
          300, 315, 195);
    QLabel* number = value("Label15", 720, 560, 1800, 225);
    number->setFont(ticketFont(13, true));
    forms::paintText(number, Qt::black);
    forms::Row(2640, 360)
        .add(heading(ticket_, "Label3", SAY("Výdejna")), kHeadingHeight, 60, 540)
        .add(value("Výdejna"), kValueHeight, 0, 2600);
    // Two lines high, for the long names of a few booking offices.
    const QRect office = forms::twipsGeometry(values_.at("Výdejna"));
    place(values_.at("Výdejna"), office.x(), office.y(), office.width(), 2 * kValueHeight);

    new forms::Line(ticket_, "Line1", 360, 820, 5880, 820);
    new forms::Line(ticket_, "Line2", 360, 1440, 5880, 1440);
    new forms::Line(ticket_, "Line3", 3000, 840, 3000, 1440);
    value("Jednoduchá", 480, 880, 2460, 540);
    // Persons, class and km side by side, each value after its heading.
    forms::Row(3060, 960)
        .add(heading(ticket_, "Label4", SAY("Osob")), kHeadingHeight, 45, 375)
        .add(value("Osob"), kValueHeight, 120, 300)
        .add(heading(ticket_, "Label5", SAY("Třída")), kHeadingHeight, 60, 345)
        .add(value("Třída"), kValueHeight, 60, 300)
        .add(heading(ticket_, "Label6", QStringLiteral("Km")), kHeadingHeight, 60, 300)
        .add(value("Vzdálenost"), kValueHeight, 0, 600);

    heading(ticket_, "Label7", SAY("Z"), 420, 1560, 375);
    heading(ticket_, "Label8", SAY("Do"), 420, 1800, 375);
    heading(ticket_, "Label9", SAY("Přes"), 420, 2040, 375);
    value("ZeStanice1", 840, 1560, 4995);
    value("DoStanice1", 840, 1800, 4995);
    value("PřesStanice", 840, 2040, 4995);

    new forms::Line(ticket_, "Line4", 360, 2520, 5880, 2520, kTeal);
    heading(ticket_, "Label10", SAY("Platnost"), 420, 2640, 600);
    value("Platnost", 600, 2880, 5250);

    // "Sleva 1 x 50 %": the persons and the discount written in between.
    QLabel* discount = value("Label14");
    discount->setAlignment(Qt::AlignRight | Qt::AlignTop);
    forms::Row footer(480, 3360);
    footer.add(heading(ticket_, "Label11", SAY("Sleva")), kHeadingHeight, 60)
        .add(value("Sleva1a"), kValueHeight, 45, 180)
        .add(heading(ticket_, "Label16", QStringLiteral("x")), kHeadingHeight, 0)
        .add(discount, kValueHeight, 45, 330)
        .add(heading(ticket_, "Label17", QStringLiteral("%")), kHeadingHeight, 180)
        .add(heading(ticket_, "Label18", SAY("Druh")), kHeadingHeight, 60)
        .skipTo(2280);
    footer.add(value("Druh"), kValueHeight, 0, 3900 - footer.left());
    // The price with its currency, as every price of the game reads ("58 Kč",
    // "58 CZK"); the field's own heading stays empty.
    heading(ticket_, "Label12", QString(), 4005, 3360, 255);
    QLabel* price = value("Cena1", 4005, 3240, 1815, 360);
    price->setFont(ticketFont(21, true));

    // The conductor's answer; the keys (P, N unless the player chose
    // others) and Esc do the same.
    QPushButton* valid = button(ticket_, "Platná", {}, 360);
    QPushButton* invalid = button(ticket_, "Neplatná", {}, 2280);
    valid_ = valid;
    invalid_ = invalid;
    showKeys(QStringLiteral("P"), QStringLiteral("N"));
    QPushButton* back = button(ticket_, "Vrátit", SAY("Vrátit (Esc)"), 4200);
    connect(valid, &QPushButton::clicked, this, [this] {
        game_.judgeTicket(true);
        changed_();
    });
    connect(invalid, &QPushButton::clicked, this, [this] {
        game_.judgeTicket(false);
        changed_();
    });
    connect(back, &QPushButton::clicked, this, [this] {
        game_.inspection().putBack();
        changed_();
    });

    // How the last judgement went, along the foot of the coach view.
    result_ = forms::label(hra, "Výsledek", {}, Qt::AlignLeft | Qt::AlignVCenter, forms::dialogFont());
    result_->setContentsMargins(6, 0, 6, 0);
    result_->setAutoFillBackground(true);
    place(result_, 240, 5055, 8775, 360);
    refresh();
}

void TicketView::showKeys(const QString& valid, const QString& invalid)
{
    forms::showText(valid_, SAY("Platná (%1)").arg(valid));
    forms::showText(invalid_, SAY("Neplatná (%1)").arg(invalid));
}

bool TicketView::isOpen() const { return game_.inspection().openSeat().has_value(); }

bool TicketView::judge(bool valid)
{
    if (!isOpen())
        return false;
    game_.judgeTicket(valid);
    changed_();
    return true;
}

bool TicketView::handBack()
{
    if (!isOpen())
        return false;
    game_.inspection().putBack();
    changed_();
    return true;
}

void TicketView::refresh()
{
    const auto seat = game_.inspection().openSeat();
    ticket_->setVisible(seat.has_value());
    const core::PlayerText& result = game_.inspection().desk().result();
    // Green or red says how it went, and so do the words: a right
    // judgement's line begins "Správně", a wrong one's "Chyba:".
    const bool right = game_.inspection().desk().resultRight();
    forms::showText(result_, forms::say(play::judgementLine(game_)));
    forms::paintBackground(result_, right ? QColor(208, 255, 208) : QColor(255, 216, 208));
    result_->setVisible(!result.empty() && game_.screen() == play::Screen::Riding);
    if (!seat)
        return;
    const passengers::Ticket& t = game_.seats().ticket(*seat);
    // Read aloud in the order a conductor checks a ticket.
    ticket_->setAccessibleName(SAY("Jízdenka cestujícího z místa %1").arg(*seat));
    ticket_->setAccessibleDescription(say(play::ticketSpoken(t)));
    show("Label1", t.carrier);
    show("Label15", t.number);
    // What is printed in words, in the player's language; station names
    // stay as they are.
    auto printedWord = [](const std::string& czech) { return say("passengers::Printed", czech).toStdString(); };
    showSpaced("Výdejna", printedWord(t.office));
    // Two lines high: the kind's words spaced out over both.
    showSpaced("Jednoduchá", printedWord(passengers::printedKind(t.kind)));
    show("Osob", std::to_string(t.persons));
    show("Třída", std::to_string(t.travelClass));
    show("Vzdálenost", t.km ? std::to_string(*t.km) : std::string());
    showSpaced("ZeStanice1", t.isPass() ? SAY("celá síť").toStdString() : t.from);
    showSpaced("DoStanice1", t.to);
    showSpaced("PřesStanice", t.via);
    auto validityPart = [](const char* words, core::Minute m) {
        return spaced(SAY(words).arg(QString::fromStdString(printedMoment(m))).toStdString());
    };
    show("Platnost",
         validityPart(PLAYER_TEXT_NOOP("od %1"), t.validFrom) + "    "
             + validityPart(PLAYER_TEXT_NOOP("do %1"), t.validTo) + "   " + spaced(SAY("hod.").toStdString()));
    values_.at("Platnost")
        ->setAccessibleName(SAY("od %1").arg(QString::fromStdString(printedMoment(t.validFrom))) + ' '
                            + SAY("do %1").arg(QString::fromStdString(printedMoment(t.validTo))));
    show("Sleva1a", std::to_string(t.persons));
    show("Label14", std::to_string(t.discount));
    showSpaced("Druh", printedWord(t.category));
    show("Cena1", SAY("%1 Kč").arg(t.price).toStdString());
}

} // namespace walk
