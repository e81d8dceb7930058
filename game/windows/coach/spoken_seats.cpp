/*
 * Gives a screen reader a list of 73 items in place of the painted strip: item 0 for the
 * conductor, 1 to 72 for the seats. speakSeats files a Coach under the strip's pointer; when Qt
 * asks for the strip's interface, coachInterface finds that entry and builds a CoachAccessible,
 * which makes its SeatItems on demand. The items store no words but ask the game at each query.
 * seatsChanged compares those words with the ones kept in Coach::said and reports the differences,
 * so it has to run after the game has changed.
 */
#include "windows/coach/spoken_seats.h"

#include "windows/forms/say_player_text.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QHash>
#include <QWidget>
#include <QWindow>
#include <array>

#include "passengers/seat.h"
#include "play/game.h"
#include "play/spoken.h"
#include "walk/seat_reach.h"
#include "windows/forms/form_widgets.h"

TEXT_CONTEXT("walk::SpokenSeats");

namespace walk {

namespace {

// Shared by the strip's list, its items and seatsChanged. The list and the items hold references
// to it, so it stays in coaches() until the strip is destroyed.
struct Coach {
    QWidget* strip;
    play::Game& game;
    std::function<void()> changed;
    // The words each item was last announced with.
    std::array<QString, passengers::kSeats + 1> said {};
};

// The coaches made accessible, by their strip.
QHash<QObject*, Coach*>& coaches()
{
    // Allocated once and never deleted, so a strip destroyed late in the program's end still finds
    // the map when it removes its entry.
    static QHash<QObject*, Coach*> all;
    return all;
}

// Item 0 is the conductor, items 1 .. 72 the seats.
class SeatItem : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    SeatItem(QAccessibleInterface* coachView, Coach& coach, int item)
        : coachView_(coachView),
          coach_(coach),
          item_(item)
    { }

    bool isValid() const override { return coachView_->isValid(); }
    // No QObject stands behind an item, so Qt can't free it along with one; the CoachAccessible
    // that registered it does so.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return coachView_->window(); }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override { return coachView_; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    void setText(QAccessible::Text, const QString&) override { }
    QAccessible::Role role() const override { return item_ ? QAccessible::ListItem : QAccessible::StaticText; }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return forms::say(item_ ? play::seatSpoken(coach_.game, item_) : play::conductorSpoken(coach_.game));
        if (t == QAccessible::Description)
            return item_ ? forms::say(play::seatPressSpoken(coach_.game, item_))
                         : SAY("Akce přejde k nejbližšímu cestujícímu, který čeká.");
        return {};
    }

    QRect rect() const override
    {
        const QWidget* strip = coach_.strip;
        if (!item_)
            return coachView_->rect();
        // Seat places are twips within the strip. They are mapped to the screen at each query, so
        // the answer follows the strip as it slides.
        const QPoint at = strip->mapToGlobal(QPoint(forms::px(seatLeft(item_)), forms::px(seatTop(item_))));
        return {at, QSize(forms::px(kSeatWidth), forms::px(kSeatHeight))};
    }

    QAccessible::State state() const override
    {
        QAccessible::State s;
        s.invisible = !coach_.strip->isVisible();
        // A seat the coach view does not show is off the screen.
        s.offscreen = s.invisible || (item_ && !play::seatInReach(coach_.game, item_));
        return s;
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        // The cast must come before the pointer turns into void*: the action base is the second
        // one, at another address than the object's start, and Qt reads the result as that base.
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
    }

    QStringList actionNames() const override
    {
        if (!item_)
            return {walkAction()};
        const passengers::Seats& seats = coach_.game.seats();
        if (seats.taken(item_) && (seats.holdsOutTicket(item_) || seats.wantsTicket(item_)))
            return {pressAction()};
        return {};
    }

    QString localizedActionName(const QString& action) const override
    {
        if (action == walkAction())
            return SAY("Jít k čekajícímu");
        return QAccessibleActionInterface::localizedActionName(action);
    }

    QString localizedActionDescription(const QString& action) const override
    {
        if (action == walkAction())
            return SAY("Jít k nejbližšímu cestujícímu, který čeká");
        return forms::say(play::seatPressSpoken(coach_.game, item_));
    }

