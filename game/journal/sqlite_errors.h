/*
 * Turns the driver's errors into answers the journal can act on: which SQLite code it was, whether
 * the file is damaged, and which cause to tell the player. isDamage() and causeOf() both go
 * through sqliteCode(), and they must name the same codes as damage.
 */
#pragma once

#include <QSqlError>
#include <QString>

#include "journal/journal_problem.h"

// How the journal reads SQLite's errors, shared by its file, writes and reads.
namespace journal::sqlite {

// SQLite's primary result codes that the journal tells apart.
inline constexpr int kSqlitePerm = 3;
inline constexpr int kSqliteBusy = 5;
inline constexpr int kSqliteLocked = 6;
inline constexpr int kSqliteReadOnly = 8;
inline constexpr int kSqliteIoErr = 10;
inline constexpr int kSqliteCorrupt = 11;
inline constexpr int kSqliteFull = 13;
inline constexpr int kSqliteCantOpen = 14;
inline constexpr int kSqliteAuth = 23;
inline constexpr int kSqliteNotADatabase = 26;

inline int sqliteCode(const QSqlError& error)
{
    bool ok = false;
    const int code = error.nativeErrorCode().toInt(&ok);
    // The low byte turns an extended code into its primary one: 266 & 0xff is 10, an I/O error.
    // Text that is no number gives -1, which matches none of the constants.
    return ok ? code & 0xff : -1;
}

inline bool isDamage(const QSqlError& error)
{
    const int code = sqliteCode(error);
    return code == kSqliteCorrupt || code == kSqliteNotADatabase;
}

// Why SQLite failed, in the causes the player is told.
inline JournalProblem::Cause causeOf(const QSqlError& error)
{
    using Cause = JournalProblem::Cause;
    switch (sqliteCode(error)) {
        case kSqliteFull: return Cause::NoRoom;
        case kSqlitePerm:
        case kSqliteReadOnly:
        case kSqliteAuth:
        case kSqliteCantOpen: return Cause::NoRights;
        case kSqliteBusy:
        case kSqliteLocked: return Cause::Locked;
        case kSqliteIoErr: return Cause::DiskError;
        case kSqliteCorrupt:
        case kSqliteNotADatabase: return Cause::Damaged;
        default: return Cause::Unknown;
    }
}

inline QString words(const QSqlError& error)
{
    return error.databaseText().isEmpty() ? error.text() : error.databaseText();
}

inline QSqlError notRunning()
{
    // The words go in as driver text with no native code, so causeOf() answers Unknown and words()
    // falls back to text().
    return QSqlError(QStringLiteral("the ride is not running in this program"), QString(), QSqlError::StatementError);
}

} // namespace journal::sqlite
