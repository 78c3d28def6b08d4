#include "printing/guide.h"

#include "core/dossier.h"
#include "core/texte.h"

#include <QDir>
#include <QFile>

#include <cmath>

namespace guide {

namespace {

// CR LF, and a lone CR, as "\n".
QString lignesunix(const QString &texte)
{
    QString t = texte;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return t;
}

int apresblancs(const QString &texte, int i)
{
    while (i < texte.size() && texte.at(i) == QLatin1Char(' '))
        ++i;
    return i;
}

bool sautdepage(const QString &ligne)
{
    return texte::sansBlancsDebut(ligne).startsWith(QLatin1Char('_'));
}

// Prints one line at (margin, y), piece by piece between its tabs.
void imprimerligne(Imprimante &p, const QString &ligne, double y)
{
    p.position(margegauche, y);
    const QStringList morceaux = ligne.split(QLatin1Char('\t'));
    for (int i = 0; i < morceaux.size(); ++i) {
        if (i > 0)
            p.position(arrettabulation(p.positionx()), y);
        if (!morceaux.at(i).isEmpty())
            p.ecrire(morceaux.at(i));
    }
}

} // namespace

Lecture lireguide(const QString &dossierdonnees)
{
    Lecture l;
    l.chemin = QDir::cleanPath(
        QDir(dossier::fichierFixe(dossierdonnees, QStringLiteral("quendral.txt"))).absolutePath());
    QFile f(l.chemin);
    if (!f.open(QIODevice::ReadOnly))
        return l;
    const qint64 taille = f.size();
    if (taille < 0 || taille > taillemax)
        return l;
    const QByteArray octets = f.read(taille);
    if (octets.size() != taille)
        return l;
    l.texte = lignesunix(texte::depuisAnsi(octets));
    l.lu = true;
    return l;
}

QString messageabsent(const QString &chemin)
{
    return QStringLiteral("Le fichier « ") + QDir::toNativeSeparators(chemin)
           + QStringLiteral(" » est absent ou défecteux.");
}

std::optional<PoliceBoite> policeboite(const std::function<bool(const QString &)> &installee)
{
    for (const PoliceBoite &p : {PoliceBoite{QStringLiteral("Arial"), 11},
                                 PoliceBoite{QStringLiteral("Times New Roman"), 12}})
        if (installee(p.famille))
            return p;
    return std::nullopt;
}

double arrettabulation(double x)
{
    const double pas = std::floor((x - margegauche) / pasarret);
    return premierarret + pasarret * std::max(0.0, pas);
}

double largeurligne(const QString &ligne, const Mesure &mesure)
{
    if (!ligne.contains(QLatin1Char('\t')))
        return mesure(ligne);
    double x = margegauche;
    const QStringList morceaux = ligne.split(QLatin1Char('\t'));
    for (int i = 0; i < morceaux.size(); ++i) {
        if (i > 0)
            x = arrettabulation(x);
        x += mesure(morceaux.at(i));
    }
    return x - margegauche;
}

Coupe couperligne(const QString &texte, int debut, double limite, const Mesure &mesure)
{
    Coupe c;
    const int fintexte = static_cast<int>(texte.size());
    int pos = debut; // the words collected so far are texte.mid(debut, pos - debut)
    for (;;) {
        // The next blank or line break; the scan never goes further than the
        // line it is cutting, so that a long text is cut in one pass.
        int i = pos;
        while (i < fintexte && texte.at(i) != QLatin1Char(' ') && texte.at(i) != QLatin1Char('\n'))
            ++i;
        if (i == fintexte) {
            c.fin = c.suite = fintexte;
            c.derniere = true;
            return c;
        }
        if (texte.at(i) == QLatin1Char('\n')) {
            if (pos > debut && largeurligne(texte.mid(debut, i - debut), mesure) >= limite) {
                c.fin = pos;
                c.suite = apresblancs(texte, pos);
                c.largeur = true;
            } else {
                c.fin = i;
                c.suite = i + 1;
            }
            return c;
        }
        if (largeurligne(texte.mid(debut, i + 1 - debut), mesure) >= limite) {
            // A word that alone fills the line is not cut: it stands whole on its
            // line, as a last word does. Taking no word at all would never move on.
            c.fin = pos > debut ? pos : i + 1;
            c.suite = apresblancs(texte, c.fin);
            c.largeur = true;
            return c;
        }
        pos = i + 1;
    }
}

QList<LigneLarge> lignestroplarges(const QString &brut, double limite, const Mesure &mesure)
{
    QList<LigneLarge> larges;
    const QStringList lignes = lignesunix(brut).split(QLatin1Char('\n'));
    for (int n = 0; n < lignes.size(); ++n) {
        const QString &ligne = lignes.at(n);
        const double largeur = largeurligne(ligne, mesure);
        if (largeur < limite)
            continue;
        // Printing the line alone as the text's last line would print it whole;
        // followed by its line break, it is broken where the text would be.
        const QString suivie = n + 1 < lignes.size() ? ligne + QLatin1Char('\n') : ligne;
        const Coupe c = couperligne(suivie, 0, limite, mesure);
        larges.append({n + 1, ligne, largeur, c.largeur});
    }
    return larges;
}

QList<LigneLarge> lignestroplarges(const QString &texte, const QString &famille)
{
    policeguide(famille);
    Imprimante &p = imprimante();
    return lignestroplarges(texte, largeurutile(),
                            [&p](const QString &t) { return p.largeurtexte(t); });
}

void policeguide(const QString &famille)
{
    imprimante().police(famille, famille == QLatin1String("Arial") ? 11 : 12, false);
}

double largeurutile()
{
    return imprimante().page().width() - margeslaterales;
}

ResultatImpression imprimerguide(const QString &brut, const QString &famille)
{
    const QString texte = lignesunix(brut);
    Imprimante &p = imprimante();
    p.commencer(QStringLiteral("Guide Quendral"));
    policeguide(famille);
    const QSizeF taille = p.page();
    const double bas = taille.height() - margebas;
    const double limite = taille.width() - margeslaterales;
    const Mesure mesure = [&p](const QString &t) { return p.largeurtexte(t); };
    int numero = 1;
    const auto numeroter = [&] {
        if (numero > 1)
            ecrireen(std::floor(taille.width() / 2) - 100, bas, QLatin1Char(' ') + QString::number(numero));
    };
    const auto finirpage = [&] {
        numeroter();
        p.nouvellepage();
        ++numero;
    };
    // A page too short for the rules still takes one line, so that printing
    // always moves on.
    const auto pagepleine = [&](double y, bool vide) {
        return y > premiereligne && (y > bas - resteligne || (vide && y > bas - resteparagraphe));
    };

    int debut = 0;
    for (;;) {
        double y = premiereligne;
        for (;;) {
            const Coupe c = couperligne(texte, debut, limite, mesure);
            const QString ligne = texte.mid(debut, c.fin - debut);
            if (c.derniere) {
                // The last line keeps clear of the page number like any other.
                if (!ligne.isEmpty() && pagepleine(y, false)) {
                    finirpage();
                    y = premiereligne;
                }
                imprimerligne(p, ligne, y);
                numeroter();
                return p.terminer();
            }
            if (sautdepage(ligne)) {
                debut = c.suite;
                break;
            }
            if (pagepleine(y, ligne.isEmpty()))
                break;
            debut = c.suite;
            // An empty line at the top of a page after the first takes no room.
            if (ligne.isEmpty() && numero > 1 && y == premiereligne)
                continue;
            imprimerligne(p, ligne, y);
            y += interligne;
        }
        finirpage();
    }
}

} // namespace guide
