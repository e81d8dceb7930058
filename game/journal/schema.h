#pragma once

#include <QSqlDatabase>
#include <QSet>
#include <QSqlError>
#include <QString>

namespace journal::schema {

// The newest layout of the journal file this game writes. The file keeps its
// own in PRAGMA user_version; 0 is a file with nothing in it yet.
constexpr int kLatestVersion = 7;

// Marks the file as a Kolvana journal (PRAGMA application_id, "Kolv").
constexpr int kApplicationId = 0x4B6F6C76;

// What a file claiming the version lacks of the tables, columns and
// triggers the game made at that version ("no table rides, no column
// stations.seq"); empty when it has them all. Given the file's tables, its
// columns as "table.column" and its triggers.
QString mismatch(const QSet<QString>& tables, const QSet<QString>& columns, const QSet<QString>& triggers, int version);

// Brings a file at fromVersion up to kLatestVersion, one numbered step
// after another, each step with its version number in one transaction: a
// step cut short leaves the file at the version before it. Returns the
// error of the step that failed, or no error.
QSqlError migrate(QSqlDatabase& db, int fromVersion);

} // namespace journal::schema
