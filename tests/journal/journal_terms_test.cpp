// Each ride's terms (level, without hurry, bulletin, goal and its outcome)
// and every ticket judged in it, as the journal keeps and reads them.
#include <QSqlError>

#include "journal/schema.h"
#include "journal_support.h"

using namespace journal;
using namespace journal_test;

namespace {

// Numbers the judgements from firstSeq in the order of the list and marks each as readable. The
// seq is what makes a repeated write recognisable: judged(2, ...) with one entry gives it seq 2
// each time it is called.
std::vector<JudgementRecord> judged(int firstSeq, std::vector<Judgement> list)
{
    std::vector<JudgementRecord> out;
    for (Judgement& j : list)
        out.push_back({Unreadable::None, 0, firstSeq++, std::move(j)});
    return out;
}

// The grade is fixed at 2, so averages over these rides come to 2.0. The ending stays whatever
// RideResult starts with.
RideResult closed(int points, int penalty, std::optional<bool> goalMet = std::nullopt)
{
    RideResult r;
    r.totals.points = points;
    r.totals.penalty = penalty;
    r.grade = 2;
    r.goalMet = goalMet;
    return r;
}

// A ride of line 1 over Liberec - Frýdlant at the terms, closed with the
// points.
RideId ride(Journal& j, int day, const career::RideTerms& terms, int points, std::optional<bool> goalMet = {})
{
    RideStart start = rideStart(1, at(day, 8));
    start.terms = terms;
    const RideId id = j.beginRide(start);
    j.finishRide(id, closed(points, 0, goalMet));
    return id;
}

} // namespace

// Sends judgements through all three calls that accept them: keepTotals stores seq 0 and 1,
// addStation stores 2, and finishRide repeats 2. The ride must then hold three rows, read alike by
// judgements and digests.
TEST(JournalTerms, TermsJudgementsAndTheGoalAreKeptWithTheirWrites)
{
    QTemporaryDir dir;
    Journal j;
    ASSERT_FALSE(j.open(dir.path()));
    RideStart start = rideStart(3, at(5, 8));
    start.terms = {career::Level::TrainManager, true, "bus_stretch;fare_change", "no_penalty"};
    const RideId id = j.beginRide(start);
    RideTotals t;
    t.tickets = 2;
    t.judgedWrong = 1;
    ASSERT_TRUE(j.keepTotals(id, t, judged(0, {{"St", "expired", true}, {"Zp", "bus_stretch", false}})));
    ASSERT_TRUE(j.addStation(id, {"Liberec", 0, 1000}, t, judged(2, {{"Ob", "none", true}})));
    // The same judgement again (a write thought lost) is one row.
    ASSERT_TRUE(j.finishRide(id, closed(5, 1, false), judged(2, {{"Ob", "none", true}})));

    const std::optional<RideRecord> r = j.ride(id);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->terms, start.terms);
    // Compared with an optional holding false, because a goal that was missed must stay distinct
    // from a ride that had no goal, which reads as empty.
    EXPECT_EQ(r->goalMet, std::optional<bool>(false));
    const std::vector<JudgementRecord> list = j.judgements(id);
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].judgement, (Judgement {"St", "expired", true}));
    EXPECT_EQ(list[1].judgement, (Judgement {"Zp", "bus_stretch", false}));
    EXPECT_EQ(list[2].seq, 2);
    const auto digests = j.digests();
    ASSERT_TRUE(digests);
    ASSERT_EQ(digests->size(), 1u);
    EXPECT_EQ(digests->front().judgements.size(), 3u);
    EXPECT_EQ(digests->front().terms.level, career::Level::TrainManager);
    EXPECT_EQ(digests->front().line, 3);
    // An ended ride takes no more judgements.
    EXPECT_FALSE(j.keepTotals(id, t, judged(3, {{"St", "none", true}})));
    // The refused call carried seq 3, which was still free, so a count of 3 shows that the ended
    // ride took nothing.
    EXPECT_EQ(j.judgements(id).size(), 3u);
}

