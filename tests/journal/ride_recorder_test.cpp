// The game's rides written into the journal as they are played, on virtual
// time with the real rules.
#include <QDir>

#include "journal_support.h"
#include "played_game.h"

using namespace journal;
using namespace journal_test;

TEST(RideRecorder, ARidePlayedToItsEndIsKeptWithEveryStationAndItsScore)
{
    QTemporaryDir dir;
    Played p(dir.path());
    p.startLine4();
    p.play(clockAt(8, 30));
    ASSERT_FALSE(p.game.ride().running());

    const std::vector<RideRecord> rides = p.journal.rides(10);
    ASSERT_EQ(rides.size(), 1u);
    const RideRecord& r = rides.front();
    EXPECT_EQ(r.line, 4);
    EXPECT_EQ(r.direction, routes::Direction::Tam);
    EXPECT_EQ(r.from, "Děčín hl.n.");
    EXPECT_EQ(r.to, "Dolní Žleb");
    EXPECT_EQ(r.departure, clockAt(8, 1));
    EXPECT_EQ(r.ending, RideEnding::ShiftClosed);
    EXPECT_EQ(r.totals.points, p.game.score().gained());
    EXPECT_EQ(r.totals.penalty, 0);
    EXPECT_EQ(r.totals.points, 7);
    EXPECT_EQ(r.grade, 1);
    EXPECT_EQ(r.startedUtc, QDateTime(QDate(2024, 3, 5), QTime(8, 0), Qt::UTC));

    // The first station with the time the train left it (its departure
    // time: no train leaves earlier), then each stop once.
    std::vector<std::string> names;
    for (const StationRecord& s : p.journal.stations(r.id)) {
        names.push_back(s.station);
        EXPECT_EQ(s.delay, s.actual - s.timetabled);
        if (s.seq == 0) {
            EXPECT_EQ(s.actual, clockAt(8, 1));
        } else {
            EXPECT_GE(s.delay, 0) << s.station;
        }
    }
    EXPECT_EQ(names,
              (std::vector<std::string> {"Děčín hl.n.", "Děčín - Přípeř", "Děčín - Prostřední Žleb",
                                         "Děčín - Čertova Voda", "Dolní Žleb zast.", "Dolní Žleb"}));

    // The summary says what the points were for.
    ASSERT_TRUE(p.recorder.lastRide());
    const RideSummary& s = *p.recorder.lastRide();
    EXPECT_TRUE(s.kept);
    EXPECT_EQ(p.recorder.ridesEnded(), 1);
    EXPECT_FALSE(s.previousBest);
    std::map<std::string, int> gained;
    for (const ScoredFor& g : s.gained)
        gained[g.reason] = g.count;
    EXPECT_EQ(gained,
              (std::map<std::string, int> {
                  {"Rozsvícení koncovek", 1}, {"Návěst Pohotovi k odjezdu", 5}, {"Zhasnutí koncovek", 1}}));
    EXPECT_TRUE(s.lost.empty());
    EXPECT_TRUE(p.notices.empty());
}

TEST(RideRecorder, EveryWayARideEndsIsKeptWithThePointsOfThatRideAlone)
{
    QTemporaryDir dir;
    Played p(dir.path());

    // A conductor who sleeps: the lamps are lit by force, the train leaves
    // the first station and Přípeř without the report; the ride is ended.
    p.startLine4();
    p.play(clockAt(8, 4), true);
    p.game.pressEndButton();
    // Then one ride played whole, and one cut short by closing the program.
    p.clock.set(clockAt(9, 59, 30));
    p.advance(1000);
    p.startLine4();
    p.play(clockAt(10, 30));
    p.clock.set(clockAt(11, 59, 30));
    p.advance(1000);
    p.startLine4();
    p.play(clockAt(12, 3));
    p.game.quit();

    std::vector<RideRecord> rides = p.journal.rides(10);
    ASSERT_EQ(rides.size(), 3u);
    std::reverse(rides.begin(), rides.end());
    EXPECT_EQ(rides[0].ending, RideEnding::EndedEarly);
    EXPECT_EQ(rides[0].totals.points, 0);
    EXPECT_EQ(rides[0].totals.penalty, 3);
    EXPECT_EQ(rides[0].grade, 5);
    EXPECT_EQ(rides[0].stationsReached, 2) << "the first station and Přípeř";
    EXPECT_EQ(rides[1].ending, RideEnding::ShiftClosed);
    EXPECT_EQ(rides[1].totals.points, 7);
    EXPECT_EQ(rides[1].totals.penalty, 0);
    EXPECT_EQ(rides[2].ending, RideEnding::ProgramClosed);
    int points = 0, penalty = 0, tickets = 0;
    for (const RideRecord& r : rides) {
        points += r.totals.points;
        penalty += r.totals.penalty;
        tickets += r.totals.tickets;
    }
    EXPECT_EQ(points, p.game.score().gained());
    EXPECT_EQ(penalty, p.game.score().penalty());
    EXPECT_EQ(tickets, p.game.score().tickets());

    // The second ride compared with nothing: the first, ended after two
    // stations, is no best ride of the line.
    EXPECT_EQ(p.recorder.ridesEnded(), 2) << "the program's end shows no summary";
    const RideSummary& s = *p.recorder.lastRide();
    EXPECT_EQ(s.ride.ending, RideEnding::ShiftClosed);
    EXPECT_FALSE(s.previousBest);
    EXPECT_TRUE(p.journal.bestRidePerLine().size() == 1 && p.journal.bestRidePerLine()[0].id == rides[1].id);
}

