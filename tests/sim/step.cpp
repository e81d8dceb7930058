/*
 * Writes the steps of a player as text in the scenario-script language. The steps are taken in
 * order, and each action is mapped to its command, with the number, text or time it carries filled
 * in by small helpers. Nothing is kept between calls, so the same steps give the same script, and
 * a step is written without asking whether a window would take it.
 */
#include "sim/step.h"

#include "core/text.h"
#include "passengers/ticket_kinds.h"

namespace sim {

namespace {

// The rest of a type line: escapes for the backslash and line breaks, ""
// for the empty text.
std::string typed(const std::string& text)
{
    // Without the two quotation marks an empty text would leave the command with no visible
    // argument.
    if (text.empty())
        return "\"\"";
    std::string out;
    for (const char c : text) {
        // Doubling the backslash keeps a typed backslash followed by n apart from a real line
        // break: the first becomes \\n, the second \n. A raw break would split the command over
        // two lines.
        if (c == '\\')
            out += "\\\\";
        else if (c == '\n')
            out += "\\n";
        else if (c == '\r')
            out += "\\r";
        else
            out += c;
    }
    return out;
}

std::string click(const char* control, const char* key, const Step& s)
{
    return s.byKey ? std::string("key ") + key : std::string("click ") + control;
}

} // namespace

std::string durationText(core::Millis ms)
{
    // A unit is used only if it divides the time exactly: 7200000 gives 2h, 5400000 gives 90m,
    // 1500 gives 1500ms. Zero divides by every unit, so the test for ms > 0 sends it on to 0ms.
    if (ms > 0 && ms % 3600000 == 0)
        return std::to_string(ms / 3600000) + "h";
    if (ms > 0 && ms % 60000 == 0)
        return std::to_string(ms / 60000) + "m";
    if (ms > 0 && ms % 1000 == 0)
        return std::to_string(ms / 1000) + "s";
    return std::to_string(ms) + "ms";
}

std::string scenarioLines(const Step& s)
{
    // There is no default: each action has its case, and the line after the switch is reached only
    // by a value outside the enum.
    switch (s.action) {
        case Action::ChooseRoute: return "click Option" + std::to_string(s.number);
        case Action::ChooseDirection: return s.number ? "click Zpet" : "click Tam";
        case Action::TypeFrom: return "type Combo1 " + typed(s.text);
        case Action::TypeTo: return "type Combo2 " + typed(s.text);
        case Action::TypeHour: return "type Hodina " + typed(s.text);
        case Action::TypeMinute: return "type Minuta " + typed(s.text);
        case Action::StartRide: return "click Start1";
        case Action::OpenSettings: return "click Nastavení";
        // Limit 0 becomes Option11 and limit 6 Option17, clear of Option1 to Option10, which
        // choose the route.
        case Action::ChoosePassengerLimit: return "click Option" + std::to_string(11 + s.number);
        case Action::TypeCount: return std::string("type ") + passengers::stageCode(s.number) + " " + typed(s.text);
        case Action::ConfirmSettings: return "click Command5";
        case Action::OpenPassengerWindow: return "click Frame11 300 5300";
        case Action::ClosePassengerWindow: return "close Timers";
        case Action::TypeTimersBox: return "type Timers." + s.box + " " + typed(s.text);
        case Action::WalkTowardsFront: return click("Command1", "Form1 Left", s);
        case Action::WalkTowardsRear: return click("Command2", "Form1 Right", s);
        case Action::PressDuty: return click("Command4", "Form1 Space", s);
        case Action::Inspect: return "click Cestující" + std::to_string(s.number);
        case Action::JudgeTicket: return s.number ? click("Platná", "Form1 P", s) : click("Neplatná", "Form1 N", s);
        case Action::PutTicketBack: return click("Vrátit", "Form1 Escape", s);
        case Action::PressEndButton: return "click Command3";
        case Action::Quit: return "close Form1";
        case Action::AcknowledgeMessage: return click("Chyba.Command1", "Chyba Escape", s);
        case Action::Wait: return "wait " + durationText(s.ms);
        case Action::WaitLate:
            return "# late: the next wait's callbacks all read the clock at its end\nwait " + durationText(s.ms);
        case Action::SetClock: return "clock " + core::clockText(s.ms);
        case Action::PressFastTime: return click("Zrychlit", "Form1 Z", s);
        case Action::ChooseFastFactor: return "click Zrychlení" + std::to_string(s.number);
        case Action::TypeTicketless: return "type BezJízdenky " + typed(s.text);
        case Action::TypeSaleDestination: return "type ProdejDo " + typed(s.text);
        case Action::ChooseSalePersons: return "click ProdejOsob" + std::to_string(s.number);
        case Action::ChooseSaleCategory: {
            // The order must follow the category numbers in Action. The number is used as an index
            // unchecked, so it must be 0, 1 or 2.
            static const char* const names[] = {"ProdejObyčejná", "ProdejDítě", "ProdejŽák"};
            return std::string("click ") + names[s.number];
        }
        case Action::ChooseSaleClass: return "click ProdejTřída" + std::to_string(s.number);
        case Action::ToggleSaleSurcharge: return "click ProdejPřirážka";
        case Action::SellTicket: return click("Prodat", "Form1 Return", s);
        case Action::HandSaleBack: return click("ProdejVrátit", "Form1 Escape", s);
        case Action::PressPause: return click("Pauza", "Form1 Pause", s);
    }
    return "# ?";
}

std::string scenarioBody(const std::vector<Step>& steps)
{
    std::string out;
    for (const Step& s : steps) {
        // The output is empty only before the first step, so a later clock step gets no extra
        // wait.
        if (out.empty() && s.action == Action::SetClock)
            out += "wait 0ms\n";
        out += scenarioLines(s) + "\n";
    }
    return out;
}

} // namespace sim
