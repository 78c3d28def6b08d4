#pragma once
// The identification screen: a pupil types a group, a first name and a surname; a
// known pupil's work resumes, an unknown pupil may register and choose a lesson.

#include "shell/ecrans/ecranactivite.h"

#include <QWidget>

#include <array>

class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;

class Feuille1 final : public QWidget, public EcranAvecFiche {
    Q_OBJECT
public:
    explicit Feuille1(QWidget *parent);

    // Hides the card's fields, labels, frame and buttons (a menu replaces the screen).
    void masquerfiche() override;
    // A notice in the red label, centred on the design point 7700; a screen reader
    // hears it with the control it is about (the one that has or takes the focus).
    void afficheravis(const QString &texte, QWidget *controle);
    // "Corrige le numéro du groupe ou l'orthographe de ton nom.", heard with the
    // group field that takes the focus.
    void avisorthographe();
    bool verifierchamp(int i);

protected:
    bool eventFilter(QObject *objet, QEvent *evenement) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseDoubleClickEvent(QMouseEvent *e) override;

private:
    void construire();
    void regleMenus();
    void champFocus(int i);
    bool toucheChamp(int i, QKeyEvent *k);
    void identifier();
    void inconnu();
    void texteCadre2();
    void oui();
    void non();
    void leconOk();
    void leconAnnuler();
    void confier();
    void verrouillermenus();

    QFrame *m_forme1 = nullptr;
    std::array<QLabel *, 4> m_etiquette2{};
    std::array<QLineEdit *, 3> m_eleve{};
    QPushButton *m_commande1 = nullptr;
    QPushButton *m_commande2 = nullptr;
    QLabel *m_etiquette4 = nullptr;
    QGroupBox *m_cadre2 = nullptr;
    QLabel *m_etiquette3_1 = nullptr;
    std::array<QPushButton *, 2> m_commande5{};
    QGroupBox *m_cadre1 = nullptr;
    QLabel *m_etiquette3_0 = nullptr;
    QLineEdit *m_texte1 = nullptr;
    std::array<QPushButton *, 2> m_commande4{};
    QTimer *m_minuterie1 = nullptr;
    QString m_groupe;
    // A registered pupil whose name the typed one comes close to (a typo): named
    // in the frame "Nouvelle inscription ?", whose default is then "&Non".
    QString m_nomproche;
};
