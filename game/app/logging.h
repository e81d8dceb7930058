#pragma once

#include <QLoggingCategory>

// The ride journal's lines on standard error (a journal that cannot be
// opened or exported), in a category QT_LOGGING_RULES can quiet or widen.
Q_DECLARE_LOGGING_CATEGORY(lcJournal)

namespace app {

// Our lines on standard error begin with the program's name, as a command
// line program's do ("Kolvana03: no sound: ..."); lines of Qt's own
// categories get it too, Qt's uncategorised ones stay as they are. The
// QT_MESSAGE_PATTERN environment variable still overrides it.
void nameOurLines();

} // namespace app
