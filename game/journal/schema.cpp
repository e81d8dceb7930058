#include "journal/schema.h"

#include <QSqlQuery>
#include <QStringList>
#include <initializer_list>
#include <utility>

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

// A ride's value as the totals count it: a count the game could have
// written, or nothing (a value edited by hand is not added up).
QString counted(const char* row, const char* column)
{
    return QStringLiteral(
               "(CASE WHEN typeof(%1.%2) = 'integer' AND %1.%2 BETWEEN 0 AND 2147483647 THEN %1.%2 ELSE 0 END)")
        .arg(QLatin1String(row), QLatin1String(column));
}

QString graded(const char* row)
{
    return QStringLiteral("(typeof(%1.grade) = 'integer' AND %1.grade BETWEEN 1 AND 5)").arg(QLatin1String(row));
}

QString grade(const char* row)
{
    return QStringLiteral("(CASE WHEN %1 THEN %2.grade ELSE 0 END)").arg(graded(row), QLatin1String(row));
}

// "tickets = tickets + NEW's - OLD's, ..." for the totals of one write: the
// row to add (NEW), the row to take away (OLD), or both for a change.
QString change(const char* add, const char* takeAway)
{
    QStringList sets;
    for (const auto& [total, column] :
         {std::pair {"tickets", "tickets"}, std::pair {"points", "points"}, std::pair {"penalty", "penalty"},
          std::pair {"tickets_sold", "tickets_sold"}, std::pair {"takings", "takings"}}) {
        QString set = QStringLiteral("%1 = %1").arg(QLatin1String(total));
        if (add)
            set += QStringLiteral(" + ") + counted(add, column);
        if (takeAway)
            set += QStringLiteral(" - ") + counted(takeAway, column);
        sets << set;
    }
    QString g = QStringLiteral("graded = graded"), gs = QStringLiteral("grades = grades");
    if (add) {
        g += QStringLiteral(" + ") + graded(add);
        gs += QStringLiteral(" + ") + grade(add);
    }
    if (takeAway) {
        g += QStringLiteral(" - ") + graded(takeAway);
        gs += QStringLiteral(" - ") + grade(takeAway);
    }
    return (sets << g << gs).join(QStringLiteral(", "));
}

// Version 5: what every ride adds up to, kept in one row beside the rides
// by the file itself at each write of a ride, so the journal window reads
// its totals without counting every ride. An older file counts once, here.
const QStringList kVersion5 = {
    QStringLiteral(R"(CREATE TABLE ride_totals (
        id INTEGER PRIMARY KEY CHECK (id = 1),
        rides INTEGER NOT NULL,
        tickets INTEGER NOT NULL,
        points INTEGER NOT NULL,
        penalty INTEGER NOT NULL,
        graded INTEGER NOT NULL,
        grades INTEGER NOT NULL,
        tickets_sold INTEGER NOT NULL,
        takings INTEGER NOT NULL))"),
    QStringLiteral("INSERT INTO ride_totals SELECT 1, COUNT(*), TOTAL(%1), TOTAL(%2), TOTAL(%3), TOTAL(%4), TOTAL(%5), "
                   "TOTAL(%6), TOTAL(%7) FROM rides r")
        .arg(counted("r", "tickets"), counted("r", "points"), counted("r", "penalty"), graded("r"), grade("r"),
             counted("r", "tickets_sold"), counted("r", "takings")),
    QStringLiteral("CREATE TRIGGER ride_totals_insert AFTER INSERT ON rides BEGIN "
                   "UPDATE ride_totals SET rides = rides + 1, %1; END")
        .arg(change("NEW", nullptr)),
    QStringLiteral("CREATE TRIGGER ride_totals_update AFTER UPDATE ON rides BEGIN UPDATE ride_totals SET %1; END")
        .arg(change("NEW", "OLD")),
    QStringLiteral("CREATE TRIGGER ride_totals_delete AFTER DELETE ON rides BEGIN "
                   "UPDATE ride_totals SET rides = rides - 1, %1; END")
        .arg(change(nullptr, "OLD")),
};

// Version 6: whether the ride was paused, and the passengers who still
// waited to buy a ticket when it was ended early (they cost nothing). A
// ride kept before was never paused and left nobody waiting.
const QStringList kVersion6 = {
    QStringLiteral("ALTER TABLE rides ADD COLUMN paused INTEGER NOT NULL DEFAULT 0 CHECK (paused IN (0, 1))"),
    QStringLiteral("ALTER TABLE rides ADD COLUMN still_waiting INTEGER NOT NULL DEFAULT 0"),
};

