#pragma once
// The password and access editor: who may use each protected entry of the menu
// Gestionnaire ("Tous", "Enseignant" or "Gestionnaire"), and the teacher's and the
// manager's passwords.

#include <QWidget>

#include <array>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTimer;

class motpasse final : public QWidget {
    Q_OBJECT
public:
    explicit motpasse(QWidget *parent);

protected:
    bool eventFilter(QObject *objet, QEvent *evenement) override;

private:
    void construire();
    void remplir();
    void enregistrer();
    // The selected option of strip r, or its "Gestionnaire" option when none is.
    QRadioButton *selectionnee(int r) const;

    std::array<QRadioButton *, 21> m_option1{};
    std::array<QLineEdit *, 2> m_texte1{};
    std::array<QPushButton *, 2> m_commande1{};
    QLabel *m_etiquette4 = nullptr;
    QTimer *m_minuterie1 = nullptr;
};
