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
        // The file was not a journal, was cut short or failed its integrity
        // check: it now lies at movedTo, and a new journal was started at path.
        Damaged,
        // The file was written by a newer game: it is neither read nor written.
        NewerSchema,
        // The CSV export could not be written.
        ExportFailed,
        // No journal in the folder to read (nothing is created to read it).
        Missing,
    };

    JournalProblem() = default;
    JournalProblem(Kind k, QString file, QString why = {}) : kind(k), path(std::move(file)), detail(std::move(why)) { }

    Kind kind = Kind::None;
    QString path; // the journal file, the data folder, or the export file
    QString movedTo; // where a damaged journal was put aside
    QString detail; // the system's or SQLite's own words
    int fileVersion = 0; // the schema version of a newer file
    int knownVersion = 0; // the newest schema version this game knows

    explicit operator bool() const { return kind != Kind::None; }
};

// The short message for the player, in Czech. Every Czech text of the
// journal's storage is here.
QString playerMessage(const JournalProblem& problem);

} // namespace journal