// Makes an old file by stepping a current one back, reads it first without upgrading it, then
// upgrades it and writes to it.
TEST(JournalTerms, FileOfVersionSixReadsItsRidesAsCustomWithoutAGoal)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("journal.sqlite");
    {
        // This block closes the journal before the raw connection alters its tables.
        Journal j;
        ASSERT_FALSE(j.open(dir.path()));
        ride(j, 1, {}, 7);
        ride(j, 2, {}, 9);
    }
    // The file as the game of version 6 left it.
    onFile(file, [](QSqlQuery& q) {
        // Each statement is run by itself, since the SQLite driver takes one per exec.
        for (const char* sql :
             {"DROP TABLE judgements", "ALTER TABLE rides DROP COLUMN level", "ALTER TABLE rides DROP COLUMN relaxed",
              "ALTER TABLE rides DROP COLUMN bulletin", "ALTER TABLE rides DROP COLUMN goal",
              "ALTER TABLE rides DROP COLUMN goal_outcome", "PRAGMA user_version = 6"})
            ASSERT_TRUE(q.exec(sql)) << sql << ": " << q.lastError().text().toStdString();
    });
    {
        // Read only, at its own version: the terms are those of its time.
        Journal j;
        // This has to come before open, which raises the file to the latest version and would
        // leave no version 6 layout to read.
        ASSERT_FALSE(j.openExisting(dir.path()));
        const std::vector<RideRecord> rides = j.rides(10);
        ASSERT_EQ(rides.size(), 2u);
        EXPECT_EQ(rides[0].unreadable, Unreadable::None);
        EXPECT_EQ(rides[0].terms, career::RideTerms {});
    }
    Journal j;
    ASSERT_FALSE(j.open(dir.path()));
    QSqlQuery q(QSqlDatabase::database(j.connectionName()));
    EXPECT_EQ(scalar(q, "PRAGMA user_version").toInt(), schema::kLatestVersion);
    for (const RideRecord& r : j.rides(10)) {
        EXPECT_EQ(r.unreadable, Unreadable::None);
        EXPECT_EQ(r.terms.level, career::Level::Custom);
        EXPECT_FALSE(r.terms.relaxed);
        EXPECT_EQ(r.terms.goal, "");
        EXPECT_EQ(r.terms.bulletin, "");
        // An empty optional, not false: without a goal there is nothing to have missed.
        EXPECT_FALSE(r.goalMet);
        EXPECT_TRUE(j.judgements(r.id).empty());
    }
    // And takes the new ones as they come.
    const RideId id = ride(j, 3, {career::Level::Novice, false, "", "sell4"}, 3, true);
    EXPECT_EQ(j.ride(id)->terms.level, career::Level::Novice);
    EXPECT_EQ(j.ride(id)->goalMet, std::optional<bool>(true));
    // The two migrated rides and the new one.
    EXPECT_EQ(j.digests()->size(), 3u);
}

// Calls schema::mismatch on plain sets of names, so no file is needed. The same sets are judged
// once as version 6 and once as version 7.
TEST(JournalTerms, AFileOfVersionSevenWithoutItsJudgementsIsNotLaidOutAsOne)
{
    const QSet<QString> tables = {"rides", "stations", "ride_totals"};
    QSet<QString> columns;
    for (const char* c :
         {"id",           "session",    "started_utc",  "started_local",    "line",         "direction",
          "from_station", "to_station", "departure_ms", "ending",           "points",       "penalty",
          "tickets",      "grade",      "faster_time",  "invalid_unjudged", "judged_wrong", "tickets_sold",
          "sold_wrong",   "unserved",   "takings",      "paused",           "still_waiting"})
        columns << QStringLiteral("rides.") + c;
    for (const char* c : {"ride_id", "seq", "station", "timetabled_ms", "actual_ms", "delay_ms"})
        columns << QStringLiteral("stations.") + c;
    for (const char* c : {"id", "rides", "tickets", "points", "penalty", "graded", "grades", "tickets_sold", "takings"})
        columns << QStringLiteral("ride_totals.") + c;
    const QSet<QString> triggers = {"ride_totals_insert", "ride_totals_update", "ride_totals_delete"};
    // An empty text means that the layout fits the version.
    EXPECT_EQ(schema::mismatch(tables, columns, triggers, 6), "");
    // The text lists the missing columns of tables that exist first, then the missing table, whose
    // own columns are not named one by one.
    EXPECT_EQ(schema::mismatch(tables, columns, triggers, 7),
              "no column rides.level, no column rides.relaxed, no column rides.bulletin, no column rides.goal, "
              "no column rides.goal_outcome, no table judgements");
}

TEST(JournalTerms, BestRidesCompareOnlyOneLevelAndTheSameHurry)
{
    QTemporaryDir dir;
    Journal j;
    ASSERT_FALSE(j.open(dir.path()));
    const career::RideTerms novice {career::Level::Novice, false, "", ""};
    const career::RideTerms noviceRelaxed {career::Level::Novice, true, "", ""};
    const career::RideTerms manager {career::Level::TrainManager, false, "", ""};
    ride(j, 1, novice, 10);
    const RideId bestNovice = ride(j, 2, novice, 12);
    const RideId relaxed = ride(j, 3, noviceRelaxed, 40);
    const RideId bestManager = ride(j, 4, manager, 6);
    const RideId now = ride(j, 5, novice, 11);

    // A copy that serves as the question: changing its terms changes the group of rides searched.
    RideRecord like = *j.ride(now);
    // Days 1 and 2 are the earlier novice rides without the relaxed flag, with 10 and 12 points,
    // so day 2 wins.
    EXPECT_EQ(j.bestEarlierRide(like)->id, bestNovice);
    like.terms = manager;
    EXPECT_EQ(j.bestRide(like)->id, bestManager);
    like.terms = noviceRelaxed;
    EXPECT_EQ(j.bestRide(like)->id, relaxed);
    like.terms = {career::Level::Conductor, false, "", ""};
    EXPECT_FALSE(j.bestRide(like));

    const std::vector<RideRecord> perLine = j.bestRidePerLine();
    // One line gives three rows, one for each pair of level and hurry that was ridden.
    ASSERT_EQ(perLine.size(), 3u);
    EXPECT_EQ(perLine[0].id, bestNovice);
    EXPECT_EQ(perLine[1].id, relaxed);
    EXPECT_EQ(perLine[2].id, bestManager);

    // Averages likewise, one for each level and hurry.
    const std::vector<GradeAtTerms> grades = j.gradesByTerms();
    ASSERT_EQ(grades.size(), 3u);
    EXPECT_EQ(grades[0].terms, novice);
    // The novice rides of days 1, 2 and 5.
    EXPECT_EQ(grades[0].graded, 3);
    EXPECT_EQ(grades[1].terms, noviceRelaxed);
    EXPECT_EQ(grades[1].graded, 1);
    EXPECT_EQ(grades[2].terms, manager);
    EXPECT_DOUBLE_EQ(grades[2].averageGrade, 2.0);
}

