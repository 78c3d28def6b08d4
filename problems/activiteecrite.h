#pragma once
// The course of the written problems activity of a lesson: which problem comes
// next and in which form, what each reply does to the problem's state, to the
// circles and to the points, and the end of the lesson. The problems screen
// (Feuille4) shows what this class decides; the pupil-record fields it works on
// (itemcourant, etatsitems, cerclesremplis, pointsecrits) live in the session state,
// so that a pupil who leaves mid-lesson resumes where the pupil file says.
//
// States of a problem (etatsitems): 0 solved; 1 not yet tried; 2 base problem
// failed once; 3 help problem failed; 4 help problem solved, or base problem to
// try again; 5 base problem failed again; 6 the pupil was told to ask the teacher.

#include "core/etatsession.h"
#include "problems/reponses.h"

#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <optional>

enum class Etape { question, calcul };

// How the problem on screen is presented.
struct Presentation {
    int numero = 7;
    int etat = 1;
    bool aide = false;       // the help problem is shown instead of the base problem
    bool anime = false;      // written at reading speed
    bool guide = false;      // keywords underlined, information box shown
    Etape etape = Etape::calcul;
    int valeur = 0;          // circles the problem is worth
    QString texte;           // textebase or texteaide
    ReponseAttendue attendue;
    std::optional<QString> information; // the information box, when guided
};

// The outcome of "&Vérifier".
struct Issue {
    Verdict verdict = Verdict::fauxNombre;
    QString message;         // the verdict message (empty when the unit is refused)
    int coderetour = 0;      // 1 present the next problem, 2 back to the calculation,
                             // 3 end of the activity, 9 present again at once
    bool finLecon = false;
    JugementReponse jugement;
};

class ActiviteEcrite final {
public:
    // note gives the text of information note 1 to 18.
    explicit ActiviteEcrite(std::function<QString(int)> note = {});

    // The screen opens: a lesson whose problems are all solved starts afresh, and
    // the problem to present first is the only recent one.
    void ouvrir();

    // presenterenonce: takes the problem itemcourant (or the next one back when it
    // is solved) and works out its presentation from its state.
    Presentation presenter();

    // The estimation question of the problem on screen.
    QuestionEstimation question() const;
    // A reply key of the estimation question ("A" to "D", "O" or "N"). True when
    // right; a wrong reply costs a point and brings a worth of 5 down to 4.
    bool repondreEstimation(QChar touche);

    // Judges a final answer (not blank) and applies its outcome.
    Issue verifier(const QString &saisie);

    // choisirenonce: sets itemcourant to the next problem, back (towards easier
    // problems, by steps of two) or forward.
    void choisirenonce(bool enArriere);

    int numero() const { return m_numero; }
    int etat() const { return m_etat; }
    int valeur() const { return m_valeur; }
    bool premierEssai() const { return m_premierEssai; }
    const std::optional<DerniereReponse> &dernierereponse() const { return m_derniere; }
    const ReponseAttendue &attendue() const { return m_attendue; }
    // derniersenonces: the entries and their count.
    const std::array<int, 5> &derniersenonces() const { return m_derniers; }
    int nombreDerniers() const { return m_nombreDerniers; }

    // " Ce problème vaut 5 cercles. ", or empty for a worth of 0.
    static QString texteValeur(int valeur);
    // The verdict word of a lesson's percentage ("PARFAITEMENT" ... "TRÈS DIFFICILEMENT").
    static QString motVerdict(int pourcentage);
    // The seven praise texts of a right answer.
    static const QStringList &eloges();

private:
    int &etatItem(int n);
    bool enAttente(int n);
    bool recent(int n) const;
    void choisir(int n);
    void finLecon(Issue &issue);

    std::function<QString(int)> m_note;
    int m_numero = 7;
    int m_etat = 1;
    int m_valeur = 0;
    bool m_aide = false;
    bool m_premierEssai = false;
    std::optional<DerniereReponse> m_derniere;
    std::array<int, 5> m_derniers{};
    int m_nombreDerniers = 0;
    ReponseAttendue m_attendue;
};
