#pragma once

#include <QString>
#include <QStringList>

// What stays together on a line of the screen. A player reads "Děčín -
// Přípeř" broken as "Děčín -" and "Přípeř" as two places, a line ending in
// "z" as a sentence cut off, "58" on one line and "Kč" on the next as a
// number without its meaning. Every text on its way to the screen passes
// through noBreak (forms::say does it), which puts a no-break space
// (U+00A0) where a line must not end. The journal and the CSV keep plain
// spaces: they never see these texts.
namespace forms {

// The names noBreak keeps whole wherever they stand: the timetable's
// station names, given once when the game starts. Names of one word need
// nothing.
void keepNamesWhole(const QStringList& names);

// The text with no-break spaces inside the names kept whole, after the
// one-letter prepositions and conjunctions (k, s, v, z, o, u, a, i, in
// either case) and between a number and its unit (Kč, CZK, %, min, s, h,
// km).
QString noBreak(const QString& text);

// Only the names kept whole: for what a text puts in (a station the rules
// name), where what the player typed must stay as typed.
QString namesWhole(const QString& text);

// The text as it reads aloud or in a scenario: its no-break spaces plain
// spaces again, its invisible word joiners gone.
QString plainSpaces(QString text);

} // namespace forms
