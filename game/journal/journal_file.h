#pragma once

#include <QSqlDatabase>
#include <QString>
#include <memory>
#include <utility>

#include "journal/journal_problem.h"

class QLockFile;
class QSqlError;
class QSqlQuery;

namespace journal {

class WholeCheck;

// The journal's file and its life: found or made in the game's data folder,
// checked, put aside when damaged or another program's, brought up to date
// when older, refused when newer, opened for reading only where it cannot
// be written, and held by a lock while this program runs, so that another
// copy of the game tells its running rides from those a program that is
// gone left behind (marked interrupted when the file is opened). It keeps
// the connection the writes and reads use, and what the last call of any
// of them found wrong.
//
// Each opening checks the file's mark, version, tables and columns, which
// costs the same at any size. The whole file is checked page by page only
// when a program that used it is gone without closing it (a crash, a power
// cut): a file closed cleanly is as sound as it was left. That check runs
// on a thread of its own while the rides can be read; the first write
// waits for its verdict (a damaged file is put aside before anything is
// written to it), and the end of this object never waits for it.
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
    // Open for writing, or opened again now where it could not be before (a
    // folder that was not writable); false while it cannot be written, or
    // is a newer file.
    bool reopen();

    bool isOpen() const { return open_; }
    // Open for reading only: the rides are there, new ones are not kept.
    bool readOnly() const { return readOnly_; }
    // Why it is open for reading only; none when it is not.
    const JournalProblem& readOnlyProblem() const { return readOnlyProblem_; }
    // The file's version, kLatestVersion once brought up to date (a file
    // read only stays at its own).
    int version() const { return version_; }
    // Applies the verdict of the check of the whole file once it is in,
    // waiting for it where asked: a damaged file is put aside and a new
    // journal started, a sound one has its abandoned rides marked. Returns
    // what the player is to be told, once.
    JournalProblem settle(bool wait);
    // Whether a check of the whole file is still running.
    bool checking() const { return check_ != nullptr; }
    // What the last verdict applied found to tell the player, given once.
    JournalProblem takeNews() { return std::exchange(news_, {}); }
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
    // A read or write found the file damaged: put aside and a new journal
    // started where it can be (a Damaged problem), else said as a failed read.
    JournalProblem damageFound(const QSqlError& error);
    JournalProblem damageFound(const QString& detail);

private:
    enum class Check {
        Ok,
        Damaged,
        NotAJournal,
        Newer,
        Failed
    };
    // How the file is opened: to be written, to be read (it cannot be
    // written), or read as it lies on the disk (not even its write-ahead
    // log can be opened).
    enum class Access {
        Write,
        Read,
        AsItLies
    };
    JournalProblem openFile();
    JournalProblem openForReading(const QString& path, const JournalProblem& why);
    Check connectAndCheck(const QString& path, JournalProblem& problem, Access access, bool whole);
    Check checkLayout(QSqlQuery& q, const QString& path, JournalProblem& problem, QSqlError& error);
    bool leftUncleanly() const;
    QString putAside(const QString& path, const QString& suffix, QString& error);
    JournalProblem markAbandonedRides();
    void removeStaleLocks();
    QString sessionLockPath(const QString& session) const;
    void close();

    QString connection_;
    QSqlDatabase db_;
    QString folder_;
    QString session_;
    std::unique_ptr<QLockFile> lock_;
    std::unique_ptr<WholeCheck> check_;
    bool open_ = false;
    bool refused_ = false; // a newer file: never touched again by this object
    bool readOnly_ = false;
    int version_ = 0;
    JournalProblem readOnlyProblem_;
    JournalProblem problem_;
    JournalProblem news_;
    bool checkedNow_ = false;
};

} // namespace journal
