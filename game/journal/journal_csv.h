#pragma once

#include <QByteArray>
#include <QString>
#include <vector>

#include "journal/journal.h"
#include "journal/journal_problem.h"

namespace journal {

// The rides as CSV: a header row, then one row per ride in the order given;
// UTF-8, CRLF line ends, a field quoted when it holds a comma, a quote or
// a line break, its quotes doubled.
QByteArray ridesCsv(const std::vector<RideRecord>& rides);
// Its header row, and one ride's row; a ride that cannot be read keeps
// only its id, with "unreadable" for its ending.
QByteArray csvHeader();
QByteArray csvRow(const RideRecord& ride);

// Writes every ride of the journal, oldest first, to a CSV file, row by
// row as they are read, replacing the file only once the whole export is
// written; "-" is standard output.
JournalProblem exportCsv(Journal& journal, const QString& file);

} // namespace journal
