#pragma once
// The written problems screen: the problem's text on seven lines with its keyword
// underlines, the estimation question, the calculator (a tape of six lines and a
// keypad), the reply box for the final answer, the information box and the twenty
// circles of the lesson. What follows each reply is decided by ActiviteEcrite; this
// screen shows it.

#include "problems/activiteecrite.h"
#include "shell/ecrans/ecranactivite.h"

#include <QFont>
#include <QWidget>

#include <array>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;
class QToolButton;
class Cercle;
class Ecouter;

class Feuille4 final : public QWidget, public EcranActivite {
    Q_OBJECT
public:
    explicit Feuille4(QWidget *parent = nullptr);

    void changercouleur(qint32 bgr, int indice) override;

    // The course of the lesson, for tests that look at its state.
    const ActiviteEcrite &activite() const { return m_activite; }
    int lignecourante() const { return m_lignecourante; }

protected:
    bool eventFilter(QObject *objet, QEvent *evenement) override;
    void mousePressEvent(QMouseEvent *e) override;

private:
    void construire();
    void construireCalculatrice();
    void regleMenus();

    // The problem.
    void presenterenonce();
    bool afficherTexte(const QString &texte, bool anime, bool guide);
    void cacherTexte();
    // The problem's text as written on the screen, its lines joined.
    QString texteEcrit() const;
    void montrerValeur(int valeur);
    void remplirCercles(int nombre);
    void montrerInformation(const QString &texte);

    // The estimation question and the reply box.
    void poserQuestion();
    void placerReponse(double x, double y, double largeur, int longueur);
    bool toucheBoiteReponse(QKeyEvent *k);
    void jugerEstimation(QChar touche);

    // The calculator.
    void ouvrircalculatrice(bool vider);
    void montrerInstruction(const QString &texte, double x, double y);
    void montrerCalculatrice(bool visible);
    void touche(int indice);
    void egal();
    void fincalculs();
    bool evaluerLigne(int ligne);
    void refus();
    double largeurRuban(const QString &texte) const;
    // The width in pixels a tape line needs to show largeurMaxRuban of text whole.
    int largeurLigneRuban(const QLineEdit *ligne) const;
    void toucheClavier(QLineEdit *ligne, const QString &texte);
    // The widest a tape line may be written, in design units.
    static constexpr double largeurMaxRuban = 4150;
    bool toucheRuban(int ligne, QKeyEvent *k);
    void focusRuban(int ligne);
    void retourCalcul();

    // The final answer and its outcome.
    void verifierreponse();
    void annuler();
    void montrerIssue(const Issue &issue);
    void continuer();

    // Reading aloud: the text that matters now (F2), and the texts of the
    // buttons.
    void construireLecture();
    QString texteDuMoment() const;
    QString texteQuestion() const;
    QString texteBoite() const;

    // Waits through the clock seam with the menus that open other screens
    // disabled; false when the screen was closed meanwhile.
    bool attendre(double secondes);

    ActiviteEcrite m_activite;
    Presentation m_presentation;
    GenreReponse m_genreReponse = GenreReponse::finale;
    // What "&Continuer" does after the verdict on screen (the verdict's coderetour):
    // kept here, since other screens opened meanwhile (the results report) use
    // coderetour for their own ends.
    int m_suite = 0;
    int m_lignecourante = 0;
    bool m_dansFocus = false;
    QFont m_policeTexte;   // Arial 12 bold: the problem's text
    QFont m_policeRuban;   // Arial 12: the tape

    QWidget *m_page = nullptr; // the design area, centred horizontally
    QFrame *m_forme1_0 = nullptr;
    std::array<QLabel *, 7> m_etiquette1{};
    std::array<QFrame *, 20> m_ligne1{};
    std::array<Cercle *, 20> m_forme4{};
    std::array<QLabel *, 20> m_etiquette4{};
    QLabel *m_etiquette3_0 = nullptr; // instruction and verdicts
    QLabel *m_etiquette3_1 = nullptr; // worth
    QFrame *m_forme3_0 = nullptr;     // the blue box
    QFrame *m_forme3_1 = nullptr;     // the red box of the unit message
    QLabel *m_etiquette5 = nullptr;   // the blue box's title
    QLabel *m_etiquette6 = nullptr;   // the boxes' text, and the estimation question
    QLineEdit *m_texte2 = nullptr;
    std::array<QPushButton *, 2> m_commande2{};
    QPushButton *m_commande3 = nullptr;
    QFrame *m_image1 = nullptr;
    std::array<QLineEdit *, 6> m_texte1{};
    std::array<QLabel *, 6> m_etiquette2{};
    std::array<QPushButton *, 17> m_commande1{};
    QFrame *m_forme1_1 = nullptr;
    QFrame *m_forme2_1 = nullptr;
    QTimer *m_minuterie3 = nullptr;

    Ecouter *m_ecouter = nullptr;
    QToolButton *m_ecouterTexte = nullptr;    // the problem
    QToolButton *m_ecouterQuestion = nullptr; // the estimation question
    QToolButton *m_ecouterBoite = nullptr;    // the blue box, or the red one
    QToolButton *m_ecouterIssue = nullptr;    // the verdict
};
