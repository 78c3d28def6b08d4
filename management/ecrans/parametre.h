#pragma once
// The settings screen: weights of the activities, default activities, the lesson
// menu and its choice of activities, self-registration, and the pupils' folder.

#include <QWidget>

#include <array>

class QButtonGroup;
class CochesActivites;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTimer;

class parametre final : public QWidget {
    Q_OBJECT
public:
    explicit parametre(QWidget *parent);

protected:
    bool eventFilter(QObject *objet, QEvent *evenement) override;

private:
    void construire();
    void remplir();
    void enregistrer();
    QRadioButton *choisie(int groupe) const;

    QLabel *m_etiquette2 = nullptr;
    std::array<QRadioButton *, 10> m_option1{}; // option1(3) stays empty
    std::array<QButtonGroup *, 4> m_groupes{}; // weights, choice of activities, lesson menu, registration
    std::array<QCheckBox *, 4> m_coche1{};
    CochesActivites *m_coches = nullptr;
    QLineEdit *m_texte1 = nullptr;
    std::array<QPushButton *, 2> m_commande1{};
    QTimer *m_minuterie1 = nullptr;
    bool m_premiere = false;
};
