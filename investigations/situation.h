#pragma once
// What a situation of the investigations shows, apart from its painting: the
// objects that stand for the games, the children's full names that rotate from one
// situation to the next, the shuffle of a code's clues, the sentences made ready
// for the pupil, and the positions of the screen's parts (design units).

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <array>

namespace situation {

// The 20 objects, numbers 0 to 19 ("calepin" ... "montre"). The bullet picture of
// the clues bears the object's number.
const QStringList &objets();

// The full names of the cards: 12 girls and 12 boys, numbers 0 to 11, a first name,
// one blank and a surname. Card pictures "fil<n>.wmf" and "gar<n>.wmf" show them.
const QStringList &fillescompletes();
const QStringList &garconscompletes();

// First name and surname of a full name: split at its first blank; the surname is
// cut to 20 characters.
QString prenom(const QString &nomcomplet);
QString nom(const QString &nomcomplet);

// The card picture's file name: "fil" or "gar", the name's number, ".wmf".
QString fichierimage(bool fille, int numero);

// A copy of a code whose clues (from byte 6 up to the first blank) are put in an
// order drawn with hasard::tirage(): ten exchanges of two drawn positions. The
// other bytes do not move. A code shorter than 15 bytes is read as blank-padded.
QByteArray melanger(const QByteArray &code);

// Replaces every "jeux" of a sentence by the object's name, with an "s" unless the
// word follows a number of 1 or less ("1 pomme", "9 pommes", "de pommes").
QString avecobjet(const QString &phrase, const QString &objet);

// Replaces the template first names "Luc", "Anne", "Guy", "Lisa" by the first names
// shown on cards 0, 1, 2 and 3 (only the first n are replaced), eliding the word
// before a name that begins with a vowel or a mute h: "que", "de", "le", "la",
// "ne", "je", "se", "lorsque", "puisque" ("moins qu'Inès", "autant d'Adam").
QString avecprenoms(const QString &phrase, const QStringList &prenomscartes);

// "À l'aide des indices, complète les deux fiches de droite." for 2, 3 or 4.
QString consigne(int enfants);

// The line of a card: "Il a" or "Elle a", twelve blanks, the object and "(s).".
QString ligneobjet(bool fille, const QString &objet);

// Positions of the situation for k clues shown, in design units (twips).
struct Disposition {
    std::array<int, 6> hautindice{};   // top of clue i and its bullet
    int hautentete = 0;                // "INDICES"
    int hautvaleur = 0;                // Etiquette9
    int gauchepanneau = 120;
    int hautpanneau = 0;
    int largeurpanneau = 5175;
    int hauteurpanneau = 0;
    int gaucheombre = 240;
    int hautombre = 0;
    int largeurombre = 5125;
    int hauteurombre = 0;
    int hautconsigne = 0;              // Etiquette10
};
Disposition disposition(int k);

// Tops of the lines of card i (0 to 3) and the left of its number box.
struct DispositionCarte {
    int hautnom = 0;
    int hautprenom = 0;
    int hautsexe = 0;
    int hautobjet = 0;                 // the object line and its number box
    int hautimage = 0;
    int hautcarte = 0;
    int hautombre = 0;
    int gauchenombre = 0;              // 7300 on boys' cards, 7500 on girls'
};
DispositionCarte dispositioncarte(int i);

// The message label after a check: width W = text width + 200, left 2740 - W / 2,
// top 4700, height 1200.
struct Rectangle {
    int gauche = 0;
    int haut = 0;
    int largeur = 0;
    int hauteur = 0;
};
Rectangle rectanglemessage(int largeurtexte);

// Left of circle j (0 to 9) of the score bar.
int gauchecercle(int j);

} // namespace situation
