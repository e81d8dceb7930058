#include "journal/journal_log.h"

namespace journal {

// The program's own lines about the journal use the same name.
Q_LOGGING_CATEGORY(journalLog, "kolvana.journal", QtInfoMsg)

} // namespace journal
