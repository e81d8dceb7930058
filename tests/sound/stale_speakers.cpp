// A speakers' module left from another build of the game: its mark differs,
// and the game must never call it.
#include <QtGlobal>
#include <cstdlib>

extern "C" Q_DECL_EXPORT const char* kolvanaSpeakersBuild() { return "0.0-another-build"; }

extern "C" Q_DECL_EXPORT void* kolvanaOpenSpeakers(const void*, const void*, void*) { std::abort(); }
