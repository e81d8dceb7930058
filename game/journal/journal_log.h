#pragma once

#include <QLoggingCategory>

namespace journal {

// The library's own words about a failure of the journal (SQLite's, the
// system's): the player reads the game's sentence, the log keeps these.
Q_DECLARE_LOGGING_CATEGORY(journalLog)

} // namespace journal
