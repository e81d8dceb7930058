#pragma once

// A header's table names its context at each row: it has none of its own.
inline const char* const kKinds[] = {PLAYER_TEXT_NOOP_IN("passengers::Kind", "Režijka"),
                                     PLAYER_TEXT_NOOP_IN("passengers::Kind", "Junior pas")};