// Each case spoils the judgement with seq 0 and leaves seq 1 as it was, to show that one bad row
// does not take its neighbour with it.
TEST(JournalTerms, JudgementsTheGameCouldNotHaveWrittenAreRefusedAtReading)
{
    QTemporaryDir dir;
    RideId id = 0;
    {
        Journal j;
        ASSERT_FALSE(j.open(dir.path()));
        id = j.beginRide(rideStart(1, at(1, 8)));
        ASSERT_TRUE(j.keepTotals(id, {}, judged(0, {{"St", "none", true}, {"St", "none", true}})));
        j.finishRide(id, closed(2, 0));
    }
    const struct {
        const char* name;
        const char* set;
    } cases[] = {
        {"a flaw unknown", "flaw = 'smudged'"},
        {"no kind", "ticket_kind = ''"},
        {"a kind that is no code", "ticket_kind = 'St; Zp'"},
        {"a kind in words", "ticket_kind = 'Jízdenka'"},
        {"right twice", "judged_right = 2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        onFile(dir.filePath("journal.sqlite"), [&](QSqlQuery& q) {
            // Lets the update past CHECK constraints of the table. The setting belongs to this
            // connection and is not stored in the file.
            q.exec("PRAGMA ignore_check_constraints = ON");
            ASSERT_TRUE(q.exec(QStringLiteral("UPDATE judgements SET %1 WHERE seq = 0").arg(c.set)));
        });
        Journal j;
        ASSERT_FALSE(j.open(dir.path()));
        const std::vector<JudgementRecord> list = j.judgements(id);
        ASSERT_EQ(list.size(), 2u);
        EXPECT_EQ(list[0].unreadable, Unreadable::Word);
        // One bad field empties the whole judgement, so no half of it can be taken for real.
        EXPECT_EQ(list[0].judgement, Judgement {}) << "no false figure";
        EXPECT_EQ(list[1].unreadable, Unreadable::None);
        // The record counts only the judgement it can read.
        EXPECT_EQ(j.digests()->front().judgements.size(), 1u);
        // Moves j on to another folder before the raw connection repairs this file.
        j.open(dir.filePath("elsewhere"));
        onFile(dir.filePath("journal.sqlite"), [&](QSqlQuery& q) {
            // Without a WHERE both rows return to the values they began with, so the next case has
            // a single flaw again.
            ASSERT_TRUE(q.exec("UPDATE judgements SET flaw = 'none', ticket_kind = 'St', judged_right = 1"));
        });
    }
}

TEST(JournalTerms, ARidesDigestTimesItsDutyFromTheDepartureToItsLastStation)
{
    // The duty is the last arrival less the departure at 22:00, both counted from the same
    // midnight, and held between 0 and 24 hours. An arrival at 24:10 gives 2 h 10 min, or 7800000
    // ms. One at 21:00 would give minus an hour and becomes 0, and one at 120:00 would give 98
    // hours and becomes 24.
    const struct {
        const char* name;
        std::optional<RideMillis> endActual;
        std::int64_t duty;
        bool pastMidnight;
    } cases[] = {
        {"no station reached", std::nullopt, 0, false},
        {"an hour", 23 * 3600000LL, 3600000, false},
        {"past midnight", 24 * 3600000LL + 600000, 2 * 3600000 + 600000, true},
        {"the clock set back before the departure", 21 * 3600000LL, 0, false},
        {"the clock set on by days", 5 * 24 * 3600000LL, 24 * 3600000LL, true},
    };
    for (const auto& c : cases) {
        RideRecord r;
        // The offset of 7200 seconds is +02:00. The digest's day is the date of this local start,
        // also when the ride ends after midnight.
        r.startedLocal = QDateTime(QDate(2026, 6, 3), QTime(21, 58), Qt::OffsetFromUTC, 7200);
        r.departure = 22 * 3600000LL;
        r.endActual = c.endActual;
        // This ending makes the digest a full ride in each case, even where no station was
        // reached.
        r.ending = RideEnding::ShiftClosed;
        const career::RideDigest d = digestOf(r, {});
        EXPECT_EQ(d.dutyMs, c.duty) << c.name;
        EXPECT_EQ(d.pastMidnight, c.pastMidnight) << c.name;
        EXPECT_EQ(d.day, core::dayOf({2026, 6, 3})) << c.name;
        EXPECT_TRUE(d.fullRide);
    }
}
