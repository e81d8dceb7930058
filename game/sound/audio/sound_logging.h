#pragma once

#include <QLoggingCategory>

// The sounds' own lines on standard error, in categories of their own so
// QT_LOGGING_RULES can quiet or widen them ("kolvana.sound.warning=false").
// The program and the speakers' module each hold a copy; the rules go by
// the name.
Q_DECLARE_LOGGING_CATEGORY(lcSound)
Q_DECLARE_LOGGING_CATEGORY(lcSpeech)
