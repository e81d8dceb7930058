/*
 * Builds the form on which a ticket is written out for a waiting passenger and keeps it in step
 * with the game's ticket selling. Input is written straight to the game, and changed_ is called
 * after it; refresh then goes the other way and sets the widgets from the game's state. The form
 * itself remembers little more than the seat it last showed. Refresh also decides what is on view:
 * nothing, the live form, or, while the walk's timer runs, a picture of the form in its place.
 */
#include "windows/sale/sale_view.h"

#include "windows/ticket/ticket_look.h"

#include <algorithm>

#include <QButtonGroup>
#include <QCheckBox>
#include <QCompleter>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "windows/forms/form_widgets.h"
#include "windows/forms/say_player_text.h"
#include "passengers/ticket_sale.h"
#include "play/game.h"
#include "play/spoken.h"
#include "windows/new_ride/station_completer.h"

TEXT_CONTEXT("walk::SaleView");

namespace walk {

using forms::say;

namespace {

// Sets the three foreground roles together, so that one helper serves labels, buttons and the
// frame, which draw with different roles.
void colour(QWidget* w, QColor c)
{
    QPalette pal = w->palette();
    pal.setColor(QPalette::WindowText, c);
    pal.setColor(QPalette::ButtonText, c);
    pal.setColor(QPalette::Text, c);
    w->setPalette(pal);
}

QLabel* heading(QWidget* parent, const char* name, const QString& text)
{
    QLabel* l = forms::label(parent, name, text, Qt::AlignLeft | Qt::AlignVCenter, ticketFont(11));
    colour(l, kTicketPrint);
    return l;
}

// Makes a radio button or a check box in the form's look; B needs a constructor that takes the
// caption, and setFocusPolicy from QWidget.
template <class B> B* choice(QWidget* parent, const char* name, const QString& text)
{
    auto* b = forms::make<B>(parent, name, text);
    b->setFont(ticketFont(12));
    // Tab goes from field to field, Space chooses; a click leaves the
    // keys with the game.
    b->setFocusPolicy(Qt::TabFocus);
    colour(b, Qt::black);
    return b;
}

// The layout is made without a parent; it gets its owner when it is added to the grid or to the
// column, so each row made here has to be added to one of them.
QHBoxLayout* row() { return new QHBoxLayout; }

// Widget names by the position of the fare category: the index here is the same one that
// categoryAt casts to FareCategory, so both orders have to agree.
const char* const kCategoryNames[] = {"ProdejObyčejná", "ProdejDítě", "ProdejŽák"};

} // namespace

SaleView::SaleView(QWidget* hra, play::Game& game, std::function<void()> changed)
    : game_(game),
      changed_(std::move(changed))
{
    form_ = forms::plainFrame(hra, "Prodej", kTicketCard);
    auto* frame = static_cast<QFrame*>(form_);
    frame->setFrameShape(QFrame::Box);
    colour(frame, kTicketPrint);
    auto* column = new QVBoxLayout(form_);
    // Only the bottom has a margin, so the title's band reaches the other three edges of the form;
    // the parts below it bring their own side margins of 120.
    column->setContentsMargins(0, 0, 0, forms::px(90));
    column->setSpacing(forms::px(60));

    QLabel* title = forms::label(form_, "ProdejNadpis", say("passengers::Kind", "Psaná jízdenka vydaná ve vlaku"),
                                 Qt::AlignRight | Qt::AlignVCenter, ticketFont(16));
    colour(title, Qt::white);
    forms::paintBackground(title, kTicketPrint);
    title->setContentsMargins(forms::px(120), forms::px(15), forms::px(60), forms::px(15));
    column->addWidget(title);

    // What the passenger says, in his words.
    request_ = forms::label(form_, "ProdejPožadavek", {}, Qt::AlignLeft | Qt::AlignVCenter, ticketFont(12, true));
    request_->setWordWrap(true);
    request_->setContentsMargins(forms::px(120), 0, forms::px(120), 0);
    colour(request_, Qt::black);
    column->addWidget(request_);

    auto* grid = new QGridLayout;
    grid->setContentsMargins(forms::px(120), 0, forms::px(120), 0);
    grid->setHorizontalSpacing(forms::px(120));
    grid->setVerticalSpacing(forms::px(45));
    column->addLayout(grid);
    int line = 0;
    // Puts a heading in column 0 and its values in column 1, then moves on to the next grid row;
    // the order of the calls is therefore the order of the rows on the form.
    auto addRow = [&](const char* name, const QString& caption, QLayout* values) {
        grid->addWidget(heading(form_, name, caption), line, 0);
        grid->addLayout(values, line, 1);
        ++line;
    };

    destination_ = forms::make<QLineEdit>(form_, "ProdejDo");
    destination_->setFont(ticketFont(12));
    // No station's name is longer.
    destination_->setMaxLength(30);
    stations_ = new routes::StationCompleter(destination_);
    auto* completer = stations_;
    destination_->setCompleter(completer);
    // textEdited comes only from the player's editing, not from setText, so refresh can write the
    // field without this handler sending the text back to the game.
    connect(destination_, &QLineEdit::textEdited, this, [this](const QString& t) {
        game_.selling().typeDestination(t.toStdString());
        changed_();
    });
    // A pick from the list reaches the field by setText, which emits no textEdited, so the pick
    // has to be passed to the game here.
    connect(completer, qOverload<const QString&>(&QCompleter::activated), this, [this](const QString& t) {
        game_.selling().typeDestination(t.toStdString());
        changed_();
    });
    auto* to = row();
    to->addWidget(destination_, 1);
    addRow("ProdejDoNadpis", SAY("Do"), to);

    // A row of options that exclude each other (not those of the other
    // rows), each named and captioned by its place; choosing one tells the
    // game.
    const auto options = [&](auto& buttons, auto nameOf, auto captionOf, auto choose) {
        // Radio buttons with one parent exclude each other by default, and all of these have form_
        // as theirs; a group for each row keeps a choice of class from clearing the choice of
        // persons.
        auto* group = new QButtonGroup(form_);
        auto* values = row();
        for (std::size_t i = 0; i < buttons.size(); ++i) {
            buttons[i] = choice<QRadioButton>(form_, nameOf(i).c_str(), captionOf(i));
            values->addWidget(buttons[i]);
            group->addButton(buttons[i]);
            // clicked, unlike toggled, is not emitted by setChecked, so refresh can mark a button
            // without choosing it anew. choose and i are captured by value because the handler
            // runs long after the loop and this lambda have ended.
            connect(buttons[i], &QRadioButton::clicked, this, [this, choose, i] {
                choose(i);
                changed_();
            });
        }
        values->addStretch();
        return values;
    };
    const auto number = [](std::size_t i) { return QString::number(i + 1); };
    // The buttons count from 0 and the game from 1: the third button, index 2, is captioned 3 and
    // calls choosePersons(3). The class row works the same way.
    addRow("ProdejOsobNadpis", SAY("Osob"),
           options(
               persons_, [](std::size_t i) { return "ProdejOsob" + std::to_string(i + 1); }, number,
               [this](std::size_t i) { game_.selling().choosePersons(static_cast<int>(i) + 1); }));
    // Here the index is the enumerator's value itself, with no shift by one, so the three
    // categories have to be numbered 0 to 2 in the order of the buttons.
    const auto categoryAt = [](std::size_t i) { return static_cast<passengers::FareCategory>(i); };
    // The caption lambda may capture by reference, since it runs only while the row is being
    // built; the choosing lambda is kept by the connection and so takes its own copy of
    // categoryAt.
    addRow("ProdejDruhNadpis", SAY("Jízdné"),
           options(
               categories_, [](std::size_t i) { return std::string(kCategoryNames[i]); },
               [&](std::size_t i) { return say("passengers::Printed", passengers::categoryName(categoryAt(i))); },
               [this, categoryAt](std::size_t i) { game_.selling().chooseCategory(categoryAt(i)); }));
    addRow("ProdejTřídaNadpis", SAY("Třída"),
           options(
               classes_, [](std::size_t i) { return "ProdejTřída" + std::to_string(i + 1); }, number,
               [this](std::size_t i) { game_.selling().chooseClass(static_cast<int>(i) + 1); }));

    auto* extra = row();
    surcharge_ = choice<QCheckBox>(form_, "ProdejPřirážka", SAY("přirážka 20 Kč"));
    extra->addWidget(surcharge_);
    extra->addStretch();
    connect(surcharge_, &QCheckBox::clicked, this, [this](bool on) {
        game_.selling().chooseSurcharge(on);
        changed_();
    });
    addRow("ProdejPřirážkaNadpis", SAY("Přirážka"), extra);

    auto* paid = row();
    price_ = forms::label(form_, "ProdejCena", {}, Qt::AlignLeft | Qt::AlignVCenter, ticketFont(20, true));
    colour(price_, Qt::black);
    paid->addWidget(price_);
    paid->addStretch();
    addRow("ProdejCenaNadpis", SAY("Cena"), paid);

    // Why "Prodat" sells nothing yet, above it.
    reason_ = forms::label(form_, "ProdejDůvod", {}, Qt::AlignLeft | Qt::AlignVCenter, ticketFont(11, true));
    reason_->setWordWrap(true);
    reason_->setContentsMargins(forms::px(120), 0, forms::px(120), 0);
    colour(reason_, QColor(160, 0, 0));
    column->addWidget(reason_);

    auto* buttons = row();
    buttons->setContentsMargins(forms::px(120), 0, forms::px(120), 0);
    sell_ = forms::make<QPushButton>(form_, "Prodat");
    // The button is made without a caption and gets it here, with Enter as the key until showKeys
    // is called with another.
    showKeys(QStringLiteral("Enter"));
    auto* back = forms::make<QPushButton>(form_, "ProdejVrátit", SAY("Vrátit (Esc)"));
    for (QPushButton* b : {sell_, back}) {
        b->setFont(forms::arial(forms::FontSize::Caption));
        b->setFocusPolicy(Qt::TabFocus);
        buttons->addWidget(b);
    }
    column->addLayout(buttons);
    connect(sell_, &QPushButton::clicked, this, [this] { sell(); });
    connect(back, &QPushButton::clicked, this, [this] { handBack(); });

    // A screen reader names each choice with its row.
    destination_->setAccessibleName(SAY("Do (cílová stanice)"));
    for (std::size_t i = 0; i < persons_.size(); ++i)
        persons_[i]->setAccessibleName(SAY("Osob: %1").arg(i + 1));
    for (QRadioButton* b : categories_)
        b->setAccessibleName(SAY("Jízdné: %1").arg(b->text()));
    for (std::size_t i = 0; i < classes_.size(); ++i)
        classes_[i]->setAccessibleName(SAY("Třída: %1").arg(i + 1));

    // Over the coach window, at the ticket's place; as large as it needs.
    form_->adjustSize();
    // The width is at least 5535 units and more if the contents ask for it; the 0 leaves the
    // height to the size hint.
    const QSize size = form_->sizeHint().expandedTo(QSize(forms::px(5535), 0));
    form_->setGeometry(forms::px(1260), forms::px(480), size.width(), size.height());
    form_->hide();
    // A child of hra and not of form_, because the picture has to stay visible while the form is
    // hidden.
    still_ = forms::make<QLabel>(hra, "ProdejObraz");
    still_->setTextFormat(Qt::PlainText);
    still_->hide();
}

void SaleView::showKeys(const QString& sell) { forms::showText(sell_, SAY("Prodat (%1)").arg(sell)); }

// Asks the game and not the widget: during a walk form_ is hidden behind its picture, yet the sale
// is still open.
bool SaleView::isOpen() const { return game_.selling().openSeat().has_value(); }

// True means that a form was open and sellTicket was called; the outcome of the sale itself is not
// part of the answer.
bool SaleView::sell()
{
    if (!isOpen())
        return false;
    game_.sellTicket();
    changed_();
    return true;
}

// Closes the sale in the game only; the widget is hidden by the next refresh, which finds no open
// seat.
bool SaleView::handBack()
{
    if (!isOpen())
        return false;
    game_.selling().close();
    changed_();
    return true;
}

void SaleView::refresh()
{
    const auto seat = game_.selling().openSeat();
    // An open seat is not enough: on any screen other than the ride's the form is put away, though
    // the sale stays open in the game.
    const bool open = seat.has_value() && game_.screen() == play::Screen::Riding;
    if (!open) {
        // Zero stands for no passenger shown, so the next opening loads the stations again, even
        // for the same seat.
        shownSeat_ = 0;
        still_->hide();
        // Its own flag, not whether it shows: once the ride is over the
        // coach is hidden with the form still "shown" on it.
        if (!form_->isHidden()) {
            destination_->clearFocus();
            form_->hide();
        }
        return;
    }
    // While the coach moves the form stands still as its picture, taken
    // below once the form was brought up to date; nothing on it can show.
    if (shownSeat_ == *seat && still_->isVisible() && game_.walk().timer().running())
        return;
    const passengers::TicketSelling& sale = game_.selling();
    if (shownSeat_ != *seat) {
        // A fresh blank for another passenger: his stations to choose from.
        shownSeat_ = *seat;
        stations_->setStations(sale.destinationNames());
    }
    const QString request = say(passengers::requestLine(sale.request(), game_.rideFacts()));
    const QString why = say(sale.whyNotSold());
    // The form is measured again only when one of the two texts has changed, as they are the ones
    // that wrap over a varying number of lines.
    if (request_->text() != request || reason_->text() != why) {
        forms::showText(request_, request);
        forms::showText(reason_, why);
        reason_->setVisible(!why.isEmpty());
        // A long request or reason takes another line: the form grows to
        // hold it, and shrinks back.
        const int height = form_->hasHeightForWidth() ? form_->heightForWidth(form_->width()) : -1;
        // The width stays and only the height follows the text. Where the layout has no height for
        // width, height is -1 and the minimum size hint decides.
        form_->resize(form_->width(), std::max(height, form_->minimumSizeHint().height()));
    }
    // Written only when it differs, because setText moves the cursor to the end, which would
    // disturb a player who is correcting the middle of a name.
    const QString typed = QString::fromStdString(sale.destinationText());
    if (destination_->text() != typed)
        destination_->setText(typed);
    const passengers::WrittenTicket& w = sale.written();
    // Back from the game's count to the index: 3 persons mark button 2. Nothing checks the range
    // here, so persons has to be 1 to 4 and the class 1 or 2; a 0 would wrap round to a huge
    // index.
    persons_[static_cast<std::size_t>(w.persons - 1)]->setChecked(true);
    categories_[static_cast<std::size_t>(w.category)]->setChecked(true);
    classes_[static_cast<std::size_t>(w.travelClass - 1)]->setChecked(true);
    surcharge_->setChecked(w.surcharge);
    // The price may be missing; then a dash is shown and the button to sell is disabled further
    // down.
    const auto price = sale.price();
    forms::showText(price_, price ? SAY("%1 Kč").arg(*price) : QStringLiteral("—"));
    price_->setAccessibleName(say(play::priceSpoken(price)));
    form_->setAccessibleName(SAY("Prodej jízdenky, místo %1").arg(*seat));
    form_->setAccessibleDescription(request);
    sell_->setAccessibleDescription(why);
    sell_->setEnabled(price.has_value());
    sell_->setToolTip(why);
    if (game_.walk().timer().running()) {
        // The picture is taken only now, after all the fields above are up to date, and put
        // exactly where the form stands. Later refreshes for the same seat return early while the
        // timer runs, so it is not drawn again at each step.
        still_->setPixmap(form_->grab());
        still_->setGeometry(form_->geometry());
        still_->show();
        still_->raise();
        form_->hide();
        return;
    }
    still_->hide();
    // Runs on opening and after each walk, when the form was hidden behind its picture. A form
    // already in view is left alone, so a refresh does not pull the focus from another field to
    // the destination.
    if (form_->isHidden()) {
        form_->show();
        form_->raise();
        destination_->setFocus();
    }
}

} // namespace walk
