/*
 * Lays out the class overview on the printer, top to bottom, for one group. A Page object carries
 * the current height down the paper and starts a new sheet when the next block would cross the
 * bottom margin. imprimervue writes the heading, then eleves and, when lessons exist, lecons, each
 * sharing that Page. Each section calls prevoir with the height of the rows it must keep together
 * before writing them. Bars carry upright hatching where paper needs it to tell parts apart.
 */
#include "management/impressionvue.h"

#include "core/dates.h"
#include "core/horloge.h"
#include "core/imprimante.h"

#include <QStringList>

#include <algorithm>

namespace vueensemble {

namespace {

// Margins and hatch spacing, in the printer's page units; haut is both the top margin and the
// bottom one.
constexpr double gauche = 500;
constexpr double haut = 400;
constexpr double ecarthachures = 90;

// The position of the next line on the paper, with a new page when the next block
// would not fit.
class Page {
public:
    // A page's first line starts at the top margin.
    explicit Page(Imprimante &i) : m_i(i), m_y(haut) {}
    double y() const { return m_y; }
    void avancer(double h) { m_y += h; }
    // Only prevoir starts a page; avancer never does, so a block must be announced before it is
    // written. With a page 11000 high, y at 10500 and h of 300, 10800 passes 10600 and a new page
    // begins.
    void prevoir(double h)
    {
        if (m_y + h > m_i.page().height() - haut) {
            m_i.nouvellepage();
            m_y = haut;
        }
    }

private:
    Imprimante &m_i;
    double m_y;
};

// A text cut to a width, with "…" when it was cut.
QString couper(Imprimante &i, const QString &texte, double largeur)
{
    // A text that fits is kept whole; otherwise one character at a time is dropped until text plus
    // "…" fits, down to "…" alone when nothing else fits.
    if (i.largeurtexte(texte) <= largeur)
        return texte;
    QString t = texte;
    while (!t.isEmpty() && i.largeurtexte(t + QStringLiteral("…")) > largeur)
        t.chop(1);
    return t + QStringLiteral("…");
}

// A bar drawn with an outline and upright lines, black on white paper.
void barre(Imprimante &i, double x, double y, double largeur, double hauteur, bool hachuree)
{
    // A zero width (lesson 0 reached, or an empty band) draws no box at all.
    if (largeur <= 0)
        return;
    i.boite(x, y, largeur, hauteur);
    // Hatch lines stand every ecarthachures inside the box, the first one ecarthachures from its
    // left edge; a bar narrower than that gets its outline only.
    if (hachuree)
        for (double h = x + ecarthachures; h < x + largeur; h += ecarthachures)
            i.ligne(h, y, h, y + hauteur);
}

void eleves(Imprimante &i, Page &p, const Groupe &g)
{
    const double largeurpage = i.page().width();
    // Each row is at least 300 high, or 1.3 times the font's line height when that is larger.
    const double rangee = std::max(300.0, i.hauteurligne() * 1.3);
    const double noms = 3200;
    const double xb = gauche + noms + 150;
    const double xm = largeurpage - 1700;
    // The scale stops short of the level column by the width of the longest label, "150 (fin)",
    // plus 300, so a full bar's label still ends before xm.
    const double largeur = xm - xb - i.largeurtexte(QStringLiteral("150 (fin)")) - 300;

    policeimprimante(12, true);
    // The title, the column heads and the scale are kept on one page.
    p.prevoir(3 * rangee);
    ecrireen(gauche, p.y(), QStringLiteral("Par élève : leçon atteinte et niveau moyen"));
    p.avancer(rangee * 1.3);
    policeimprimante(10, true);
    ecrireen(gauche, p.y(), QStringLiteral("Élève"));
    ecrireen(xb, p.y(), QStringLiteral("Leçon atteinte (de 0 à 150)"));
    ecrireen(xm, p.y(), QStringLiteral("Niveau moyen"));
    p.avancer(rangee);
    policeimprimante(10, false);
    // Seven ticks, at 0, 25, … 150; lesson 75 falls at the middle of the scale. Each tick sits at
    // the bottom of its row with its number centred above it.
    for (int l = 0; l <= 150; l += 25) {
        const double x = xb + largeur * l / 150;
        i.ligne(x, p.y() + rangee - 60, x, p.y() + rangee);
        const QString n = QString::number(l);
        ecrireen(x - i.largeurtexte(n) / 2, p.y(), n);
    }
    p.avancer(rangee);

    for (const Eleve &e : g.eleves) {
        p.prevoir(rangee);
        ecrireen(gauche, p.y(), couper(i, e.nomaffiche, noms));
        // The bar's width is proportional: lesson 150 fills the whole scale, lesson 0 gives no
        // bar.
        const double w = largeur * e.leconatteinte / 150;
        barre(i, xb, p.y() + 50, w, rangee - 100, true);
        ecrireen(xb + w + 100, p.y(),
                 e.leconatteinte == 0   ? QStringLiteral("aucune")
                 : e.programmetermine ? QStringLiteral("%1 (fin)").arg(e.leconatteinte)
                                      : QString::number(e.leconatteinte));
        ecrireen(xm, p.y(),
                 e.bilan.niveaumoyen < 0 ? QStringLiteral("??")
                                         : QStringLiteral("%1  (%2 %)").arg(e.bilan.moyenne).arg(e.bilan.niveaumoyen));
        p.avancer(rangee);
    }
    if (!g.abimes.isEmpty()) {
        p.avancer(rangee / 2);
        // The heading of the damaged files keeps at least its first entry on the same page.
        p.prevoir(2 * rangee);
        policeimprimante(10, true);
        ecrireen(gauche, p.y(), QStringLiteral("Fichiers abîmés (non comptés)"));
        p.avancer(rangee);
        policeimprimante(10, false);
        for (const Abime &a : g.abimes) {
            p.prevoir(rangee);
            ecrireen(gauche, p.y(), a.fichier + (a.nomaffiche.isEmpty() ? QString() : QStringLiteral("  (") + a.nomaffiche + QLatin1Char(')')));
            p.avancer(rangee);
        }
    }
}

void lecons(Imprimante &i, Page &p, const Groupe &g)
{
    const double largeurpage = i.page().width();
    const double rangee = std::max(300.0, i.hauteurligne() * 1.3);
    const double etiquettes = 2600;
    const double xb = gauche + etiquettes;
    // The bars take 45 % of the room between their left edge and the right margin; xt starts the
    // column of percentages beyond them.
    const double largeur = (largeurpage - xb - gauche) * 0.45;
    const double xt = xb + largeur + 200;

    p.avancer(rangee);
    policeimprimante(12, true);
    p.prevoir(4 * rangee);
    ecrireen(gauche, p.y(), QStringLiteral("Par leçon : part des élèves de chaque niveau, par activité"));
    p.avancer(rangee * 1.3);
    policeimprimante(10, false);
    QStringList legende;
    for (int t = 0; t < tranches; ++t)
        legende << lettrestranche(t) + QStringLiteral(" : ") + nomtranche(t);
    ecrireen(gauche, p.y(), legende.join(QStringLiteral("     ")));
    p.avancer(rangee * 1.3);

    for (const Lecon &l : g.lecons) {
        int activitesfaites = 0;
        for (int a = 0; a < activites; ++a)
            activitesfaites += l.nombre(a) > 0 ? 1 : 0;
        // The heading of a lesson and one row for each activity with results are kept on one page.
        p.prevoir((1 + activitesfaites) * rangee);
        policeimprimante(10, true);
        ecrireen(gauche, p.y(), QStringLiteral("Leçon %1").arg(l.numero)
                                    + (l.difficile() ? QStringLiteral("  —  leçon difficile") : QString()));
        p.avancer(rangee);
        policeimprimante(10, false);
        for (int a = 0; a < activites; ++a) {
            const int n = l.nombre(a);
            if (n == 0)
                continue;
            ecrireen(gauche + 200, p.y(), QStringLiteral("%1 (%2)").arg(nomactivite(a)).arg(n));
            QStringList parts;
            int cumul = 0;
            // Bands are stacked left to right from cumulative counts, so the last one ends exactly
            // at xb + largeur. With n = 4, one A-C and three D-F give 0 to 1/4 and 1/4 to the end.
            for (int t = 0; t < tranches; ++t) {
                const int k = l.partranche(a, t);
                if (k == 0)
                    continue;
                const double debut = xb + largeur * cumul / n;
                cumul += k;
                const double fin = xb + largeur * cumul / n;
                // Bands 3 and up, which nomtranche names "insuffisant" and "échec", are hatched so
                // that weak results stand out in black and white.
                barre(i, debut, p.y() + 40, fin - debut, rangee - 80, t >= 3);
                const QString lettres = lettrestranche(t);
                // Letters go inside a band only when they fit with 60 to spare and the band is not
                // hatched; every non-empty band still appears in the text beside the bar.
                if (i.largeurtexte(lettres) + 60 < fin - debut && t < 3)
                    ecrireen((debut + fin - i.largeurtexte(lettres)) / 2, p.y(), lettres);
                parts << QStringLiteral("%1 %2 %").arg(lettres).arg(pourcentage(k, n));
            }
            ecrireen(xt, p.y(), parts.join(QStringLiteral(", ")));
            p.avancer(rangee);
        }
    }
}

} // namespace

void imprimervue(const Groupe &g)
{
    Imprimante &i = imprimante();
    Page p(i);
    policeimprimante(14, true);
    ecrireen(gauche, p.y(), QStringLiteral("Vue d'ensemble de la classe  —  Groupe ") + g.code);
    policeimprimante(10, false);
    const QString date = QStringLiteral("QUENDRAL (") + datefrancaise(horloge().aujourdhui()) + QLatin1Char(')');
    // The date is right-aligned against the right margin, set 60 lower than the title.
    ecrireen(i.page().width() - gauche - i.largeurtexte(date), p.y() + 60, date);
    // The heading takes 700 before the pupils' chart starts.
    p.avancer(700);
    eleves(i, p, g);
    if (!g.lecons.isEmpty())
        lecons(i, p, g);
}

} // namespace vueensemble
