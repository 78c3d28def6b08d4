// Access file: what reads writes back and reads the same.
#include "commun.h"
#include "core/parametres.h"

// Each input is read as an access file, rewritten from what was read, reread, and then compared
// with the first read.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *donnees, size_t taille)
{
    // The session is reset for every input, so access levels or a return code left by the previous
    // input cannot affect this one.
    fuzz::nouvellesession();
    fuzz::ecrire(QStringLiteral("motpasse"), donnees, taille);
    session().cheminacces = fuzz::dossier() + QStringLiteral("motpasse");
    lireacces();
    // The first read is copied here, because session().acces is reset before the second read.
    const Acces lu = session().acces;
    // Whatever the bytes, the reader must leave exactly 15 menu levels. Each index from 0 to 14 is
    // then passed to niveaumenu only to run it; its result is not checked.
    fuzz::exiger(lu.niveauxmenus.size() == 15, "quinze niveaux");
    for (int k = 0; k < 15; ++k)
        niveaumenu(k);
    // The rewrite goes to a second file, so the fuzzed input stays on disk as it was read.
    session().cheminacces = fuzz::dossier() + QStringLiteral("relu");
    ecrireacces(lu.niveauxmenus, lu.motpasseenseignant, lu.motpassegestionnaire);
    if (session().coderetour != 0)
        return 0; // levels or passwords the editor could not have written are refused
    // The reset means the reread can only pass on values it takes from the rewritten file.
    session().acces = Acces();
    lireacces();
    fuzz::exiger(session().acces.niveauxmenus == lu.niveauxmenus, "niveaux relus");
    // A password may come back either unchanged or trimmed of surrounding spaces, and both count
    // as the same.
    fuzz::exiger(session().acces.motpasseenseignant == lu.motpasseenseignant.trimmed()
                     || session().acces.motpasseenseignant == lu.motpasseenseignant,
                 "mot de passe de l'enseignant relu");
    fuzz::exiger(session().acces.motpassegestionnaire == lu.motpassegestionnaire.trimmed()
                     || session().acces.motpassegestionnaire == lu.motpassegestionnaire,
                 "mot de passe du gestionnaire relu");
    return 0;
}
