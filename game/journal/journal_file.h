#pragma once

#include <QSqlDatabase>
#include <QString>
#include <memory>

#include "journal/journal_problem.h"

class QLockFile;
class QSqlError;

namespace journal {

// The journal's file and its life: found or made in the game's data folder,
// checked, put aside when damaged, brought up to date when older, refused
// when newer, and held by a lock while this program runs, so that another
// copy of the game tells its running rides from those a program that is
// gone left behind (marked interrupted when the file is opened). It keeps
// the connection the writes and reads use, and what the last call of any
// of them found wrong.
class JournalFile {
public:
    static constexpr const char* kFileName = "journal.sqlite";

    JournalFile();
    ~JournalFile();
    JournalFile(const JournalFile&) = delete;
    JournalFile& operator=(const JournalFile&) = delete;

    // See Journal for what each opening does.
    JournalProblem open(const QString& folder);
    JournalProblem openExisting(const QString& folder);
    JournalProblem openInMemory();
    // Open, or opened again now where it could not be before (a folder that
    // was not writable); false while it cannot be, or is a newer file.
    bool reopen();

    bool isOpen() const { return open_; }
    QString filePath() const;
    QString connectionName() const { return connection_; }
    QSqlDatabase& database() { return db_; }
    // This program's name for the rides it writes.
    const QString& session() const { return session_; }

    const JournalProblem& lastProblem() const { return problem_; }
    void setProblem(JournalProblem problem) { problem_ = std::move(problem); }
    // A failed write or read said as the player reads it.
    JournalProblem writeProblem(const QSqlError& error) const;
    JournalProblem readProblem(const QSqlError& error) const;

private:
    enum class Check {
        Ok,
        Damaged,
        Newer,
        Failed
    };
    JournalProblem openFile();
    Check connectAndCheck(const QString& path, JournalProblem& problem);
    QString putAside(const QString& path, QString& error);
    JournalProblem markAbandonedRides();
    void removeStaleLocks();
    QString sessionLockPath(const QString& session) const;
    void close();

    QString connection_;
    QSqlDatabase db_;
    QString folder_;
    QString session_;
    std::unique_ptr<QLockFile> lock_;
    bool open_ = false;
    bool refused_ = false; // a newer file: never touched again by this object
    JournalProblem problem_;
};

} // namespace journal
