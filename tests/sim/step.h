#pragma once

#include <string>
#include <vector>

#include "core/scheduler.h"

namespace sim {

// What a player can do: the calls the windows make, and the passing of
// time with the clock's faults.
enum class Action {
    ChooseRoute, // number: the line 1 .. 10
    ChooseDirection, // number: 0 Tam, 1 Zpět
    TypeFrom, // text
    TypeTo, // text
    TypeHour, // text
    TypeMinute, // text
    StartRide,
    OpenSettings,
    ChoosePassengerLimit, // number: the limit 0 .. 6 (options 11 .. 17)
    TypeCount, // number: the stage 0 .. 15; text
    ConfirmSettings,
    OpenPassengerWindow,
    ClosePassengerWindow,
    TypeTimersBox, // box: the box's name in the Timers window; text
    WalkTowardsFront,
    WalkTowardsRear,
    PressDuty,
    Inspect, // number: the seat
    JudgeTicket, // number: 1 "Platná", 0 "Neplatná"
    PutTicketBack, // Esc or "Vrátit"
    PressEndButton,
    Quit, // the main window's close box
    AcknowledgeMessage,
    Wait, // ms
    WaitLate, // ms: a late catch-up, the clock reading its end
    SetClock, // ms: the new time of day, whole seconds
    PressFastTime, // "Zrychlit" or Z
    ChooseFastFactor, // number: 5, 10 or 30, in the settings
    TypeTicketless, // text: the share without a ticket, in the settings
    TypeSaleDestination, // text: the sale form's "Do"
    ChooseSalePersons, // number: 1 .. 4
    ChooseSaleCategory, // number: 0 Obyčejné, 1 Dítě, 2 Žák
    ChooseSaleClass, // number: 1 or 2
    ToggleSaleSurcharge, // a click on the surcharge's box
    SellTicket, // "Prodat" or Enter
    HandSaleBack, // Esc or "Vrátit"
    PressPause, // "Pauza" ("Dál" while paused) or the key Pause
};

struct Step {
    Action action = Action::Wait;
    int number = 0;
    std::string box;
    std::string text;
    core::Millis ms = 0;
    bool byKey = false; // an arrow, Space, P, N, Enter or Escape instead of a click
};

// The step as lines of the scenario-script language (a late catch-up, which
// the language has no word for, as a comment and a plain wait).
std::string scenarioLines(const Step& step);

// Steps as the body of a scenario, after its head lines: a clock step
// before any other command would read as the start time, so a zero wait
// goes first.
std::string scenarioBody(const std::vector<Step>& steps);

// A duration as the scenario language writes it: the largest whole unit.
std::string durationText(core::Millis ms);

} // namespace sim
