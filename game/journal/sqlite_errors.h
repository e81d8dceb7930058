#pragma once

#include <QSqlError>
#include <QString>

// How the journal reads SQLite's errors, shared by its file, writes and reads.
namespace journal::sqlite {

// SQLite's primary result codes that the journal tells apart.
inline constexpr int kSqliteBusy = 5;
inline constexpr int kSqliteCorrupt = 11;
inline constexpr int kSqliteFull = 13;
inline constexpr int kSqliteNotADatabase = 26;

inline int sqliteCode(const QSqlError& error)
{
    bool ok = false;
    const int code = error.nativeErrorCode().toInt(&ok);
    return ok ? code & 0xff : -1;
}

inline bool isDamage(const QSqlError& error)
{
    const int code = sqliteCode(error);
    return code == kSqliteCorrupt || code == kSqliteNotADatabase;
}

inline QString words(const QSqlError& error)
{
    return error.databaseText().isEmpty() ? error.text() : error.databaseText();
}

inline QSqlError notRunning()
{
    return QSqlError(QStringLiteral("the ride is not running in this program"), QString(), QSqlError::StatementError);
}

} // namespace journal::sqlite
