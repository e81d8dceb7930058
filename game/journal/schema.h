#pragma once

#include <QSqlDatabase>
#include <QSqlError>

namespace journal::schema {

// The newest layout of the journal file this game writes. The file keeps its
// own in PRAGMA user_version; 0 is a file with nothing in it yet.
constexpr int kLatestVersion = 5;

// Marks the file as a Kolvana journal (PRAGMA application_id, "Kolv").
constexpr int kApplicationId = 0x4B6F6C76;

// Brings a file at fromVersion up to kLatestVersion, one numbered step
// after another, each step with its version number in one transaction: a
// step cut short leaves the file at the version before it. Returns the
// error of the step that failed, or no error.
QSqlError migrate(QSqlDatabase& db, int fromVersion);

} // namespace journal::schema
