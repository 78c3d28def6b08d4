#pragma once
// The results report, "Bilan des apprentissages": one pupil's name, number of
// finished lessons, average letter, the grid of the last lessons' letters and the
// activities with their weights. In pupil mode (menu "&Bilan") it shows the pupil
// of the session and offers "&Continuer"; in management mode it steps through the
// registrations chosen on the registration screen and prints them.
//
// It covers the main window's inner area without painting it: the screen beneath
// stays visible around the report, and a click there closes the report.

#include "management/bilan.h"

#include <QWidget>

#include <array>

class QLabel;
class QPushButton;
class QTimer;

class resultat final : public QWidget {
    Q_OBJECT
public:
    explicit resultat(QWidget *parent);
    ~resultat() override;

    // The grid as it stands on the screen (the cells shown).
    const QList<bilan::Cellule> &cellules() const { return m_cellules; }

protected:
    bool eventFilter(QObject *objet, QEvent *evenement) override;
    void mousePressEvent(QMouseEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;

private:
    void construire();
    void afficher();            // the tick of Minuterie1: shows a registration
    void etape(bool avant);     // next (true) or previous chosen registration
    void imprimerci();
    void imprimertout();
    void quitter();
    void fermer();
    void centrer();
    bool chercher(int depuis, int pas) const;   // a chosen entry beyond `depuis`

    bool m_eleve = true;        // pupil mode
    int m_index = -1;
    bool m_enavant = true;
    QWidget *m_carte = nullptr;
    QWidget *m_grille = nullptr;
    std::array<QLabel *, 5> m_etiquette1{};
    std::array<QLabel *, 3> m_etiquette2{};
    QLabel *m_etiquette3 = nullptr;
    QLabel *m_etiquette4 = nullptr;
    std::array<QPushButton *, 7> m_commande1{};
    QPushButton *m_commande2 = nullptr;
    QTimer *m_minuterie1 = nullptr;
    bilan::Poids m_poids;
    QList<bilan::Cellule> m_cellules;
};
