#pragma once
// The one session state shared by every screen. Screens read and write its fields
// directly and keep no copies. Reached through session(); tests reset it.

#include <QByteArray>
#include <QList>
#include <QString>

#include <array>

// The pupil's record: the 40 lines of the pupil file (reserved lines aside).
struct fichiereleve {
    QString prenom;
    QString nom;
    int indexlecon = 0;
    int indexactivite = 0;
    qint32 couleurfond = 0xC0C000;
    int essaisdessin = 0;
    QString listelecons;            // three-digit lesson codes one after the other
    QByteArray resultatsecrits;     // 150 result characters, codes 48..180
    QByteArray resultatsconstructions;
    QByteArray resultatsenquetes;
    int totaldessins = 0;
    QString activiteseleve;         // digits among "0", "1", "2"
    std::array<int, 3> rangphrases{};   // rangphrases 1 to 3
    int tempsrestant = 0;
    int numerodessin = 1;
    int itemcourant = 7;
    int cerclesremplis = 0;
    int pointsecrits = 130;
    int pointsenquetes = 130;
    int pointsconstructions = 0;
    std::array<int, 10> etatsitems{1, 1, 1, 1, 1, 1, 1, 1, 1, 1}; // items 1 to 10
};

struct Reglages {
    QString dossiereleves;
    bool leconsaumenu = true;
    bool inscriptionrefusee = false;
    QString activitesdefaut = QStringLiteral("01");
    bool choixactivites = true;
    int ponderation = 1;
};

struct Acces {
    QByteArray niveauxmenus = QByteArray(15, '0');
    QString motpasseenseignant;
    QString motpassegestionnaire;
};

// One written problem of a lesson: the seven lines of its entry in the lesson file.
struct enonce {
    QString textebase;
    QString reponsebase;
    QString estimation;
    QString reponseestimation;
    QString information;
    QString texteaide;
    QString reponseaide;
};

// The numbers of games of the investigation on show: a Luc, b Guy, c Anne, d Lisa;
// e the smallest and f the largest among the n children in play; r the margin of
// the bound clues; y the number shown in place of "Y".
struct JeuxEnfants {
    int a = 0;
    int b = 0;
    int c = 0;
    int d = 0;
    int e = 0;
    int f = 0;
    int r = 0;
    int y = 0;
    int n = 2;
};

// One registration of the group chosen in registration management: the pupil file
// and the name shown for it (`nom` + " " + `prenom`). `choisie` follows the choice
// made in the screen's list, for the results report.
struct EntreeInscription {
    QString chemin;
    QString nomaffiche;
    bool choisie = false;
};

struct etatsession {
    // Constants set by initialiserdossier.
    QString dossierdonnees;     // the data folder, with a trailing "/"
    QString sautligne = QStringLiteral("\r\n");
    QString titremessage = QStringLiteral("Message");

    // Display.
    float facteurecran = 1.0f;
    float rapportpixels = 1.0f;
    int largeurinitiale = 640;
    int hauteurinitiale = 480;
    bool affichagechange = false;

    // Files and folders.
    QString cheminacces;
    QString dossiergroupe;
    QString codegroupe;         // the group number in two digits ("05")
    QString fichiercourant;
    bool aenregistrer = false;

    Reglages reglages;
    Acces acces;

    // Navigation.
    int ecrancourant = 0;
    int modeecran = 0;
    int niveauacces = 0;
    int niveauexige = 0;
    bool bilanouvert = false;
    bool bilaneleve = true;
    int coderetour = 0;

    // Pupil session.
    fichiereleve eleve;
    int leconcourante = 0;

    // Registration management: the registrations of the chosen group (51 at most).
    QList<EntreeInscription> inscriptionsgroupe;
    std::array<int, 3> nombresjour{};
    std::array<int, 3> sommesjour{};

    // Lesson content for the activity in front.
    QByteArray cataloguelecons = QByteArray(3000, ' ');
    std::array<enonce, 10> tableenonces;        // problems 1 to 10
    std::array<QByteArray, 10> lotenquetes;      // investigation slots 1 to 10
    std::array<QString, 51> catalogueindices;    // clue templates 0 to 50

    // The investigation solver's shared values. Clue positions 1 to 6 are at
    // indexes 0 to 5.
    JeuxEnfants jeuxenfants;
    std::array<int, 6> indiceschoisis{};         // catalogue numbers of the clues shown
    std::array<int, 6> valeursx{};               // the X of each clue
    std::array<QString, 6> phrasesindices;       // each clue's sentence with its numbers
    int codeechec = 0;
};

etatsession &session();

// Puts the whole state back as at the program's start (tests).
void reinitialisersession();

// Sets the constant part: the data folder (the current folder), the line break,
// the message title, and the background colour back to 0xC0C000.
void initialiserdossier();

// Clears the pupil part of the state before an identification, a menu that leaves
// the pupil, or a restart.
void effacersession();

// The values of a fresh start of a programme: position 0, blank results ("0" x 150),
// points 130/130/0, circles 0, item 7, items all to present, rangphrases drawn.
// Leaves names, programme, colour, activities and numerodessin alone.
void etatfrais(fichiereleve &f);
