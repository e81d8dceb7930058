// clang-format off
// (the spaces and line breaks here are what the copy must keep)
// A window's texts: its own under the context declared once, one of
// another context named at the call.
#include "core/player_text.h"
#include "windows/forms/say.h"

TEXT_CONTEXT("walk::SaleView");

namespace walk {

// say("walk::SaleView", "a comment") is rewritten too; lupdate skips comments.
QString title() { return say("walk::SaleView", "Prodej"); }
QString kind() { return forms::say("passengers::Kind", "Psaná jízdenka"); }
QString printed(const std::string& word) { return say("passengers::Printed", word); }
QString request(const std::string& czech) { return say("walk::SaleView", czech); }
QString spaced() { return say("walk::SaleView", "Mezera"); }
QString twoLines()
{
    return say("walk::SaleView", 
        "Dlouhý text "
        "na dva řádky");
}
core::PlayerText station(const std::string& name) { return PLAYER_TEXT_IN("walk::SaleView", "Do %1").with({name}); }
core::PlayerText persons(int n) { return PLAYER_TEXT_N_IN("walk::SaleView", "Pro %n osob").count(n); }
const char* office() { return PLAYER_TEXT_NOOP_IN("walk::SaleView", "Vlak"); }
core::PlayerText verdict() { return PLAYER_TEXT_IN("play::Verdict", "Správně."); }
core::PlayerText count(int n) { return PLAYER_TEXT_N_IN("play::Verdict", "%n bodů").count(n); }
const char* category() { return PLAYER_TEXT_NOOP_IN("passengers::Printed", "Dítě"); }
// Words that only end in the macros' names stay as they are.
int ESSAY(int x) { return x; }
int essay() { return ESSAY(1) + MY_PLAYER_TEXT("x"); }

} // namespace walk
