/*
 * Uses PLAYER_TEXT in a header that declares no context.
 */
#pragma once

inline core::PlayerText office() { return PLAYER_TEXT("Vlak"); }
