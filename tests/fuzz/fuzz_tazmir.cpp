// Investigations file tazmir: every record reads without fault, and what reads writes
// back at its place and reads the same.
#include "commun.h"
#include "investigations/enquetes.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *donnees, size_t taille)
{
    fuzz::nouvellesession();
    fuzz::ecrire(QStringLiteral("tazmir"), donnees, taille);
    for (int r = -8; r <= 151; ++r) {
        const paireenquetes p = lireenquetes(r);
        fuzz::exiger(p.premiere.size() == 15 && p.seconde.size() == 15, "deux codes de 15 octets");
        enquetepresente(p.premiere);
        enqueteutilisable(p.premiere);
        enqueteutilisable(p.seconde);
    }
    const int lecon = 1 + static_cast<int>(taille % 150);
    const paireenquetes avant = lireenquetes(lecon);
    if (session().coderetour != 0)
        return 0;
    if (!ecrireenquetes(lecon, avant.premiere, avant.seconde))
        return 0;
    const paireenquetes apres = lireenquetes(lecon);
    fuzz::exiger(apres.premiere == avant.premiere && apres.seconde == avant.seconde, "enregistrement relu");
    return 0;
}
