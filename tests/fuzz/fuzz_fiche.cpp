// Pupil file, compressed or plain: what reads writes back and reads the same.
#include "commun.h"
#include "core/fichiereleve.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *donnees, size_t taille)
{
    fuzz::nouvellesession();
    fuzz::ecrire(QStringLiteral("ELEVE.FKN"), donnees, taille);
    lirefiche(fuzz::dossier() + QStringLiteral("ELEVE.FKN"), false);
    // A nonzero return code means the bytes are not a readable pupil file, so the input is skipped
    // rather than failed.
    if (session().coderetour != 0)
        return 0;
    // The plain-text form of the pupil is the comparison key for the round trip.
    const QByteArray lu = textefiche(session().eleve);
    ecrirefiche(fuzz::dossier() + QStringLiteral("RELU.FKN"));
    fuzz::exiger(session().coderetour == 0, "fiche réécrite");
    // A default pupil replaces the one in memory, so the reread must supply every field itself.
    session().eleve = fichiereleve();
    lirefiche(fuzz::dossier() + QStringLiteral("RELU.FKN"), false);
    fuzz::exiger(session().coderetour == 0, "fiche réécrite relue");
    fuzz::exiger(textefiche(session().eleve) == lu, "fiche relue identique");
    return 0;
}
