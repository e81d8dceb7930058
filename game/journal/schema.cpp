#include "journal/schema.h"

#include <QSqlQuery>
#include <QStringList>

namespace journal::schema {

namespace {

// Version 1: a row for every ride and one for every station it reached.
// Times on the ride clock are milliseconds after the midnight of the ride's
// day (more than a day once a ride runs past midnight); the start is the
// computer's clock, as UTC and as the local time with its offset. A ride
// still running has no ending; session names the program that writes it.
const QStringList kVersion1 = {
    QStringLiteral("PRAGMA application_id = %1").arg(kApplicationId),
    QStringLiteral(R"(CREATE TABLE rides (
        id INTEGER PRIMARY KEY,
        session TEXT NOT NULL,
        started_utc TEXT NOT NULL,
        started_local TEXT NOT NULL,
        line INTEGER NOT NULL,
        direction TEXT NOT NULL CHECK (direction IN ('tam', 'zpet')),
        from_station TEXT NOT NULL,
        to_station TEXT NOT NULL,
        departure_ms INTEGER NOT NULL,
        ending TEXT CHECK (ending IN ('shift-closed', 'ended-early', 'program-closed', 'interrupted')),
        points INTEGER NOT NULL DEFAULT 0,
        penalty INTEGER NOT NULL DEFAULT 0,
        tickets INTEGER NOT NULL DEFAULT 0,
        grade INTEGER CHECK (grade BETWEEN 1 AND 5)))"),
    QStringLiteral(R"(CREATE TABLE stations (
        ride_id INTEGER NOT NULL REFERENCES rides (id) ON DELETE CASCADE,
        seq INTEGER NOT NULL,
        station TEXT NOT NULL,
        timetabled_ms INTEGER NOT NULL,
        actual_ms INTEGER NOT NULL,
        delay_ms INTEGER NOT NULL,
        PRIMARY KEY (ride_id, seq)) WITHOUT ROWID)"),
    // The journal window lists the rides newest first.
    QStringLiteral("CREATE INDEX rides_by_start ON rides (started_utc)"),
    // The rides left unfinished, looked for at every start.
    QStringLiteral("CREATE INDEX rides_running ON rides (session) WHERE ending IS NULL"),
};

// Version 2: room for later features: whether the ride ran on faster time,
// the invalid tickets that left the train unjudged, the tickets judged
// wrong.
const QStringList kVersion2 = {
    QStringLiteral("ALTER TABLE rides ADD COLUMN faster_time INTEGER NOT NULL DEFAULT 0 "
                   "CHECK (faster_time IN (0, 1))"),
    QStringLiteral("ALTER TABLE rides ADD COLUMN invalid_unjudged INTEGER NOT NULL DEFAULT 0"),
    QStringLiteral("ALTER TABLE rides ADD COLUMN judged_wrong INTEGER NOT NULL DEFAULT 0"),
};

// Version 3: a ride that scored nothing either way has no grade (it was
// stored as the best grade), and the best ride of each line, among those
// that closed their shift, is found without reading every ride.
const QStringList kVersion3 = {
    QStringLiteral("UPDATE rides SET grade = NULL WHERE points = 0 AND penalty = 0"),
    QStringLiteral(
        "CREATE INDEX rides_best ON rides (line, (points - penalty) DESC, COALESCE(grade, 6), started_utc, id) "
        "WHERE ending = 'shift-closed'"),
};

// Version 4: the tickets sold on the train, those sold wrong, the
// passengers who left waiting for a ticket and what the sales took in Kč.
// A ride kept before sold nothing: 0 is its truth.
const QStringList kVersion4 = {
    QStringLiteral("ALTER TABLE rides ADD COLUMN tickets_sold INTEGER NOT NULL DEFAULT 0"),
    QStringLiteral("ALTER TABLE rides ADD COLUMN sold_wrong INTEGER NOT NULL DEFAULT 0"),
    QStringLiteral("ALTER TABLE rides ADD COLUMN unserved INTEGER NOT NULL DEFAULT 0"),
    QStringLiteral("ALTER TABLE rides ADD COLUMN takings INTEGER NOT NULL DEFAULT 0"),
};

// Version 5: whether the ride was paused, and the passengers who still
// waited to buy a ticket when it was ended early (they cost nothing). A
// ride kept before was never paused and left nobody waiting.
const QStringList kVersion5 = {
    QStringLiteral("ALTER TABLE rides ADD COLUMN paused INTEGER NOT NULL DEFAULT 0 CHECK (paused IN (0, 1))"),
    QStringLiteral("ALTER TABLE rides ADD COLUMN still_waiting INTEGER NOT NULL DEFAULT 0"),
};

const QStringList* const kSteps[kLatestVersion] = {&kVersion1, &kVersion2, &kVersion3, &kVersion4, &kVersion5};

QSqlError runStep(QSqlDatabase& db, int toVersion, const QStringList& statements)
{
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("BEGIN IMMEDIATE")))
        return q.lastError();
    // Another copy of the game, started at the same moment, may have taken
    // this step already.
    if (q.exec(QStringLiteral("PRAGMA user_version")) && q.next() && q.value(0).toInt() >= toVersion) {
        q.finish();
        q.exec(QStringLiteral("ROLLBACK"));
        return {};
    }
    QStringList all = statements;
    all << QStringLiteral("PRAGMA user_version = %1").arg(toVersion);
    for (const QString& sql : all) {
        if (!q.exec(sql)) {
            const QSqlError error = q.lastError();
            q.exec(QStringLiteral("ROLLBACK"));
            return error;
        }
    }
    if (!q.exec(QStringLiteral("COMMIT"))) {
        const QSqlError error = q.lastError();
        q.exec(QStringLiteral("ROLLBACK"));
        return error;
    }
    return {};
}

} // namespace

QSqlError migrate(QSqlDatabase& db, int fromVersion)
{
    for (int version = fromVersion; version < kLatestVersion; ++version) {
        const QSqlError error = runStep(db, version + 1, *kSteps[version]);
        if (error.isValid())
            return error;
    }
    return {};
}

} // namespace journal::schema
