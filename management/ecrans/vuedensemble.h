#pragma once
// "Vue d'ensemble de la classe": the teacher types the number of a group, as in
// the results mode of the registrations, and sees the group at a glance: a chart
// of the pupils (lesson reached, average letter), a chart of the lessons (the
// share of each band of letters, by activity, hardest lessons first on demand),
// the same figures as text, and the damaged files apart. "&Exporter" writes the
// results for a spreadsheet, "&Imprimer" prints the charts. The screen only reads
// the pupils' files.

#include "management/vueensemble.h"

#include <QWidget>

class GraphiqueEleves;
class GraphiqueLecons;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;

class vuedensemble final : public QWidget {
    Q_OBJECT
public:
    explicit vuedensemble(QWidget *parent);

    // The group on show (tests and the benchmark).
    const vueensemble::Groupe &groupe() const { return m_groupe; }
    // Shows a group read beforehand (the benchmark times the display alone).
    void montrer(const vueensemble::Groupe &g);

private:
    void construire();
    void listergroupes();
    void choisirgroupe();
    void montrerlecons();
    void exporter();
    void imprimer();
    void quitter();

    vueensemble::Groupe m_groupe;
    QLabel *m_groupes = nullptr;
    QLineEdit *m_numero = nullptr;
    QPushButton *m_ok = nullptr;
    QLabel *m_resume = nullptr;
    QTabWidget *m_onglets = nullptr;
    GraphiqueEleves *m_eleves = nullptr;
    GraphiqueLecons *m_lecons = nullptr;
    QCheckBox *m_difficiles = nullptr;
    QPlainTextEdit *m_texte = nullptr;
    QPushButton *m_exporter = nullptr;
    QPushButton *m_imprimer = nullptr;
    QPushButton *m_quitter = nullptr;
};
