#pragma once
// The course of the investigations activity of a lesson: the set-up of each
// situation (which slot, the shuffled clues, the solver's numbers, the object and
// the children's names), the check of the pupil's cards, the worth of a situation,
// the score, the choice of the next slot and the end with the appraisal. The
// investigations screen (Feuille6) shows what this class decides.
//
// The progress lives in the session state and the pupil file (itemcourant,
// etatsitems, cerclesremplis, pointsenquetes, rangphrases), so that a pupil who
// leaves mid-activity resumes where the pupil file says. The marks of the slots
// presented in the current pass (itemsvus) belong to the screen, and so to this
// object.

#include <QString>
#include <QStringList>

#include <array>

// One card of a situation.
struct CarteEnquete {
    bool fille = false;
    int numeronom = 0;          // number of the full name, 0 to 11
    QString prenom;             // Etiquette7
    QString nom;                // Etiquette4
    QString sexe;               // Etiquette5: "masculin" or "féminin"
    QString ligneobjet;         // Etiquette3: "Il a", twelve blanks, the object, "(s)."
    QString image;              // file name in the data folder: "gar3.wmf", "fil0.wmf"
};

// What a set-up gives the screen.
struct Situation {
    enum class Issue {
        situation,  // a situation to show
        fin,        // ten circles: the activity ended, the appraisal is to be shown
        aucune      // no slot of the lesson can be shown: the step is passed over
    };
    Issue issue = Issue::situation;
    int slot = 0;               // itemcourant, 1 to 10
    int enfants = 0;            // n, 2 to 4: cards 0 to n - 1 are shown
    int k = 0;                  // clues shown, 0 to 6
    int objet = 0;              // rangphrases 1: the object and the bullet picture
    QString nomobjet;
    std::array<CarteEnquete, 4> cartes;
    QStringList indices;        // k sentences ready to show
    QStringList formules;       // their formulas, between guillemets
    QString consigne;           // Etiquette10
    QString valeur;             // Etiquette9
    bool introduction = false;  // the detective's introduction (two children)
    QString appreciation;       // Etiquette10 at the end
};

// The outcome of "&Vérifier".
struct Verification {
    enum class Issue {
        casesvides,     // a shown box is empty: nothing changes, the pupil completes it
        reussite,       // every clue met
        autresituation, // too many failed tries: another situation
        autreessai      // some clue unmet: the pupil corrects the cards
    };
    Issue issue = Issue::casesvides;
    QString message;                 // Etiquette13
    std::array<bool, 6> soulignes{}; // clue i is red and underlined after the check
    int nonrespectes = 0;            // unmet clues
    QString valeur;                  // Etiquette9 after a failed try
};

class ActiviteEnquetes final {
public:
    // The screen opens: the progress read from the pupil file is put back in its
    // bounds, the presented marks are cleared and the current slot is marked.
    void ouvrir();

    // Minuterie1: sets up the next situation, or ends the activity when ten
    // circles are earned. An unusable code, or one the solver cannot meet, is
    // never shown: another slot is taken.
    Situation preparer();

    // "&Vérifier" with the texts of the number boxes of cards 0 to 3 (only the
    // first n are read). Applies the outcome to the score and the next slot.
    Verification verifier(const std::array<QString, 4> &cases);

    // choisirenquete: moves itemcourant to an open slot near itemcourant + offset
    // (0, -1 or -2), reopening slots when none is open.
    void choisirenquete(int decalage);
    // Marks a slot as presented in the current pass.
    void marquer(int slot);

    // A retry is pending: "&Continuer" goes back to the cards, not to a set-up.
    bool acorriger() const { return m_acorriger; }
    // The appraisal is shown: "&Continuer" hands over to the sequencer.
    bool terminee() const { return m_terminee; }
    int essais() const { return m_essais; }
    int valeur() const;
    const std::array<int, 10> &itemsvus() const { return m_itemsvus; }

    // "Ce problème vaut 5 cercles." (the worth is never below 2).
    static QString textevaleur(int valeur);
    // The appraisal of a percentage P at a lesson, its three lines joined by CR LF.
    static QString appreciation(int pourcentage, int lecon);
    // The message of a failed try with that many unmet clues.
    static QString messageessai(int nonrespectes, int essais, int k);

private:
    bool ouvert(int slot) const;
    bool essayerslot(Situation &s);
    // The slot nearest itemcourant, looking down first, that was not tried in vain
    // during this set-up and is not solved; 0 when there is none.
    int plusprochenonessaye(const std::array<bool, 10> &echoue) const;
    // The same, reopening every slot when only solved ones are left.
    int plusprocheessayable(const std::array<bool, 10> &echoue);
    void terminer(Situation &s);

    std::array<int, 10> m_itemsvus{};
    std::array<bool, 6> m_soulignes{};
    int m_slot = 9;
    int m_enfants = 2;
    int m_k = 0;
    int m_essais = 0;
    int m_nonrespectes = 0;
    bool m_acorriger = false;
    bool m_terminee = false;
    QStringList m_formules;
};
