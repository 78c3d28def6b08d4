#pragma once
// The program's lesson sequencer installed for a test, as the main window installs it:
// the end of an activity screen then opens what comes next through the test's
// navigation.

#include "core/sequence.h"
#include "session/sequenceur.h"

class SequenceurEssai {
public:
    SequenceurEssai() { installerSequence(&sequenceurlecons()); }
    ~SequenceurEssai() { installerSequence(nullptr); }
    SequenceurEssai(const SequenceurEssai &) = delete;
    SequenceurEssai &operator=(const SequenceurEssai &) = delete;
};
