#pragma once
// The two charts of the class overview, painted by hand: a chart of the pupils
// (the lesson each has reached, and the average letter) and a chart of the
// lessons (for each activity, the share of pupils in each band of letters). Their
// colours stay apart for colour-blind readers (a blue to orange scale), and every
// coloured mark also carries its letters or its number. Each chart gives its
// figures as text to screen readers (its accessible description).

#include "management/vueensemble.h"

#include <QColor>
#include <QWidget>

class QLabel;

// The colour of a band of letters: blue for A-C to vermilion for M-Z.
QColor couleurtranche(int t);

// The legend of the bands: a label that wraps, each band's letters on its colour
// followed by its name ("A-C très bien").
QLabel *legendetranches(QWidget *parent);

class GraphiqueEleves final : public QWidget {
    Q_OBJECT
public:
    explicit GraphiqueEleves(QWidget *parent);
    void montrer(const vueensemble::Groupe &g);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *e) override;

private:
    int hauteurrangee() const;
    int hautentete() const;

    vueensemble::Groupe m_groupe;
};

class GraphiqueLecons final : public QWidget {
    Q_OBJECT
public:
    explicit GraphiqueLecons(QWidget *parent);
    void montrer(const QList<vueensemble::Lecon> &lecons, const QStringList &texte);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *e) override;

private:
    int hauteurrangee() const;
    int hautentete() const;

    // One row of the chart: a lesson's heading, or one activity's bar of a lesson.
    struct Rangee {
        int lecon = 0;          // index in m_lecons
        int activite = -1;      // -1 for the heading
    };
    QList<vueensemble::Lecon> m_lecons;
    QList<Rangee> m_rangees;
};
