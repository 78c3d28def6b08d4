/*
 * Reads and writes the fixed-size records of the "tazmir" file in the session's data folder, and
 * builds from them the ten investigation slots of a lesson. A record is found by arithmetic on its
 * number alone. Reads report through session().coderetour and pad short data with blanks; writes
 * go through ecrireenplace. preparerenquetes combines three reads: the lesson's own record, and
 * two review records picked through rangs and tablerevision by one random draw.
 */
#include "investigations/enquetes.h"

#include "core/dossier.h"
#include "core/ecritureenplace.h"
#include "core/etatsession.h"
#include "core/hasard.h"
#include "core/texte.h"

#include <QFile>

#include <algorithm>

namespace {

constexpr int taillecode = 15;
constexpr int tailleenregistrement = 2 * taillecode;
constexpr int premierenregistrement = -7;
constexpr int dernierenregistrement = 150;
constexpr int decalage = 100; // a small number n is stored as the byte n + 100

QString chemintazmir()
{
    return dossier::fichierFixe(session().dossierdonnees, QStringLiteral("tazmir"));
}

// Record -7 sits at offset 0, record 0 at 210 and lesson 1 at 240: each record number adds 30
// bytes from premierenregistrement.
qint64 positionenregistrement(int enregistrement)
{
    return qint64(tailleenregistrement) * (enregistrement - premierenregistrement);
}

// leftJustified with truncation both pads and cuts: "ab" gets 13 blanks added, and a 20-byte code
// loses its last 5 bytes.
QByteArray auformat(const QByteArray &code)
{
    return code.leftJustified(taillecode, ' ', true);
}

// Undoes the +100 storage: byte 104 gives 4, and a blank (32) gives -68. The index must lie inside
// the code.
int valeur(const QByteArray &code, int index)
{
    return static_cast<unsigned char>(code.at(index)) - decalage;
}

// Base and span of the review draw for a lesson, by rows of lessons.
struct rangrevision {
    int derniere; // last lesson of the row
    int base;
    int etendue;
};
// Rows are searched in order for the first whose derniere is at least the lesson, so they must
// stay sorted by derniere. Lesson 5 takes {5, 1, 2}; lesson 6 takes {20, 1, 3}.
constexpr std::array<rangrevision, 12> rangs = {{
    {5, 1, 2},
    {20, 1, 3},
    {25, 4, 3},
    {40, 6, 4},
    {45, 7, 4},
    {60, 12, 5},
    {67, 17, 5},
    {90, 19, 6},
    {97, 28, 6},
    {120, 30, 7},
    {127, 35, 8},
    {150, 40, 8},
}};

} // namespace

const std::array<int, 83> tablerevision = {
    -7, -6, -5, -4, -3, -2, -1, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10,
    21, 22, 23, 24, 25, 26, 27, 28, 29, 30,
    41, 42, 43, 44, 45, 46, 47, 48, 49, 50,
    61, 62, 63, 64, 65, 66, 67, 68, 69, 70, 71, 72, 73, 74, 75,
    91, 92, 93, 94, 95, 96, 97, 98, 99, 100, 101, 102, 103, 104, 105,
    121, 122, 123, 124, 125, 126, 127, 128, 129, 130, 131, 132, 133, 134, 135,
};

QByteArray enquetevide()
{
    return QByteArray(taillecode, ' ');
}

paireenquetes lireenquetes(int enregistrement)
{
    etatsession &s = session();
    s.coderetour = 1;
    QByteArray lus;
    if (enregistrement >= premierenregistrement && enregistrement <= dernierenregistrement) {
        QFile f(chemintazmir());
        if (f.open(QIODevice::ReadOnly) && f.seek(positionenregistrement(enregistrement))) {
            lus = f.read(tailleenregistrement);
            if (lus.size() == tailleenregistrement)
                s.coderetour = 0;
        }
    }
    if (lus.size() < tailleenregistrement) // a short file: the missing bytes are blanks
        lus = lus.leftJustified(tailleenregistrement, ' ');
    return {lus.left(taillecode), lus.mid(taillecode)};
}

void lirecodesenquetes()
{
    etatsession &s = session();
    s.tableenonces.fill(enonce{});
    const paireenquetes paire = lireenquetes(s.leconcourante);
    s.tableenonces[0].textebase = texte::depuisAnsi(paire.premiere);
    s.tableenonces[1].textebase = texte::depuisAnsi(paire.seconde);
}

bool ecrireenquetes(int lecon, const QByteArray &premiere, const QByteArray &seconde)
{
    if (lecon < 1 || lecon > dernierenregistrement)
        return false;
    const QByteArray enregistrement = auformat(premiere) + auformat(seconde);
    return ecrireenplace(chemintazmir(), positionenregistrement(lecon), enregistrement);
}

void preparerenquetes()
{
    etatsession &s = session();
    const int lecon = s.leconcourante;
    s.lotenquetes.fill(enquetevide());
    const rangrevision *rang = nullptr;
    if (lecon >= 1)
        for (const rangrevision &r : rangs)
            if (lecon <= r.derniere) {
                rang = &r;
                break;
            }
    if (!rang) {
        s.coderetour = 2;
        return;
    }

    const paireenquetes propres = lireenquetes(lecon);
    s.lotenquetes[8] = propres.premiere;
    s.lotenquetes[9] = propres.seconde;

    // P lies between B + 1 and B + S + 1, so positions P and P + S stay in the table;
    // the bounds also hold for a scripted draw outside [0, 1).
    const int p = std::clamp(static_cast<int>(arrondi(rang->base + hasard::tirage() * rang->etendue + 1)),
                             rang->base + 1, rang->base + rang->etendue + 1);
    // Example for lesson 30: its row is {40, 6, 4}, and a draw of 0.5 gives 6 + 2 + 1 = 9. This
    // line reads tablerevision[12], record 5, into slots 2 to 7; the read below takes
    // tablerevision[8], record 1.
    const paireenquetes seconde = lireenquetes(tablerevision[static_cast<size_t>(p + rang->etendue - 1)]);
    for (size_t slot = 2; slot < 8; slot += 2) {
        s.lotenquetes[slot] = seconde.premiere;
        s.lotenquetes[slot + 1] = seconde.seconde;
    }
    // Each lireenquetes call overwrites coderetour, so afterwards it reports only this last read,
    // the one of the easier review record.
    const paireenquetes premiere = lireenquetes(tablerevision[static_cast<size_t>(p - 1)]);
    s.lotenquetes[0] = premiere.premiere;
    s.lotenquetes[1] = premiere.seconde;
}

bool enquetepresente(const QByteArray &code)
{
    // Compares the unsigned byte with 'e' (101). A stored value of 2 or more (byte 102 and up)
    // counts as present; a blank or an empty code does not.
    return !code.isEmpty() && static_cast<unsigned char>(code.at(0)) > 'e';
}

bool enqueteutilisable(const QByteArray &code)
{
    if (code.size() < 3)
        return false;
    const int enfants = valeur(code, 0);
    const int bas = valeur(code, 1);
    const int haut = valeur(code, 2);
    return enfants >= 2 && enfants <= 4 && bas >= 0 && haut < 100 && bas < haut;
}
