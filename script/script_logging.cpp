/*
 * Defines the script log category, showing messages from info level up.
 */
#include "script/script_logging.h"

Q_LOGGING_CATEGORY(lcScript, "kolvana.script", QtInfoMsg)
