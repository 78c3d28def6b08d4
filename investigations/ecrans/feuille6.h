#pragma once
// The investigations screen: the detective's clues on the left, one card per child
// on the right (picture, names, sex and the box of the number of objects), the
// worth of the situation, the message after a check and the ten circles of the
// score bar. What happens on each set-up and check is decided by ActiviteEnquetes;
// this screen shows it.

#include "investigations/activiteenquetes.h"
#include "shell/ecrans/ecranactivite.h"

#include <QWidget>

#include <array>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;
class QToolButton;
class Ecouter;
class ImageMetafichier;
class ImageDessinee;
class Cercle;

class Feuille6 final : public QWidget, public EcranActivite {
    Q_OBJECT
public:
    explicit Feuille6(QWidget *parent = nullptr);

    void changercouleur(qint32 bgr, int indice) override;

    const ActiviteEnquetes &activite() const { return m_activite; }
    // The situation on show (its cards, clues and object), for the tests.
    const Situation &situation() const { return m_situation; }

protected:
    bool eventFilter(QObject *objet, QEvent *evenement) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseDoubleClickEvent(QMouseEvent *e) override;

private:
    void construire();
    void regleMenus();
    void toutCacher();
    void preparer();
    void montrerSituation();
    void terminer();
    void verifier();
    void montrerMessage(const QString &texte);
    void continuer(QLineEdit *caseCliquee = nullptr);
    void dessinerScore();
    void placerLigneObjet(int i);

    // Reading aloud: the text that matters now (F2) and the texts of the buttons.
    void construireLecture();
    QString texteDuMoment() const;
    QString texteIndices() const;

    ActiviteEnquetes m_activite;
    Situation m_situation;

    QWidget *m_page = nullptr;
    QTimer *m_minuterie1 = nullptr;
    std::array<QPushButton *, 2> m_commande1{};
    std::array<QLineEdit *, 4> m_texte1{};
    std::array<QLabel *, 4> m_etiquette1{};
    std::array<QLabel *, 4> m_etiquette2{};
    std::array<QLabel *, 4> m_etiquette3{};
    std::array<QLabel *, 4> m_etiquette4{};
    std::array<QLabel *, 4> m_etiquette5{};
    std::array<QLabel *, 4> m_etiquette6{};
    std::array<QLabel *, 4> m_etiquette7{};
    std::array<ImageMetafichier *, 4> m_dessin1{};
    std::array<QFrame *, 4> m_forme1{};
    std::array<QFrame *, 4> m_forme2{};
    std::array<QLabel *, 6> m_etiquette8{};
    std::array<ImageDessinee *, 6> m_dessin3{};
    QLabel *m_etiquette9 = nullptr;
    QLabel *m_etiquette10 = nullptr;
    QLabel *m_etiquette11 = nullptr;
    QLabel *m_etiquette12 = nullptr;
    QLabel *m_etiquette13 = nullptr;
    ImageDessinee *m_dessin4 = nullptr;
    std::array<QFrame *, 2> m_forme4{};
    std::array<Cercle *, 10> m_forme3{};

    Ecouter *m_ecouter = nullptr;
    QToolButton *m_ecouterConsigne = nullptr;
    QToolButton *m_ecouterIndices = nullptr;
    QToolButton *m_ecouterDetective = nullptr;
    QToolButton *m_ecouterMessage = nullptr;
    QToolButton *m_ecouterAppreciation = nullptr;
};
