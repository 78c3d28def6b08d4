/*
 * Prints pupils' results reports through the printer seam. imprimerinscriptions reads each file in
 * turn and calls imprimerbilan at the height of the report's slot. imprimerbilan writes the
 * heading, captions, legend and activities, then calls tracergrille for the lesson grid. Heights
 * are in twips from the report's top y, and tabulation places text by character column.
 */
#include "management/impressionbilan.h"

#include "core/dates.h"
#include "core/fichiereleve.h"
#include "core/horloge.h"
#include "core/imprimante.h"

#include <algorithm>

namespace bilan {

namespace {

// Moves the printing position to character column n, on the next line when the
// position already stands past it.
void tabulation(int n)
{
    Imprimante &i = imprimante();
    const double x = colonne(n);
    // Half a unit of slack keeps a position lying just on the column from counting as past it.
    const double y = i.positionx() > x + 0.5 ? i.positiony() + i.hauteurligne() : i.positiony();
    i.position(x, y);
}

void ecrireencolonne(int n, double y, const QString &texte)
{
    // Starting from x 0 at the wanted height makes the tab move along that line rather than from
    // where the last text ended.
    imprimante().position(0, y);
    tabulation(n);
    imprimante().ecrire(texte);
}

// The captions' places from the top of the report's screen.
constexpr double hautnom = 240;
constexpr double hautnombre = 600;
constexpr double hautmoyenne = 960;
constexpr double hautgrille = 1440;
constexpr double hautlegende = 3720;

} // namespace

void tracergrille(const Resultat &r, double y)
{
    Imprimante &i = imprimante();
    for (const Cellule &c : grille(r)) {
        // Each cell is placed by its column and row: x starts at 2200, and h starts 2260 below the
        // reference height.
        const double x = 2200 + c.colonne * ecartcolonnes;
        const double h = y + 2260 + c.rangee * ecartrangees;
        i.boite(x, h, largeurcellule, hauteurcellule);
        // A vertical line at the separation offset parts the cell's number from its letter.
        i.ligne(x + separation, h, x + separation, h + hauteurcellule);
        ecrireen(x + margenumero, h + margehaute, c.numero);
        ecrireen(x + margelettre, h + margehaute, QString(c.lettre));
    }
}

void imprimerbilan(const fichiereleve &eleve, const QString &codegroupe, int ponderation, double y)
{
    Imprimante &i = imprimante();
    i.position(1500, y);
    tabulation(23);
    i.ecrire(QStringLiteral("QUENDRAL (")
             + datefrancaise(horloge().aujourdhui())
             + QStringLiteral(")"));
    tabulation(100);
    i.ecrire(QStringLiteral("Groupe ") + codegroupe);

    const Poids p = poids(ponderation, eleve.activiteseleve);
    const Resultat r = calculerbilan(eleve, p);
    ecrireencolonne(23, y + 200 + hautnom,
                    QStringLiteral("Nom :  ") + eleve.prenom + QStringLiteral("  ") + eleve.nom);
    ecrireencolonne(23, y + 200 + hautnombre,
                    QStringLiteral("Nombre de leçons terminées :  ") + QString::number(r.nombre));
    ecrireencolonne(23, y + 200 + hautmoyenne, QStringLiteral("Niveau moyen de réussite :  ") + r.moyenne);
    ecrireencolonne(23, y + 200 + hautgrille, QStringLiteral("Niveau de réussite de chaque leçon "));

    const double legende = y + 200 + hautlegende;
    ecrireencolonne(37, legende, QStringLiteral("A-C : très bien"));
    tabulation(55);
    i.ecrire(QStringLiteral("G-I : assez bien"));
    tabulation(75);
    i.ecrire(QStringLiteral("M-Z : échec"));
    const double suivante = legende + i.hauteurligne();
    ecrireencolonne(37, suivante, QStringLiteral("D-F : bien"));
    tabulation(55);
    i.ecrire(QStringLiteral("J-L : insuffisant"));

    const QStringList lignes = activiteschoisies(eleve.activiteseleve, p, QStringLiteral("\n"))
                                   .split(QLatin1Char('\n'));
    // 200 twips apart, or a line of the printer's font when that is taller: the
    // lines of an 11-point font are, and their accents would touch the line above.
    const double ecart = std::max(200.0, i.hauteurligne());
    for (int k = 0; k < lignes.size(); ++k)
        ecrireen(6800, y + 800 + ecart * k, lignes.at(k));

    // The reference height is 300 above the report's top, so the first cell lies at y + 1960.
    tracergrille(r, y - 300);
}

int imprimerinscriptions(const QStringList &chemins, const QString &codegroupe, int ponderation)
{
    etatsession &s = session();
    int imprimes = 0;
    int surlapage = 0;
    for (const QString &chemin : chemins) {
        lirefiche(chemin, false);
        if (s.coderetour != 0)
            continue;
        // The page break comes before the fourth report rather than after the third, so the job
        // never ends on a blank page, and unreadable files take no slot. Seven readable files give
        // pages of 3, 3 and 1; slot 2 sits at 350 + 2 × 5000 = 10350.
        if (surlapage == bilansparpage) {
            imprimante().nouvellepage();
            surlapage = 0;
        }
        imprimerbilan(s.eleve, codegroupe, ponderation, hautpremier + hauteurbilan * surlapage);
        ++surlapage;
        ++imprimes;
    }
    return imprimes;
}

} // namespace bilan
