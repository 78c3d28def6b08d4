// Layout of a problem text: any text lays out on at most seven lines, whatever it holds.
#include "commun.h"
#include "problems/miseenpage.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *donnees, size_t taille)
{
    fuzz::nouvellesession();
    const QString texte = QString::fromUtf8(reinterpret_cast<const char *>(donnees), static_cast<qsizetype>(taille));
    // A width of 110 twips a character stands for Arial 12 bold.
    const MesureLargeur largeur = [](const QString &t) { return 110.0 * static_cast<double>(t.size()); };
    const Disposition d = affichertexte(texte, false, true, largeur);
    fuzz::exiger(d.L >= 0 && d.L <= 6, "sept lignes au plus");
    return 0;
}
