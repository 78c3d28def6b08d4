#pragma once
// A shape drawn behind a screen's controls: a filled rectangle, with a border or
// without, its corners square or rounded. It paints itself; a style sheet gave the
// same look but made every control of the screen go through the style-sheet
// engine, which took a tenth of the time to open the identification screen.
// The palette's window colour is the fill, so that a text laid over the shape is
// judged (and the focus ring inked) against it.

#include <QFrame>

class Forme final : public QFrame {
public:
    // Colours are 0x00BBGGRR; the border's width and the corners' radius in pixels.
    Forme(QWidget *parent, const QString &nom, qint32 fond, int bord = 0, qint32 couleurbord = 0x000000,
          int rayon = 0);

    // A rectangle whose border's width is given in design units (one pixel at least),
    // its corners square or rounded (a radius in pixels).
    static Forme *encadree(QWidget *parent, const QString &nom, qint32 fond, qint32 couleurbord, double epaisseur,
                           int rayon = 0);

    // Rounds the corners (a radius in pixels) or squares them (0).
    void arrondir(int rayon);

protected:
    void paintEvent(QPaintEvent *) override;

private:
    int m_bord;
    QColor m_couleurbord;
    int m_rayon;
};
