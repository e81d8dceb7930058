#include "app/game_host.h"

#include <QTableWidget>

#include "windows/journal/journal_window.h"
#include "windows/journal/ride_summary_window.h"
#include "script/widget_driver.h"
#include "windows/main/main_window.h"
#include "play/game.h"
#include "core/text.h"
#include "sound/sound_log.h"

namespace app {

namespace {

// The Timers window's timers by their names: the seat pointers (Timer1,
// Timer2), the alighting and boarding ticks (Timer3, Timer4), the final
// alighting (Timer5), a stage of the rotation (TimerSt1 .. TimerSP2) and
// a kind's seating action (TimerSt3 .. TimerSP3).
const core::Timer* passengerTimer(const passengers::PassengerMachinery& m, const QString& name)
{
    if (name == QLatin1String("Timer1"))
        return &m.alightingPointerTimer();
    if (name == QLatin1String("Timer2"))
        return &m.boardingPointerTimer();
    if (name == QLatin1String("Timer3"))
        return &m.alightingTimer();
    if (name == QLatin1String("Timer4"))
        return &m.boardingTimer();
    if (name == QLatin1String("Timer5"))
        return &m.finalAlightingTimer();
    if (!name.startsWith(QLatin1String("Timer")))
        return nullptr;
    const std::string code = name.mid(5).toStdString();
    if (const int stage = passengers::stageIndex(code); stage >= 0)
        return &m.stageTimer(stage);
    for (int kind = 0; kind < passengers::kKinds; ++kind) {
        if (code == std::string(passengers::kindCodes()[static_cast<std::size_t>(kind)]) + "3")
            return &m.seatingTimer(kind);
    }
    return nullptr;
}

} // namespace

QWidget* GameHost::window(const QString& name) const
{
    if (name == QLatin1String("Form1"))
        return &form_;
    if (name == QLatin1String("Chyba"))
        return form_.messageWindow();
    if (name == QLatin1String("Timers"))
        return form_.timersWindow();
    // The ride journal's windows once they were opened.
    if (name == QLatin1String("DenikJizd"))
        return form_.journalWindow();
    if (name == QLatin1String("Souhrn"))
        return form_.summaryWindow();
    if (name == QLatin1String("Obeznik"))
        return form_.bulletinWindow();
    if (name == QLatin1String("KarieraOkno"))
        return form_.careerWindow();
    // The question of the close box during a ride, once asked.
    if (name == QLatin1String("ZavritHru"))
        return form_.quitQuestion();
    // The keys window, once opened from the settings.
    if (name == QStringLiteral("KlávesyOkno"))
        return form_.keysWindow();
    return nullptr;
}

bool GameHost::knowsWindow(const QString& name) const
{
    return name == QLatin1String("Form1") || name == QLatin1String("Timers") || name == QLatin1String("Chyba")
        || name == QLatin1String("DenikJizd") || name == QLatin1String("Souhrn") || name == QLatin1String("ZavritHru")
        || name == QStringLiteral("KlávesyOkno") || name == QLatin1String("Obeznik")
        || name == QLatin1String("KarieraOkno");
}

// The coach and the settings screen wait until the game first shows them;
// a script may look for their controls before.
bool GameHost::buildRest(QWidget* window) const { return window == &form_ && form_.buildEveryScreen(); }

const core::Clock* GameHost::gameClock() const { return &game_.clock(); }

const core::Timer* GameHost::timer(const QString& window, const QString& name) const
{
    if (window == QLatin1String("Form1") && name == QLatin1String("Timer1"))
        return &game_.rideClock().timer();
    if (window == QLatin1String("Form1") && name == QLatin1String("Timer2"))
        return &game_.ride().departureTimeout();
    if (window == QLatin1String("Form1") && name == QLatin1String("Timer3"))
        return &game_.walk().timer();
    if (window == QLatin1String("Chyba") && name == QLatin1String("Timer1"))
        return &game_.messages().timer();
    if (window == QLatin1String("Timers") && game_.passengerFlow().machinery())
        return passengerTimer(*game_.passengerFlow().machinery(), name);
    return nullptr;
}

std::optional<QString> GameHost::property(QWidget* control, const QString& name) const
{
    // A fresh order flashes in the header.
    if (name == QLatin1String("flash") && control->objectName() == QLatin1String("Label2"))
        return game_.orderFlashLit() ? QStringLiteral("true") : QStringLiteral("false");
    // The journal window's tables: how many rows they show.
    if (name == QLatin1String("rows")) {
        if (const auto* table = qobject_cast<QTableWidget*>(control))
            return QString::number(table->rowCount());
    }
    // The timetable row of the train's station is marked.
    if (name == QLatin1String("marked"))
        return control->property("marked").toBool() ? QStringLiteral("true") : QStringLiteral("false");
    // The strip and the marker keep their own left edges, which need not be
    // whole pixels.
    if (name == QLatin1String("left")) {
        if (control->objectName() == QStringLiteral("Oddíl"))
            return script::twipsText(game_.walk().stripOffset());
        if (control->objectName() == QLatin1String("Image1"))
            return script::twipsText(game_.walk().markerPlace());
    }
    return std::nullopt;
}

std::optional<QStringList> GameHost::sounds() const
{
    QStringList lines;
    if (soundLog_) {
        for (const sound::SoundLog::Entry& e : soundLog_->entries())
            lines.append(QString::fromStdString(core::clockText(e.timeOfDay) + ' ' + e.sound));
    }
    return lines;
}

} // namespace app
