#pragma once
// The constructions screen: the model drawing on the left board, the pupil's board
// with the turtle on the right, the command box and its prompts, the check of the
// drawing and the end of the activity. What a command does is decided by
// tableaueleve, the check's arithmetic and the scoring by constructions/controle.h;
// this screen shows them.

#include "constructions/controle.h"
#include "constructions/dessins.h"
#include "constructions/tortue.h"
#include "shell/ecrans/ecranactivite.h"

#include <QWidget>

#include <array>

class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;
class QToolButton;
class Ecouter;
class Tableau;
class FlechesRotation;

class Feuille5 final : public QWidget, public EcranActivite {
    Q_OBJECT
public:
    explicit Feuille5(QWidget *parent = nullptr);

    void changercouleur(qint32 bgr, int indice) override;

    // Shows drawing numerodessin and readies the pupil's board (run on the tick of
    // Minuterie1).
    void presenterdessin();

    // For tests: the pupil's board, the model's lines and the drawing in front.
    const tableaueleve &eleve() const { return m_eleve; }
    const QList<QLine> &modele() const { return m_modele; }
    const dessin &dessinencours() const { return m_dessin; }
    double tempscontrole() const { return m_tempscontrole; }

protected:
    bool eventFilter(QObject *objet, QEvent *evenement) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseDoubleClickEvent(QMouseEvent *e) override;

private:
    enum class Etat { dessin, controle, reussite, echec, fin };

    void construire();
    void regleMenus();
    void couleurMessage();
    void montrerMessage(const QString &texte);
    void replacerMessage();
    void rafraichirTotal();
    void montrerPoints();
    void redessinerEleve();

    void changementTexte();
    void executercommande();
    void annoncerInvite(const QString &invite);
    void dessiner();
    void verifierdessin();
    void passe();
    void reussite();
    void echec();
    void continuer();
    void terminer();

    // Reading aloud: the text that matters now (F2) and the buttons.
    void construireLecture();
    QString texteConsigne() const;
    QString texteDuMoment() const;

    tableaueleve m_eleve;
    dessin m_dessin;
    QList<QLine> m_modele;
    passescontrole m_passes;
    Etat m_etat = Etat::dessin;
    int m_pointsdessin = 0;
    double m_debut = 0.0;
    double m_tempscontrole = 0.0;
    bool m_entree = false;     // pending Enter
    bool m_garder = false;     // keep the message line at the next drawing
    qint32 m_couleurmessage = 0x00FFFF;

    QWidget *m_page = nullptr;
    Tableau *m_modeleTableau = nullptr; // Image1(2)
    Tableau *m_eleveTableau = nullptr;  // Image1(1)
    FlechesRotation *m_image2 = nullptr;
    std::array<QLabel *, 11> m_etiquette1{};
    std::array<QLabel *, 7> m_etiquette2{};
    QLabel *m_etiquette3 = nullptr;
    QLabel *m_etiquette4 = nullptr;
    QLineEdit *m_texte1 = nullptr;
    QPushButton *m_commande1 = nullptr;
    QPushButton *m_commande2 = nullptr;
    QTimer *m_minuterie1 = nullptr;
    QTimer *m_minuterie2 = nullptr;

    Ecouter *m_ecouter = nullptr;
    QToolButton *m_ecouterConsigne = nullptr;
    QToolButton *m_ecouterInvite = nullptr;
    QToolButton *m_ecouterMessage = nullptr;
};
