#include "prototype/ticket.h"

#include "windows/forms/say.h"

#include <QFrame>
#include <QLabel>

#include "assets/art.h"
#include "windows/forms/form_widgets.h"

TEXT_CONTEXT("proto::Ticket");

namespace proto {

using forms::place;

namespace {

const QColor kPaper(224, 224, 224);
const QColor kCard(192, 255, 255);
const QColor kPrint(0, 0, 128); // headings, border, title bar
const QColor kFilledIn(128, 128, 128);
const QColor kTeal(0, 128, 128);

// Fully hinted, so the widths of the spaces that space out the printed
// texts come out in whole pixels, as on the desktop the card was drawn on.
QFont ticketFont(int pixels, bool bold = false)
{
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(pixels);
    f.setBold(bold);
    f.setHintingPreference(QFont::PreferFullHinting);
    return f;
}

QLabel* text(QWidget* card, const char* name, const QString& s, const QFont& font, QColor colour,
             Qt::Alignment align = Qt::AlignLeft | Qt::AlignTop)
{
    // Plain text (as forms::label makes every label) keeps every space of
    // the spaced-out values.
    QLabel* l = forms::label(card, name, s, align, font);
    forms::paintText(l, colour);
    return l;
}

// A printed heading: dark blue, 6.75 point.
void heading(QWidget* card, const char* name, const QString& s, int left, int top, int width)
{
    place(text(card, name, s, ticketFont(9), kPrint), left, top, width, 180);
}

// A value filled in by the booking office: grey, 8.25 point.
QLabel* value(QWidget* card, const char* name, const QString& s, int left, int top, int width, int height = 195)
{
    QLabel* l = text(card, name, s, ticketFont(11), kFilledIn);
    place(l, left, top, width, height);
    return l;
}

void buildTitle(QWidget* card)
{
    place(new forms::Shape(card, "Shape1", kCard, kPrint), 360, 0, 5535, 3735);
    // The operator is our own invention.
    QLabel* title =
        text(card, "Label1", QStringLiteral("KSŽ"), ticketFont(18), Qt::white, Qt::AlignRight | Qt::AlignVCenter);
    forms::paintBackground(title, kPrint);
    title->setContentsMargins(0, 0, 4, 0);
    place(title, 360, 0, 5535, 310);
}

void buildTopRow(QWidget* card)
{
    place(new forms::Shape(card, "Shape2", Qt::transparent, kPrint, false), 360, 300, 315, 195);
    place(text(card, "Label2", QStringLiteral("54"), ticketFont(9, true), kPrint, Qt::AlignCenter), 360, 300, 315, 195);
    value(card, "Label16", QStringLiteral("* 0 1 7 9 - 9 4 5"), 720, 460, 1200);
    place(text(card, "Label15", QStringLiteral("FH  267062"), ticketFont(13, true), Qt::black), 720, 600, 1200, 225);
    heading(card, "Label3", SAY("Výdejna"), 2640, 360, 600);
    value(card, "Výdejna", QStringLiteral("D ě č í n   h l . n ."), 3240, 360, 1560);
    heading(card, "Label13", QStringLiteral("P52"), 5520, 360, 375);
}

// The printed words in the player's language, as on the game's ticket;
// the station names stay as they are.
void buildKind(QWidget* card)
{
    new forms::Line(card, "Line1", 360, 820, 5880, 820);
    new forms::Line(card, "Line2", 360, 1440, 5880, 1440);
    new forms::Line(card, "Line3", 3000, 840, 3000, 1440);
    // Two lines high: each spaced-out word on a line of its own.
    QLabel* kind = value(card, "Jednoduchá", SAY("Z á k a z n i c k á  j e d n o d u c h á"), 600, 900, 1320, 390);
    kind->setWordWrap(true);
    heading(card, "Label4", SAY("Osob"), 3060, 960, 420);
    value(card, "Osob", QStringLiteral("1"), 3480, 960, 240);
    heading(card, "Label5", SAY("Třída"), 3960, 960, 360);
    value(card, "Třída", QStringLiteral("2"), 4320, 960, 240);
    heading(card, "Label6", QStringLiteral("Km"), 4680, 960, 300);
    value(card, "Vzdálenost", QStringLiteral("38"), 5040, 960, 360);
}

void buildRoute(QWidget* card)
{
    heading(card, "Label7", SAY("Z"), 420, 1560, 375);
    heading(card, "Label8", SAY("Do"), 420, 1800, 375);
    heading(card, "Label9", SAY("Přes"), 420, 2040, 375);
    value(card, "ZeStanice1", QStringLiteral("D ě č í n   h l . n ."), 840, 1560, 4935);
    value(card, "DoStanice1", QStringLiteral("B e n e š o v   n . P l ."), 840, 1800, 4935);
    value(card, "PřesStanice", QStringLiteral("D ě č í n   v ý c h o d"), 840, 2040, 4935);
}

void buildValidity(QWidget* card)
{
    new forms::Line(card, "Line4", 360, 2520, 5880, 2520, kTeal);
    heading(card, "Label10", SAY("Platnost"), 420, 2640, 600);
    value(card, "Platnost", SAY("o d    0 3 . 0 7 . 0 1    d o    0 4 . 0 7 . 0 1    0 6 : 0 0   h o d ."), 1080, 2760,
          4680);
}

void buildPrice(QWidget* card)
{
    // The heading leaves gaps for the values written into it.
    heading(card, "Label11", SAY("Sleva       x        %   Druh"), 480, 3360, 1710);
    value(card, "Sleva1a", QStringLiteral("1"), 840, 3360, 180);
    value(card, "Label14", QStringLiteral("50"), 1320, 3360, 240);
    value(card, "Druh", SAY("D í t ě"), 2280, 3360, 600);
    heading(card, "Label12", SAY("Kč"), 4005, 3360, 300);
    place(text(card, "Cena1", SAY("13,-"), ticketFont(21, true), kFilledIn), 4320, 3240, 720, 360);
}

} // namespace

QWidget* buildTicket(QWidget* window)
{
    QFrame* ticket = forms::plainFrame(window, "Jízdenka", kPaper);
    place(ticket, 1440, 1560, 6255, 3735);
    ticket->setCursor(art::blankPointer());
    // Back to front: the card, then everything printed on it.
    buildTitle(ticket);
    buildTopRow(ticket);
    buildKind(ticket);
    buildRoute(ticket);
    buildValidity(ticket);
    buildPrice(ticket);
    return ticket;
}

} // namespace proto
