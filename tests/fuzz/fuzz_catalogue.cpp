// Lesson catalogue lecon.lst: any bytes give the 3000-byte image, and every lesson's
// counts and level read without fault.
#include "commun.h"
#include "problems/lecons.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *donnees, size_t taille)
{
    fuzz::nouvellesession();
    fuzz::ecrire(QStringLiteral("lecon.lst"), donnees, taille);
    lirecatalogue();
    fuzz::exiger(session().cataloguelecons.size() == 3000, "image de 3000 octets");
    for (int lecon = 1; lecon <= 150; ++lecon) {
        fuzz::exiger(nbenonces(lecon) >= 0 && nbenquetes(lecon) >= 0, "compte positif");
        niveaulecon(lecon);
    }
    return 0;
}
