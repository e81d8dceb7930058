#pragma once

#include <QString>

namespace app {

// --export-journal: the rides of the journal in dataDir as CSV, oldest
// first, to file ("-": standard output); the program's exit status.
int exportJournal(const QString& dataDir, const QString& file);

} // namespace app
