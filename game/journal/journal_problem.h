#pragma once

#include <QString>
#include <utility>

namespace journal {

// What went wrong with the journal file, with the files it concerns. The
// game plays on whatever it is; the player is told once.
struct JournalProblem {
    enum class Kind {
        None,
        // The data folder cannot be created or the file cannot be opened there.
        FolderNotWritable,
        // A write failed because the disk is full.
        DiskFull,
        // A write failed for another reason (the file went read-only, ...).
        WriteFailed,
        // Reading the rides failed.
        ReadFailed,
        // The file was cut short, failed its integrity check or lacks the
        // tables of its version: it now lies at movedTo, and a new journal
        // was started at path.
        Damaged,
        // The file was written by a newer game: it is neither read nor written.
        NewerSchema,
        // The CSV export could not be written.
        ExportFailed,
        // No journal in the folder to read (nothing is created to read it).
        Missing,
        // The file is another program's (an SQLite file without the
        // journal's mark): it now lies at movedTo, and a new journal was
        // started at path.
        NotAJournal,
        // The journal can be read but not written where it is (path is its
        // folder): its rides are shown, new ones are not kept.
        ReadOnly,
    };

    // Why it could not be done, as far as the system says.
    enum class Cause {
        Unknown,
        NoRoom, // the disk is full
        NoRights, // the player may not write there (or the disk is read-only)
        Locked, // another program holds the file
        NotAFolder, // a file stands where a folder of the path should be
        NotAFile, // something other than a file (a folder) has the journal's name
        DiskError, // the disk failed to read or write
        Damaged, // the file is damaged where it was read
    };

    JournalProblem() = default;
    JournalProblem(Kind k, QString file, QString why = {}, Cause c = Cause::Unknown)
        : kind(k),
          path(std::move(file)),
          detail(std::move(why)),
          cause(c)
    { }

    Kind kind = Kind::None;
    QString path; // the journal file, the data folder, or the export file
    QString movedTo; // where a damaged journal was put aside
    QString detail; // the system's or SQLite's own words, for the log only
    Cause cause = Cause::Unknown;
    int fileVersion = 0; // the schema version of a newer file
    int knownVersion = 0; // the newest schema version this game knows

    explicit operator bool() const { return kind != Kind::None; }
};

// The short message for the player, in the player's language, in the
// game's own words (the library's words stay in detail, for the log).
// Every text of the journal's storage is here.
QString playerMessage(const JournalProblem& problem);

// The cause of a failure of the system's, from its error number.
JournalProblem::Cause causeOfErrno(int error);

} // namespace journal
