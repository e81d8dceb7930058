#pragma once

#include <QDate>
#include <QString>
#include <optional>

#include "journal/journal.h"

// How the journal's windows write its values, in one place.
namespace journal::texts {

// A count in the player's language, its thousands grouped: "1 234",
// "1,234".
QString countText(long long n);
// A date in the player's language: "5. 3. 2024", "5 March 2024".
QString dateText(const QDate& date);
// "5. 3. 2024 8:01": the ride's timetabled departure, in the local time
// of its start.
QString departureText(const RideRecord& ride);
// "5. 3. 2024": the departure's date.
QString departureDateText(const RideRecord& ride);
// "Děčín hl.n. – Dolní Žleb"
QString sectionText(const RideRecord& ride);
// A delay as minutes and seconds with its sign: "+2:30", "0:00", "−0:10".
QString delayText(RideMillis delay);
QString delayText(const std::optional<RideMillis>& delay);
// A time on the ride clock as the timetable shows it: "8:01:30".
QString clockText(RideMillis ms);
// How the ride ended, in a word or two.
QString endingText(const std::optional<RideEnding>& ending);
// "Jízda č. 17 je nečitelná": a ride whose values the game could not
// have written.
QString unreadableText(RideId id);
// Why, in a few words: "záporný počet nebo tržba".
QString unreadableWhy(Unreadable why);
// A grade, or a dash for none.
QString gradeText(int grade);
// The level a ride ran at, and "bez spěchu" where it ran without hurry.
QString termsText(const career::RideTerms& terms);

} // namespace journal::texts
