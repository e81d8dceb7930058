/*
 * Defines both logging categories, with messages from info level upwards enabled by default.
 */
#include "sound/audio/sound_logging.h"

Q_LOGGING_CATEGORY(lcSound, "kolvana.sound", QtInfoMsg)
Q_LOGGING_CATEGORY(lcSpeech, "kolvana.speech", QtInfoMsg)
