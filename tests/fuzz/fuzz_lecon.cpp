// Lesson problem file LECONn.QLV: what decodes encodes back and decodes the same.
#include "commun.h"
#include "problems/lecons.h"

namespace {
bool memes(const enonce &a, const enonce &b)
{
    return a.textebase == b.textebase && a.reponsebase == b.reponsebase && a.estimation == b.estimation
           && a.reponseestimation == b.reponseestimation && a.information == b.information
           && a.texteaide == b.texteaide && a.reponseaide == b.reponseaide;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *donnees, size_t taille)
{
    fuzz::nouvellesession();
    std::array<enonce, 10> lus;
    const int lignes = decoderlecon(QByteArray(reinterpret_cast<const char *>(donnees), static_cast<int>(taille)), lus);
    fuzz::exiger(lignes >= 0 && lignes <= 70, "lignes lues");
    if (lignes < 70)
        return 0;
    // A line that holds a line break cannot be one line of the file: such a lesson
    // is not what the editor writes, and its write-back is not asked for.
    for (const enonce &e : lus)
        for (const QString *c : {&e.textebase, &e.reponsebase, &e.estimation, &e.reponseestimation,
                                 &e.information, &e.texteaide, &e.reponseaide})
            if (c->contains(QLatin1Char('\r')) || c->contains(QLatin1Char('\n')))
                return 0;
    std::array<enonce, 10> relus;
    fuzz::exiger(decoderlecon(coderlecon(lus), relus) == 70, "leçon réécrite complète");
    for (int i = 0; i < 10; ++i)
        fuzz::exiger(memes(lus[i], relus[i]), "énoncé relu identique");
    return 0;
}
