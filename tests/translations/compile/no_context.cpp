// Uses the file's context but declares none: must not compile.
#include "core/player_text.h"

core::PlayerText office() { return PLAYER_TEXT("Vlak"); }