// Version 7: the terms each ride ran under (its level, whether without
// hurry, the day's bulletin, its goal and whether the goal was met) and
// every ticket judged in it, with its kind, its flaw and whether the
// judgement was right: the conductor's record is read from them. A ride
// kept before ran at the player's own settings, in a hurry, without a
// bulletin or a goal, and its judgements are not known.
const QStringList kVersion7 = {
    QStringLiteral("ALTER TABLE rides ADD COLUMN level TEXT NOT NULL DEFAULT 'custom'"),
    QStringLiteral("ALTER TABLE rides ADD COLUMN relaxed INTEGER NOT NULL DEFAULT 0 CHECK (relaxed IN (0, 1))"),
    QStringLiteral("ALTER TABLE rides ADD COLUMN bulletin TEXT NOT NULL DEFAULT ''"),
    QStringLiteral("ALTER TABLE rides ADD COLUMN goal TEXT NOT NULL DEFAULT ''"),
    QStringLiteral("ALTER TABLE rides ADD COLUMN goal_outcome TEXT CHECK (goal_outcome IN ('met', 'not-met'))"),
    QStringLiteral(R"(CREATE TABLE judgements (
        ride_id INTEGER NOT NULL REFERENCES rides (id) ON DELETE CASCADE,
        seq INTEGER NOT NULL,
        ticket_kind TEXT NOT NULL,
        flaw TEXT NOT NULL,
        judged_right INTEGER NOT NULL CHECK (judged_right IN (0, 1)),
        PRIMARY KEY (ride_id, seq)) WITHOUT ROWID)"),
};

const QStringList* const kSteps[kLatestVersion] = {&kVersion1, &kVersion2, &kVersion3, &kVersion4,
                                                   &kVersion5, &kVersion6, &kVersion7};

// The tables and columns a file of each version has, and the triggers.
struct Table {
    const char* name;
    int since;
    std::initializer_list<std::pair<const char*, int>> columns; // name, the version that added it
};
const Table kTables[] = {
    {"rides", 1, {{"id", 1},           {"session", 1},      {"started_utc", 1},   {"started_local", 1},
                  {"line", 1},         {"direction", 1},    {"from_station", 1},  {"to_station", 1},
                  {"departure_ms", 1}, {"ending", 1},       {"points", 1},        {"penalty", 1},
                  {"tickets", 1},      {"grade", 1},        {"faster_time", 2},   {"invalid_unjudged", 2},
                  {"judged_wrong", 2}, {"tickets_sold", 4}, {"sold_wrong", 4},    {"unserved", 4},
                  {"takings", 4},      {"paused", 6},       {"still_waiting", 6}, {"level", 7},
                  {"relaxed", 7},      {"bulletin", 7},     {"goal", 7},          {"goal_outcome", 7}}},
    {"stations",
     1,
     {{"ride_id", 1}, {"seq", 1}, {"station", 1}, {"timetabled_ms", 1}, {"actual_ms", 1}, {"delay_ms", 1}}},
    {"ride_totals",
     5,
     {{"id", 5},
      {"rides", 5},
      {"tickets", 5},
      {"points", 5},
      {"penalty", 5},
      {"graded", 5},
      {"grades", 5},
      {"tickets_sold", 5},
      {"takings", 5}}},
    {"judgements", 7, {{"ride_id", 7}, {"seq", 7}, {"ticket_kind", 7}, {"flaw", 7}, {"judged_right", 7}}},
};
const std::pair<const char*, int> kTriggers[] = {
    {"ride_totals_insert", 5}, {"ride_totals_update", 5}, {"ride_totals_delete", 5}};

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

QString mismatch(const QSet<QString>& tables, const QSet<QString>& columns, const QSet<QString>& triggers, int version)
{
    QStringList wrong;
    for (const Table& t : kTables) {
        if (t.since > version)
            continue;
        const QString table = QLatin1String(t.name);
        if (!tables.contains(table)) {
            wrong << QStringLiteral("no table %1").arg(table);
            continue;
        }
        for (const auto& [column, since] : t.columns) {
            if (since <= version && !columns.contains(table + QLatin1Char('.') + QLatin1String(column)))
                wrong << QStringLiteral("no column %1.%2").arg(table, QLatin1String(column));
        }
    }
    for (const auto& [trigger, since] : kTriggers) {
        if (since <= version && !triggers.contains(QLatin1String(trigger)))
            wrong << QStringLiteral("no trigger %1").arg(QLatin1String(trigger));
    }
    return wrong.join(QStringLiteral(", "));
}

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
