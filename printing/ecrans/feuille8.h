#pragma once
// The printing of problems: the teacher types a range of lessons and prints
// problems 6, 7 and 8 of each, two lessons to a page (printing/problemesimprimes.h).

#include <QWidget>

#include <array>

class QLabel;
class QLineEdit;
class QPushButton;

class Feuille8 final : public QWidget {
    Q_OBJECT
public:
    explicit Feuille8(QWidget *parent);

protected:
    bool eventFilter(QObject *objet, QEvent *evenement) override;

private:
    void construire();
    void imprimer();
    void quitter();
    // The warning of a range that cannot be printed, then back to the first box.
    void refuser(const QString &texte);

    QLabel *m_etiquette1 = nullptr;
    std::array<QLabel *, 2> m_etiquette2{};
    std::array<QLineEdit *, 2> m_texte1{};
    std::array<QPushButton *, 2> m_commande1{};
    QLabel *m_etiquette3 = nullptr;
};
