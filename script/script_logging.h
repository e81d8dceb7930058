#pragma once

#include <QLoggingCategory>

// Script mode's own lines on standard error (its report goes to standard
// output), in a category QT_LOGGING_RULES can quiet or widen.
Q_DECLARE_LOGGING_CATEGORY(lcScript)
