#pragma once

// Marks a text the player reads where the rules keep it (plain C++, no
// toolkit): it stays the Czech literal, and Qt's lupdate, told to read
// PLAYER_TEXT as QT_TRANSLATE_NOOP, files it under its context for the
// translators. The windows look the text up by the same context when they
// show it (forms::say).
#define PLAYER_TEXT(context, text) text