TEST(RideRecorder, ProblemsAreSaidOnceAndTheNextRideTriesAgain)
{
    QTemporaryDir dir;
    const QString blocker = dir.filePath("kolvana");
    QFile f(blocker);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();

    Played p(blocker + "/data");
    ASSERT_EQ(p.notices.size(), 1u);
    EXPECT_EQ(p.notices[0].rfind("Deník jízd nelze uložit do složky", 0), 0u) << p.notices[0];
    p.game.acknowledgeMessage();

    // Two rides not kept, the player not told again; the game plays on.
    for (int ride = 0; ride < 2; ++ride) {
        p.startLine4();
        p.play(clockAt(8 + 2 * ride, 30));
        ASSERT_TRUE(p.recorder.lastRide());
        EXPECT_FALSE(p.recorder.lastRide()->kept);
        EXPECT_EQ(p.recorder.lastRide()->ride.totals.points, 7);
        p.clock.set(clockAt(9 + 2 * ride, 59, 30));
        p.advance(1000);
    }
    EXPECT_EQ(p.notices.size(), 1u);

    // The folder can be made now: the next ride is kept.
    ASSERT_TRUE(QFile::remove(blocker));
    p.startLine4();
    p.play(clockAt(12, 30));
    EXPECT_TRUE(p.recorder.lastRide()->kept);
    EXPECT_EQ(p.journal.rides(10).size(), 1u);
    EXPECT_EQ(p.notices.size(), 1u);
}

TEST(RideRecorder, ANoticeWaitsWhileTheGamesOwnMessageIsShown)
{
    QTemporaryDir dir;
    Played p(dir.path());
    p.startLine4();
    p.advance(clockAt(8, 1, 5) - p.clock.timeOfDay());
    // The file takes no more writes from now on.
    QSqlQuery(QSqlDatabase::database(p.journal.connectionName())).exec("PRAGMA query_only = ON");
    // The train leaves without the report, 15 s after the order and the
    // lamps' message of 10 s that held it: the game's message says so, and
    // the first station cannot be written.
    p.advance(clockAt(8, 1, 26) - p.clock.timeOfDay());
    ASSERT_TRUE(p.game.messages().shown());
    EXPECT_EQ(p.game.messages().text().filled().rfind("Nedal(a) jste návěst", 0), 0u)
        << p.game.messages().text().filled();
    EXPECT_TRUE(p.notices.empty());
    // It closes by itself; the journal's word comes at the next event.
    p.advance(clockAt(8, 3, 1) - p.clock.timeOfDay());
    ASSERT_EQ(p.notices.size(), 1u);
    EXPECT_EQ(p.game.messages().text().filled(), p.notices[0]);
    EXPECT_NE(p.notices[0].find("nelze zapisovat"), std::string::npos) << p.notices[0];
}

// A ride that used fast time is marked so; one that did not is not, and
// its stations keep their game times either way.
TEST(RideRecorder, ARideSpedUpIsMarked)
{
    QTemporaryDir dir;
    Played p(dir.path());
    p.startLine4();
    p.play(clockAt(8, 1, 1));
    ASSERT_FALSE(p.game.ride().standsAtStation());
    p.game.pressFastTime();
    ASSERT_TRUE(p.game.fasterTime().on());
    p.play(clockAt(9, 0));
    p.startLine4();
    p.game.pressEndButton();
    const std::vector<RideRecord> rides = p.journal.rides(10);
    ASSERT_EQ(rides.size(), 2u);
    EXPECT_FALSE(rides[0].totals.fasterTime) << "the newest first: ended at once";
    EXPECT_TRUE(rides[1].totals.fasterTime);
    EXPECT_EQ(rides[1].ending, RideEnding::ShiftClosed);
    for (const StationRecord& s : p.journal.stations(rides[1].id))
        EXPECT_EQ(s.delay, 0) << s.station;
}

namespace {

// The journal's row of the ride still running, as the next start would
// find it after a crash.
RideTotals storedTotals(Journal& journal)
{
    QSqlQuery q(QSqlDatabase::database(journal.connectionName()));
    RideTotals t;
    if (q.exec("SELECT points, penalty, tickets, judged_wrong, invalid_unjudged, faster_time FROM rides "
               "WHERE ending IS NULL")
        && q.next())
        t = {q.value(0).toInt(), q.value(1).toInt(), q.value(2).toInt(),
             q.value(3).toInt(), q.value(4).toInt(), q.value(5).toInt() != 0};
    return t;
}

} // namespace

