// Settings file: what reads writes back and reads the same.
#include "commun.h"
#include "core/parametres.h"

namespace {
// Only these six settings are compared; any other member of Reglages goes unchecked by the round
// trip.
bool memes(const Reglages &a, const Reglages &b)
{
    return a.dossiereleves == b.dossiereleves && a.leconsaumenu == b.leconsaumenu
           && a.inscriptionrefusee == b.inscriptionrefusee && a.activitesdefaut == b.activitesdefaut
           && a.choixactivites == b.choixactivites && a.ponderation == b.ponderation;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *donnees, size_t taille)
{
    fuzz::nouvellesession();
    fuzz::ecrire(QStringLiteral("defaut"), donnees, taille);
    session().reglages = Reglages();
    // The folder is cleared after default construction, so an empty folder after reading shows the
    // reader never set it. Such inputs are skipped just below.
    session().reglages.dossiereleves.clear();
    lirereglages(fuzz::dossier() + QStringLiteral("defaut"));
    if (session().coderetour != 0 || session().reglages.dossiereleves.isEmpty())
        return 0;
    const Reglages lu = session().reglages;
    // The settings are written to a separate file, so the fuzzed input is not overwritten.
    ecrirereglages(fuzz::dossier() + QStringLiteral("relu"));
    // This refusal is the only write failure tolerated. Once a write succeeds, the reread must
    // succeed too.
    if (session().coderetour != 0)
        return 0; // a value the writer refuses is reported, not written
    session().reglages = Reglages();
    // The state is reset the same way as before the first read, so the comparison passes only on
    // values actually read from the rewritten file.
    session().reglages.dossiereleves.clear();
    lirereglages(fuzz::dossier() + QStringLiteral("relu"));
    fuzz::exiger(session().coderetour == 0, "réglages réécrits relus");
    fuzz::exiger(memes(session().reglages, lu), "réglages relus identiques");
    return 0;
}
