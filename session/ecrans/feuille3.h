#pragma once
// The lesson chooser: anyone at the computer picks one or several lessons holding
// their ten written problems and, when the settings allow it, the activities; the
// choice runs through the sequencer as a nameless programme that no pupil file
// keeps.

#include "shell/ecrans/ecranactivite.h"

#include <QList>
#include <QWidget>

#include <array>

class CochesActivites;
class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;

class Feuille3 final : public QWidget, public EcranAvecAide {
    Q_OBJECT
public:
    explicit Feuille3(QWidget *parent = nullptr);

    // The menu "&Aide" while this screen is in front.
    void aide() override;

    // The lesson numbers of the list's items, in the list's order.
    const QList<int> &lecons() const { return m_lecons; }

protected:
    bool eventFilter(QObject *objet, QEvent *evenement) override;

private:
    void construire();
    void remplirliste();
    void choisir();
    void annuler();
    void masquer();

    QList<int> m_lecons;
    QFrame *m_forme1 = nullptr;
    QLabel *m_etiquette1 = nullptr;
    QListWidget *m_liste1 = nullptr;
    QGroupBox *m_cadre1 = nullptr;
    std::array<QCheckBox *, 4> m_coche1{};
    CochesActivites *m_coches = nullptr;
    QLabel *m_etiquette2 = nullptr;
    QPushButton *m_commande1 = nullptr;
    QPushButton *m_commande2 = nullptr;
};
