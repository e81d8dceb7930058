/*
 * Defines the journal's logging category, debug messages off, and a process-wide message pattern.
 */
#include "app/logging.h"

Q_LOGGING_CATEGORY(lcJournal, "kolvana.journal", QtInfoMsg)

namespace app {

void nameOurLines() { qSetMessagePattern(QStringLiteral("%{if-category}%{appname}: %{endif}%{message}")); }

} // namespace app
