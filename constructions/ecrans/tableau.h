#pragma once
// A board of the constructions screen: the light-grey picture with its 24 dots, the
// yellow start circle and the line sets drawn on it. One function paints a board;
// the screen uses it to show the board and the check uses it to render the board
// into an image whose pure-blue samples it counts, so that the verdict does not
// depend on the window being visible, covered or on a high-DPI screen.

#include <QImage>
#include <QLine>
#include <QList>
#include <QPoint>
#include <QWidget>

#include <optional>

// What a board shows, in board units. Painted in this order: dots, start circle,
// thin red lines, thin blue lines, thick red lines (in front).
struct contenutableau {
    QList<QLine> bleues;        // 2 wide, pure blue: the model (Ligne1) or the turtle (Ligne3)
    QList<QLine> rouges;        // 2 wide, darker red: the pupil's lines (Ligne2)
    QList<QLine> rougesepaisses;// 10 wide, pure red: the check's lines (Ligne4)
    std::optional<QPoint> cercle; // centre of the yellow circle (Forme5, Forme6)
};

// Size of a board in design units (twips).
inline constexpr double largeurtableau = 3735;
inline constexpr double hauteurtableau = 2655;

// Paints a board of `taille` pixels at scale f: board positions are multiplied by f
// and by the board's user scale. Lines are drawn without anti-aliasing so that their
// colours stay pure.
void peindretableau(class QPainter &p, const contenutableau &c, QSize taille, float f);

// The board rendered into an image of `taille` pixels, as the screen paints it.
QImage imagetableau(const contenutableau &c, QSize taille, float f);

// The number of samples of the check's grid that show pure blue on the board.
int compterbleu(const contenutableau &c, QSize taille, float f);

class Tableau final : public QWidget {
    Q_OBJECT
public:
    explicit Tableau(QWidget *parent = nullptr);

    const contenutableau &contenu() const { return m_contenu; }
    void changer(const contenutableau &c);
    // Scale of the board: facteurecran at the screen's load.
    void setFacteur(float f) { m_facteur = f; }
    float facteur() const { return m_facteur; }
    // The samples of this board that show pure blue.
    int compterbleu() const;

protected:
    void paintEvent(QPaintEvent *e) override;

private:
    contenutableau m_contenu;
    float m_facteur = 1.0f;
};

// The picture of the two turn arrows next to the legend of GA and DR (Image2).
class FlechesRotation final : public QWidget {
    Q_OBJECT
public:
    explicit FlechesRotation(QWidget *parent = nullptr);

    // The frame of the arrows in twips, strokes included with some room around
    // them, from the point the arrows' design positions are given from. The
    // picture takes this frame's size.
    static QRectF cadre();

protected:
    void paintEvent(QPaintEvent *e) override;
};
