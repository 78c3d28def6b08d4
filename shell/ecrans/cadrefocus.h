#pragma once
// The focus shown plainly: a ring drawn around the control that holds the keyboard,
// whatever the style paints. Its outer line, 2 pixels wide, takes black or white,
// whichever stands out more from the background around the control; its inner
// line, 1 pixel, whichever stands out more from the control itself.

#include <QColor>
#include <QPointer>
#include <QWidget>

class CadreFocus final : public QWidget {
public:
    // The width of the outer and inner lines, in pixels.
    static constexpr int exterieur = 2;
    static constexpr int interieur = 1;

    // The ring of the application, made on first use; it follows the focus.
    static CadreFocus *installer();

    QColor couleurExterieure() const { return m_exterieure; }
    QColor couleurInterieure() const { return m_interieure; }
    QWidget *cible() const { return m_cible; }

protected:
    bool eventFilter(QObject *objet, QEvent *evenement) override;
    void paintEvent(QPaintEvent *) override;

private:
    CadreFocus();
    void suivre(QWidget *nouvelle);
    void placer();

    QPointer<QWidget> m_cible;
    QColor m_exterieure;
    QColor m_interieure;
};
