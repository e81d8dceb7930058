/*
 * Turns a ride's values into the strings that the journal's tables, captions, totals and chart
 * show. The functions keep nothing between calls and build on one another: both departure texts go
 * through dateText, and the optional delay hands a present value to the plain one. A missing delay
 * or grade becomes a dash, so it can't be mistaken for a real zero.
 */
#include "windows/journal/journal_texts.h"

#include "windows/forms/say.h"
#include "windows/forms/say_player_text.h"

#include <QDate>
#include <QLocale>
#include <QDateTime>
#include <QStringList>

#include <cstdlib>

#include "core/date_words.h"

TEXT_CONTEXT("journal::Texts");

namespace journal::texts {

using forms::say;

QString dateText(const QDate& date)
{
    return forms::say(core::dateWords(core::dayOf({date.year(), date.month(), date.day()})));
}

QString departureText(const RideRecord& ride)
{
    // Taken once, so the date and the time come from the same moment.
    const QDateTime at = departureAt(ride);
    return dateText(at.date()) + QLatin1Char(' ') + at.toString(QStringLiteral("H:mm"));
}

QString departureDateText(const RideRecord& ride) { return dateText(departureAt(ride).date()); }

QString sectionText(const RideRecord& ride)
{
    // Each name kept whole on the summary's wrapped heading.
    return forms::namesWhole(QString::fromStdString(ride.from)) + QStringLiteral(" – ")
        + forms::namesWhole(QString::fromStdString(ride.to));
}

// Whole seconds are split into hours, minutes and seconds, and parts that are zero are left out:
// 4380000 ms is 4380 s, written "+1 h 13 min".
QString delayText(RideMillis delay)
{
    // In units: a railway reader takes "+1:13" for a time of day.
    const long long seconds = std::llabs(delay) / 1000;
    // The sign needs at least one whole second: -900 ms cuts to 0 s and reads "0 s", without a
    // minus.
    const QString sign = delay > 0 && seconds > 0 ? QStringLiteral("+")
        : delay < 0 && seconds > 0                ? QStringLiteral("−")
                                                  : QString();
    QStringList parts;
    // The no-break space keeps a number and its unit on one line when a cell wraps.
    const auto part = [&parts](long long n, const QString& unit) {
        if (n > 0)
            parts << QString::number(n) + QChar(0x00A0) + unit;
    };
    part(seconds / 3600, QStringLiteral("h"));
    part(seconds / 60 % 60, QStringLiteral("min"));
    part(seconds % 60, QStringLiteral("s"));
    return parts.isEmpty() ? QStringLiteral("0\u00A0s") : sign + parts.join(QLatin1Char(' '));
}

QString delayText(const std::optional<RideMillis>& delay) { return delay ? delayText(*delay) : QStringLiteral("–"); }

QString clockText(RideMillis ms)
{
    // 28890 s gives 8, 481 % 60 = 1 and 30: "8:01:30". Only minutes and seconds are padded to two
    // digits.
    const long long s = timeOfDay(ms) / 1000;
    return QStringLiteral("%1:%2:%3")
        .arg(s / 3600)
        .arg(s / 60 % 60, 2, 10, QLatin1Char('0'))
        .arg(s % 60, 2, 10, QLatin1Char('0'));
}

QString endingText(const std::optional<RideEnding>& ending)
{
    // A ride without an ending is still running.
    if (!ending)
        return SAY("právě jede");
    switch (*ending) {
        case RideEnding::ShiftClosed: return SAY("směna uzavřena");
        case RideEnding::EndedEarly: return SAY("jízda ukončena");
        case RideEnding::ProgramClosed: return SAY("hra zavřena");
        case RideEnding::Interrupted: return SAY("přerušena");
    }
    return {};
}

QString unreadableText(RideId id) { return SAY("Jízda č. %1 je nečitelná").arg(id); }

QString unreadableWhy(Unreadable why)
{
    switch (why) {
        case Unreadable::None: return {};
        case Unreadable::Count: return SAY("počet, body nebo tržba mimo to, co hra zapisuje");
        case Unreadable::Date: return SAY("datum mimo roky 1970–9999");
        case Unreadable::Time: return SAY("čas mimo den");
        case Unreadable::Word: return SAY("údaj, který hra nezná");
    }
    return {};
}

// Grouping follows the default QLocale, unlike QString::number, which never groups.
QString countText(long long n) { return QLocale().toString(n); }

// Zero and below count as no grade.
QString gradeText(int grade) { return grade > 0 ? QString::number(grade) : QStringLiteral("–"); }

QString termsText(const career::RideTerms& terms)
{
    const QString level = say(career::levelName(terms.level));
    return terms.relaxed ? SAY("%1, bez spěchu").arg(level) : level;
}

} // namespace journal::texts
