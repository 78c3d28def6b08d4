#pragma once
// The registration screen: in its four modes (modeecran 0 register, 1 modify,
// 2 delete, 3 results) it lists the groups, takes the number of a group and lists
// its pupils; modes 0 and 1 fill the registration form of one pupil, mode 2
// deletes registrations or groups, mode 3 hands the chosen pupils to the results
// report.

#include "core/etatsession.h"

#include <QWidget>

#include <array>

class CochesActivites;
class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTimer;

class inscription final : public QWidget {
    Q_OBJECT
public:
    explicit inscription(QWidget *parent);
    ~inscription() override;

    // The groups shown in the grid, in order (tests and the screenshots).
    QList<int> groupesaffiches() const { return m_groupesaffiches; }

protected:
    bool eventFilter(QObject *objet, QEvent *evenement) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseDoubleClickEvent(QMouseEvent *e) override;

private:
    void construire();
    void disposer();
    void listergroupes();
    void affichergroupes();
    void choisirgroupe();
    void preparer();
    void commande3(int i);
    void commande4(int i);
    template <size_t N>
    void rangee(std::array<QPushButton *, N> &boutons, const QString &nom, const char *const (&textes)[N],
                double points, void (inscription::*action)(int));
    QTimer *minuterie(const QString &nom, void (inscription::*action)());
    void supprimerchoisies();
    void supprimergroupe();
    void supprimertout();
    void visualiser(bool tout);
    bool enregistrer(int &bouton);
    void fichesuivante();
    void retourauxnoms();
    void choisirnom();
    void remplirliste();
    void cocheractivites(const QString &activites);
    bool verifier(int champ);
    void quitter();
    void defaut(QPushButton *b);
    void retourbilan(int action);
    QListWidget *liste() const;

    int m_mode = 0;
    double m_decalage = 0;
    int m_groupe = -1;
    int m_entree = -1;         // mode 1: the registration being modified
    QString m_leconmontree;    // mode 1: the starting lesson shown when it was chosen

    QWidget *m_page = nullptr;
    std::array<QFrame *, 3> m_forme1{};
    std::array<QLabel *, 2> m_etiquette1{};
    QLabel *m_etiquette2 = nullptr;
    QLabel *m_etiquette3 = nullptr;
    QLabel *m_etiquette4 = nullptr;
    std::array<QLabel *, 3> m_info{};
    std::array<QLineEdit *, 4> m_eleve{};
    QGroupBox *m_cadre1 = nullptr;
    std::array<QCheckBox *, 4> m_coche1{};
    CochesActivites *m_coches = nullptr;
    QPushButton *m_commande1 = nullptr;
    QPushButton *m_commande2 = nullptr;
    std::array<QPushButton *, 5> m_commande3{};
    std::array<QPushButton *, 2> m_commande4{};
    std::array<QListWidget *, 3> m_liste{};
    QFrame *m_grille = nullptr;
    QList<QLabel *> m_numeros;
    QLabel *m_aucun = nullptr;
    QList<int> m_groupesaffiches;
    QPushButton *m_defaut = nullptr;
    QTimer *m_minuterie1 = nullptr;
    QTimer *m_minuterie2 = nullptr;
};
