#pragma once
// A circle of an activity's score bar: one look while empty, another once earned.
// Clicks pass through to the screen beneath. The property "rempli" lets tests read it.

#include <QWidget>

struct StyleCercle {
    qint32 contour = 0x000000;   // 0x00BBGGRR
    qint32 vide = 0xFFFFFF;
    qint32 plein = 0xFF0000;
    double finesse = 28.0;       // the outline is the width divided by this, 1 pixel at least
    bool pointillevide = false;  // a dotted outline while empty
};

// The palette's window colour is the circle's fill, so that a text laid over the
// circle is judged against it.
class Cercle final : public QWidget {
public:
    Cercle(const StyleCercle &style, QWidget *parent);
    bool rempli() const { return m_rempli; }
    void setRempli(bool r);

protected:
    void paintEvent(QPaintEvent *) override;

private:
    StyleCercle m_style;
    bool m_rempli = false;
};

// Names the circles of a score bar for a screen reader, as pictures: the first
// reads "n cercles sur <total>", each other its number, and each says whether it
// is filled.
void decrireCercles(const QList<Cercle *> &cercles, int remplis);
