#pragma once
// The editor of one investigation in the lesson editor: the sentence with its three
// boxes (number of children, lowest and highest number of games), the list of the
// clue sentences of the catalogue with the frame of the chosen ones, and the
// verification of the choice by the solver before the code is saved.

#include "editor/ecrans/itemediteur.h"

#include <QList>
#include <QString>

#include <array>

class QEvent;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;

class ItemEnquete final : public ItemEditeur {
    Q_OBJECT
public:
    // page: the design page; etiquette7: the verdict line; etiquette5: the label
    // that names the item; information: the shell's information line.
    ItemEnquete(QWidget *page, QLabel *etiquette7, QLabel *etiquette5, QLabel *information);

    void montrer(int item) override;
    void cacher() override;
    bool affiche() const override;
    Issue enregistrer(int bouton, int item, const QString &niveau) override;
    QWidget *premiereboite() const override;

    // "&Vérifier le choix de ces indices": true when the solver found values.
    bool verifier();
    // The catalogue numbers of the selected entries, in list order.
    QList<int> selection() const;
    // Number of children the loaded catalogue is for (0: none).
    int enfantscatalogue() const { return m_enfants; }
    bool verifie() const { return m_verifie; }

protected:
    bool eventFilter(QObject *objet, QEvent *evenement) override;

private:
    void construire(QWidget *page);
    bool validerboite(int b);
    void chargercatalogue(int enfants);
    void changementselection();
    void viderchoix();

    int m_item = 1;
    int m_enfants = 0;
    QString m_choix;
    qsizetype m_nbselection = 0;
    bool m_verifie = false;
    bool m_selectionauto = false;

    QLabel *m_etiquette7;
    QLabel *m_etiquette5;
    QLabel *m_information;
    std::array<QLabel *, 5> m_etiquette10{};
    std::array<QLineEdit *, 3> m_texte10{};
    QListWidget *m_liste2 = nullptr;
    QLabel *m_etiquette3 = nullptr;
    QGroupBox *m_cadre1_7 = nullptr;
    QLabel *m_etiquette1 = nullptr;
    QPushButton *m_commande2 = nullptr;
};
