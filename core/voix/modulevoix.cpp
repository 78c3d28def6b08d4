// The voice module's one entry: the program's voice, made for the program that
// loads the module (core/voixaubesoin.h).
#include "core/voix/voixespeak.h"

extern "C" Q_DECL_EXPORT Parole *quendral_creer_voix()
{
    return new VoixEspeak;
}
