// One record of the drawings file: what decodes encodes back and decodes the same,
// and the model's lines stay on the board.
#include "commun.h"
#include "constructions/dessins.h"

#include <QLine>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *donnees, size_t taille)
{
    fuzz::nouvellesession();
    const QByteArray octets(reinterpret_cast<const char *>(donnees), static_cast<int>(taille));
    dessin d;
    if (!decoderdessin(octets, 1, d))
        return 0;
    const QList<QLine> lignes = tracermodele(d);
    fuzz::exiger(lignes.size() <= 31, "au plus 31 lignes");
    dessin relu;
    fuzz::exiger(decoderdessin(coderdessin(d.xdepart, d.ydepart, d.segments), 1, relu), "dessin réécrit");
    fuzz::exiger(tracermodele(relu) == lignes, "dessin relu identique");
    return 0;
}