    void doAction(const QString& action) override
    {
        // Takes the same path as a mouse click in CoachView: inspect, then changed(). Out of play,
        // or given an action that isn't this item's, it returns without calling changed().
        if (!coach_.game.playable())
            return;
        if (!item_ && action == walkAction())
            coach_.game.walkToNearestWaiting();
        else if (item_ && action == pressAction())
            coach_.game.inspect(item_);
        else
            return;
        coach_.changed();
    }

    QStringList keyBindingsForAction(const QString&) const override { return {}; }

    static QString walkAction() { return QStringLiteral("walkToWaiting"); }

private:
    QAccessibleInterface* coachView_;
    Coach& coach_;
    int item_;
};

class CoachAccessible : public QAccessibleWidget {
public:
    CoachAccessible(QWidget* strip, Coach& coach) : QAccessibleWidget(strip, QAccessible::List), coach_(coach) { }
    ~CoachAccessible() override
    {
        // Qt holds the registered items under their ids, so they are deleted by id; 0 marks an
        // item that was never asked for.
        for (QAccessible::Id id : ids_)
            if (id)
                QAccessible::deleteAccessibleInterface(id);
    }

    int childCount() const override { return passengers::kSeats + 1; }
    QAccessibleInterface* child(int index) const override
    {
        if (index < 0 || index > passengers::kSeats)
            return nullptr;
        // The first query for an index registers its item, later ones look it up by id, so a seat
        // keeps one interface. Seat 72 uses ids_[72], hence the 73 entries; they are mutable
        // because child() is const.
        auto& id = ids_[static_cast<std::size_t>(index)];
        if (!id)
            id = QAccessible::registerAccessibleInterface(
                new SeatItem(const_cast<CoachAccessible*>(this), coach_, index));
        return QAccessible::accessibleInterface(id);
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        for (int i = 0; i <= passengers::kSeats; ++i)
            if (ids_[static_cast<std::size_t>(i)]
                && QAccessible::accessibleInterface(ids_[static_cast<std::size_t>(i)]) == child)
                return i;
        return -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override
    {
        // Starts at 1: the conductor's item reports the whole strip's rectangle and would claim a
        // point before its seat could.
        for (int i = 1; i <= passengers::kSeats; ++i)
            if (child(i)->rect().contains(x, y))
                return child(i);
        return nullptr;
    }
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return SAY("Vůz");
        if (t == QAccessible::Description)
            return forms::say(play::conductorSpoken(coach_.game));
        return QAccessibleWidget::text(t);
    }

private:
    Coach& coach_;
    mutable std::array<QAccessible::Id, passengers::kSeats + 1> ids_ {};
};

QAccessibleInterface* coachInterface(const QString&, QObject* object)
{
    // The strip has no class of its own, so its pointer identifies it, not the class name. Null
    // leaves other objects to the other factories.
    const auto found = coaches().constFind(object);
    if (found == coaches().constEnd())
        return nullptr;
    return new CoachAccessible(static_cast<QWidget*>(object), **found);
}

} // namespace

void speakSeats(QWidget* strip, play::Game& game, std::function<void()> changed)
{
    static const bool installed = (QAccessible::installFactory(coachInterface), true);
    (void)installed;
    auto* coach = new Coach {strip, game, std::move(changed)};
    coaches().insert(strip, coach);
    // When destroyed is emitted the QWidget part is already gone; the pointer serves here as a key
    // and is not followed.
    QObject::connect(strip, &QObject::destroyed, [strip] { delete coaches().take(strip); });
}

void seatsChanged(QWidget* strip)
{
    // While no reader is active, said stays as it was; the first call after one starts reports
    // each item whose words differ from it. Since said begins empty, that is at first each item
    // that has words.
    if (!QAccessible::isActive())
        return;
    Coach* coach = coaches().value(strip);
    QAccessibleInterface* view = coach ? QAccessible::queryAccessibleInterface(strip) : nullptr;
    if (!view)
        return;
    for (int i = 0; i <= passengers::kSeats; ++i) {
        QAccessibleInterface* item = view->child(i);
        const QString words = item->text(QAccessible::Name);
        QString& said = coach->said[static_cast<std::size_t>(i)];
        if (words == said)
            continue;
        said = words;
        QAccessibleEvent event(item, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    }
}

} // namespace walk
