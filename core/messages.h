#pragma once
// The seam of every message box. Routines and screens ask the installed
// messagerie; the program installs one that shows a QMessageBox, tests install
// one that records each box and answers from a script.

#include <QString>

enum class Icone { Aucune, Exclamation, Information, Question };

// Buttons of a box, and the button pressed.
enum Bouton : int {
    BoutonOk = 0x01,
    BoutonOui = 0x02,
    BoutonNon = 0x04,
    BoutonReessayer = 0x08,
    BoutonAnnuler = 0x10,
};

struct Boite {
    QString titre;
    QString texte;
    Icone icone = Icone::Aucune;
    int boutons = BoutonOk;
    int defaut = 0; // the default button; 0 lets the box choose the first one
};

class Messagerie {
public:
    virtual ~Messagerie() = default;
    // Shows the box and returns the button pressed.
    virtual int afficher(const Boite &boite) = 0;
};

// The messagerie in use; until one is installed, boxes are answered with their
// default (or first) button and nothing is shown.
Messagerie &messagerie();
void installerMessagerie(Messagerie *m);

// Shortcut for the common case of a box titled "Message".
int message(const QString &texte, Icone icone = Icone::Exclamation, int boutons = BoutonOk,
            int defaut = 0);
