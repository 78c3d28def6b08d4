/*
 * Holds the fixed word lists of the puzzle (objects, girls' and boys' full names), the text work
 * that fills sentence templates with those words, and the coordinates of the screen and card
 * layout. avecobjet and avecprenoms each work on a copy of the phrase: the first turns every
 * "jeux" into the chosen object with French number agreement, the second swaps the four template
 * first names for the cards' names, eliding the word before a name that begins with a vowel.
 * prenom and nom split a full name at its first blank. The layout functions are pure arithmetic on
 * one index and share no state.
 */
#include "investigations/situation.h"

#include "core/hasard.h"

namespace situation {

// The static list is built on the first call, and the reference stays valid for the rest of the
// program.
const QStringList &objets()
{
    static const QStringList liste{
        QStringLiteral("calepin"), QStringLiteral("bague"),     QStringLiteral("feuille"),   QStringLiteral("clé"),
        QStringLiteral("stylo"),   QStringLiteral("verre"),     QStringLiteral("trophée"),   QStringLiteral("pomme"),
        QStringLiteral("poisson"), QStringLiteral("dollar"),    QStringLiteral("cerise"),    QStringLiteral("disque"),
        QStringLiteral("parapluie"), QStringLiteral("livre"),   QStringLiteral("crayon"),    QStringLiteral("fraise"),
        QStringLiteral("jouet"),   QStringLiteral("disquette"), QStringLiteral("timbre"),    QStringLiteral("montre")};
    return liste;
}

// Names heard in French and Québec classrooms today; no first name holds one of
// the template first names, so that the replacement of one never finds another.
const QStringList &fillescompletes()
{
    static const QStringList liste{
        QStringLiteral("Chloé Tremblay"),   QStringLiteral("Léa Gagnon"),       QStringLiteral("Emma Bouchard"),
        QStringLiteral("Camille Roy"),      QStringLiteral("Zoé Côté"),         QStringLiteral("Inès Haddad"),
        QStringLiteral("Maëlle Lavoie"),    QStringLiteral("Jade Fortin"),      QStringLiteral("Rosalie Pelletier"),
        QStringLiteral("Alice Bergeron"),   QStringLiteral("Florence Girard"),  QStringLiteral("Aïcha Diallo")};
    return liste;
}

// Twelve full names, each a "first last" pair split by one blank, which is what prenom and nom
// expect.
const QStringList &garconscompletes()
{
    static const QStringList liste{
        QStringLiteral("Nathan Gauthier"),  QStringLiteral("Hugo Lefebvre"),    QStringLiteral("Noah Bélanger"),
        QStringLiteral("Félix Dubois"),     QStringLiteral("William Martin"),   QStringLiteral("Adam Benali"),
        QStringLiteral("Thomas Caron"),     QStringLiteral("Samuel Boucher"),   QStringLiteral("Jules Mercier"),
        QStringLiteral("Raphaël Simard"),   QStringLiteral("Liam Nguyen"),      QStringLiteral("Mathis Poirier")};
    return liste;
}

// Everything before the first blank, or the whole string when there is none: "Zoé Côté" gives
// "Zoé".
QString prenom(const QString &nomcomplet)
{
    const qsizetype blanc = nomcomplet.indexOf(QLatin1Char(' '));
    return blanc < 0 ? nomcomplet : nomcomplet.left(blanc);
}

// Everything after the first blank, cut to 20 characters, or empty when there is no blank:
// "Rosalie Pelletier" gives "Pelletier".
QString nom(const QString &nomcomplet)
{
    const qsizetype blanc = nomcomplet.indexOf(QLatin1Char(' '));
    return blanc < 0 ? QString() : nomcomplet.mid(blanc + 1).left(20);
}

// fichierimage(true, 3) gives "fil3.wmf".
QString fichierimage(bool fille, int numero)
{
    return (fille ? QStringLiteral("fil") : QStringLiteral("gar")) + QString::number(numero) + QStringLiteral(".wmf");
}

// Only the characters after the first five are swapped, so the prefix keeps its place. Padding to
// 15 blanks keeps every index in range.
QByteArray melanger(const QByteArray &code)
{
    QByteArray copie = code.leftJustified(15, ' ');
    // Positions are counted from 1 as in the code's description.
    const qsizetype blanc = copie.indexOf(' ', 5);
    // longueur is the run from index 5 up to the next blank, or 10 when there is none. max keeps
    // it at 1 or more when the blank sits at index 5. For "ABCDE1234", longueur is 4: a draw of 0
    // gives position 6 and a draw of 1 gives position 9, which covers the "1234" part.
    const int longueur = std::max(1, static_cast<int>((blanc < 0 ? copie.size() : blanc) - 5));
    for (int fois = 0; fois < 10; ++fois) {
        const int p = static_cast<int>(arrondi(hasard::tirage() * (longueur - 1) + 6));
        const int q = static_cast<int>(arrondi(hasard::tirage() * (longueur - 1) + 6));
        std::swap(copie[p - 1], copie[q - 1]);
    }
    return copie;
}

// Each "jeux" becomes the object, with an s unless the number in front of it is 0 or 1. "3 jeux"
// gives "3 pommes", "1 jeux" gives "1 pomme" and "des jeux" gives "des pommes". Each search starts
// again from the beginning, since the replacement changes the length.
QString avecobjet(const QString &phrase, const QString &objet)
{
    static const QString jeux = QStringLiteral("jeux");
    QString resultat = phrase;
    qsizetype p0 = 0;
    while ((p0 = resultat.indexOf(jeux)) >= 0) {
        // The word's blank is at index p0 - 1; the number, when there is one, ends
        // just before it. The whole number is read, so that "101 jeux" is plural.
        qsizetype debut = p0 - 1;
        while (debut > 0 && resultat.at(debut - 1).isDigit())
            --debut;
        // Only the character two before the word is tested, so the character just before it is
        // taken to be the blank.
        const bool chiffre = p0 >= 2 && resultat.at(p0 - 2).isDigit();
        const long long nombre = chiffre ? resultat.mid(debut, p0 - 1 - debut).toLongLong() : 0;
        const QString mot = objet + (nombre > 1 || !chiffre ? QStringLiteral("s") : QString());
        resultat.replace(p0, jeux.size(), mot);
    }
    return resultat;
}

namespace {

// Whether the word before a first name loses its vowel: the name begins with a
// vowel, or with an h followed by a vowel, which first names read as a mute h
// ("qu'Hugo"). A y before a vowel is a consonant ("que Yanis").
bool commenceparvoyelle(const QString &prenom)
{
    const QString d = prenom.normalized(QString::NormalizationForm_D).toLower();
    static const QString voyelles = QStringLiteral("aeiou");
    if (d.isEmpty())
        return false;
    if (voyelles.contains(d.at(0)))
        return true;
    return d.at(0) == QLatin1Char('h') && d.size() > 1 && (voyelles + QLatin1Char('y')).contains(d.at(1));
}

// The words that French elides before a vowel: "que" gives "qu'", "de" gives "d'".
bool elidable(const QString &mot)
{
    static const QStringList mots{QStringLiteral("que"), QStringLiteral("de"),      QStringLiteral("le"),
                                  QStringLiteral("la"),  QStringLiteral("ne"),      QStringLiteral("je"),
                                  QStringLiteral("se"),  QStringLiteral("lorsque"), QStringLiteral("puisque")};
    return mots.contains(mot.toLower());
}

// An index outside the text counts as not a letter, so both ends of the string act as word
// boundaries.
bool lettre(const QString &texte, qsizetype i)
{
    return i >= 0 && i < texte.size() && texte.at(i).isLetter();
}

} // namespace

// Template i is replaced by card name i across the whole phrase before template i + 1 is handled.
// Card names past the fourth are ignored.
QString avecprenoms(const QString &phrase, const QStringList &prenomscartes)
{
    static const QStringList modeles{QStringLiteral("Luc"), QStringLiteral("Anne"), QStringLiteral("Guy"),
                                     QStringLiteral("Lisa")};
    QString resultat = phrase;
    for (qsizetype i = 0; i < modeles.size() && i < prenomscartes.size(); ++i) {
        const QString &modele = modeles[i];
        const QString &prenom = prenomscartes[i];
        const bool elision = commenceparvoyelle(prenom);
        qsizetype p = 0;
        while ((p = resultat.indexOf(modele, p)) >= 0) {
            // A template name glued to a letter is not a whole word, so "Lucie" keeps its "Luc".
            if (lettre(resultat, p - 1) || lettre(resultat, p + modele.size())) {
                p += modele.size();
                continue;
            }
            resultat.replace(p, modele.size(), prenom);
            // "que Inès" becomes "qu'Inès": the word before the name, one blank
            // away, loses its last letter and the blank becomes an apostrophe.
            if (elision && p >= 2 && resultat.at(p - 1) == QLatin1Char(' ')) {
                // Steps back to the first letter of the word before the blank.
                qsizetype debut = p - 1;
                while (lettre(resultat, debut - 1))
                    --debut;
                if (elidable(resultat.mid(debut, p - 1 - debut))) {
                    // For "que Inès", p is 4, and replacing the two characters from 2 gives
                    // "qu'Inès". The name now starts one place earlier, hence p -= 1.
                    resultat.replace(p - 2, 2, QStringLiteral("'"));
                    p -= 1;
                }
            }
            p += prenom.size();
        }
    }
    return resultat;
}

// Two to four are written as words and any other count as digits. consigne(3) gives "... complète
// les trois fiches de droite."
QString consigne(int enfants)
{
    static const QStringList nombres{QStringLiteral("deux"), QStringLiteral("trois"), QStringLiteral("quatre")};
    const QString nombre = enfants >= 2 && enfants <= 4 ? nombres[enfants - 2] : QString::number(enfants);
    return QStringLiteral("À l'aide des indices, complète les ") + nombre + QStringLiteral(" fiches de droite.");
}

QString ligneobjet(bool fille, const QString &objet)
{
    return (fille ? QStringLiteral("Elle a") : QStringLiteral("Il a")) + QString(12, QLatin1Char(' ')) + objet
           + QStringLiteral("(s).");
}

// Every height depends on k through g. For k = 4, f is 2 and g is 1320, so the clues start at 1800
// and are 600 apart, hautvaleur is 4200 (the height of clue 4), the panel is 3255 high and the
// instruction sits at 520. A smaller k moves everything 300 lower for each step and makes the
// panel 600 taller.
Disposition disposition(int k)
{
    Disposition d;
    const int f = 6 - k;
    const int g = 300 * f + 720;
    for (int i = 0; i < 6; ++i)
        d.hautindice[static_cast<size_t>(i)] = 600 * i + g + 480;
    d.hautentete = g + 120;
    d.hautvaleur = 600 * k + g + 480;
    d.hautpanneau = g;
    d.hauteurpanneau = 4455 - 600 * f;
    d.hautombre = g + 80;
    d.hauteurombre = d.hauteurpanneau - 10;
    d.hautconsigne = 200 * f + 120;
    return d;
}

// The cards are stacked 1560 apart. For i = 2 the base is 3120, so the name sits at 3315. The
// number is placed 200 further right on odd cards.
DispositionCarte dispositioncarte(int i)
{
    DispositionCarte d;
    const int base = 1560 * i;
    d.hautnom = base + 195;
    d.hautprenom = base + 495;
    d.hautsexe = base + 795;
    d.hautobjet = base + 1200;
    d.hautimage = base + 195;
    d.hautcarte = base + 120;
    d.hautombre = base + 180;
    d.gauchenombre = i % 2 == 1 ? 7500 : 7300;
    return d;
}

// w adds 200 to the text width. For a width of 1000, w is 1200 and the first value is 2140, which
// puts 2740 at the middle of the width.
Rectangle rectanglemessage(int largeurtexte)
{
    const int w = largeurtexte + 200;
    return Rectangle{2740 - w / 2, 4700, w, 1200};
}

// The circles are 500 apart, starting at 300 for j = 0.
int gauchecercle(int j)
{
    return 500 * j + 300;
}

} // namespace situation