TEST(RideRecorder, ARidesTotalsAreKeptAtEveryStationAndJudgementNeverAhead)
{
    QTemporaryDir dir;
    Played p(dir.path());
    std::vector<RideTotals> written;
    p.recorder.onWritten([&](RideId, const RideTotals& t) { written.push_back(t); });
    // Every judgement as the game tells it.
    std::vector<journal::Judgement> told;
    p.game.listen([&](const play::GameEvent& e) {
        if (e.kind == play::GameEvent::Kind::TicketInspected)
            told.push_back({e.ticketKind, e.flaw, e.right});
    });
    p.startLine4();
    const RideId id = p.journal.rides(1).front().id;
    // A conductor who judges every ticket held out as valid (some are not),
    // and does his duties.
    int judgements = 0;
    while (p.game.ride().running() && p.clock.timeOfDay() < clockAt(8, 30)) {
        p.play(p.clock.timeOfDay() + 1000);
        for (int seat = 1; seat <= passengers::kSeats && p.game.ride().running(); ++seat) {
            if (!p.game.seats().taken(seat) || !p.game.seats().holdsOutTicket(seat))
                continue;
            p.game.inspect(seat);
            p.game.judgeTicket(true);
            ++judgements;
            // The judgement is in the journal at once, with the board's figures.
            ASSERT_FALSE(written.empty());
            EXPECT_EQ(written.back(), p.recorder.totals());
            EXPECT_EQ(storedTotals(p.journal), p.recorder.totals());
            // And the judgement itself, with them.
            const std::vector<journal::JudgementRecord> kept = p.journal.judgements(id);
            ASSERT_EQ(kept.size(), told.size());
            EXPECT_EQ(kept.back().judgement, told.back());
            EXPECT_EQ(kept.back().seq, judgements - 1);
        }
        // Between writes the journal holds the figures of the last one,
        // never more.
        if (p.game.ride().running() && !written.empty()) {
            EXPECT_EQ(storedTotals(p.journal), written.back());
        }
    }
    ASSERT_FALSE(p.game.ride().running());
    ASSERT_GT(judgements, 0);

    // The summary, the journal and the board tell the same figures.
    const RideRecord kept = p.journal.rides(1).front();
    const RideSummary& s = *p.recorder.lastRide();
    const score::ScoreBoard& board = p.game.score();
    for (const RideRecord& r : {kept, s.ride}) {
        EXPECT_EQ(r.totals.points, board.gained());
        EXPECT_EQ(r.totals.penalty, board.penalty());
        EXPECT_EQ(r.totals.tickets, board.tickets());
        EXPECT_EQ(r.totals.judgedWrong, board.ticketsJudgedWrong());
        EXPECT_EQ(r.totals.invalidUnjudged, p.game.seats().invalidLeftUnjudged());
        EXPECT_EQ(r.grade, score::ScoreBoard::gradeOf(board.gained(), board.penalty()));
    }
    EXPECT_GT(board.ticketsJudgedWrong(), 0) << "some tickets held out were invalid";
    // The ride's terms as the game had them, and its judgements in order.
    EXPECT_EQ(kept.terms, p.game.rideTerms());
    std::vector<journal::Judgement> keptJudgements;
    for (const journal::JudgementRecord& j : p.journal.judgements(id))
        keptJudgements.push_back(j.judgement);
    EXPECT_EQ(keptJudgements, told);
    ASSERT_EQ(p.journal.digests()->size(), 1u);
    EXPECT_EQ(p.journal.digests()->front().judgements, told);
}

TEST(RideRecorder, ARideThatScoredNothingHasNoGrade)
{
    QTemporaryDir dir;
    Played p(dir.path());
    p.startLine4();
    p.game.pressEndButton();
    const RideRecord kept = p.journal.rides(1).front();
    EXPECT_EQ(kept.totals.points + kept.totals.penalty, 0);
    EXPECT_EQ(kept.grade, 0);
    EXPECT_EQ(p.recorder.lastRide()->ride.grade, 0);
    EXPECT_EQ(p.journal.totals().averageGrade, 0) << "left out of the average";
}

TEST(RideRecorder, OnlyARideOverTheSameSectionToItsEndIsTheBestToBeat)
{
    QTemporaryDir dir;
    Played p(dir.path());
    // Line 4 whole, then line 4 only to Děčín - Prostřední Žleb, then whole
    // again: the short ride is no rival of the whole ones.
    p.playWholeRide();
    const RideId first = p.journal.rides(1).front().id;
    p.game.chooseRoute(4);
    p.game.typeTo("Děčín - Prostřední Žleb");
    p.game.startRide();
    p.play(p.clock.timeOfDay() + 30 * 60000);
    ASSERT_EQ(p.recorder.lastRide()->ride.ending, RideEnding::ShiftClosed);
    EXPECT_FALSE(p.recorder.lastRide()->previousBest) << "the first ride over the short section";
    p.clock.set((p.clock.timeOfDay() / 3600000 + 1) * 3600000 - 30000);
    p.advance(1000);
    p.playWholeRide();
    ASSERT_TRUE(p.recorder.lastRide()->previousBest);
    EXPECT_EQ(p.recorder.lastRide()->previousBest->id, first);
}
