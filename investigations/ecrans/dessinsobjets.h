#pragma once
// The pictures built into the investigations screen: the 20 objects that replace
// the word "jeux" in the clues (their bullets), in the order of the object names,
// and the detective l'agent Tazmir. They are painted in code, in a square (the
// objects) or a portrait (the detective) fitted into the target.

#include <QRectF>
#include <QWidget>

class QPainter;

inline constexpr int nombreobjets = 20;

// Object numero (0 to 19) inside cible; any other number paints nothing.
void peindreobjet(QPainter &p, int numero, const QRectF &cible);

// The detective inside cible.
void peindredetective(QPainter &p, const QRectF &cible);

// A picture box showing an object, or the detective.
class ImageDessinee final : public QWidget {
public:
    explicit ImageDessinee(QWidget *parent = nullptr);
    // -1: nothing; 0 to 19: that object.
    void montrerobjet(int numero);
    void montrerdetective();
    int objet() const { return m_objet; }
    bool detective() const { return m_detective; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int m_objet = -1;
    bool m_detective = false;
};
