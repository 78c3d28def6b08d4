#pragma once
// Painting of a metafile read by wmf::lire with QPainter, and the picture box that
// shows one (the card pictures of the investigations).

#include "investigations/metafichier.h"

#include <QRectF>
#include <QWidget>

class QPainter;

// Paints the picture inside cible, keeping its proportions and centred.
void peindremetafichier(QPainter &p, const wmf::Image &image, const QRectF &cible);

// A picture box holding one metafile. A file that is missing or that the reader
// refuses leaves the box empty.
class ImageMetafichier final : public QWidget {
public:
    explicit ImageMetafichier(QWidget *parent = nullptr);

    // Loads the file; false (and an empty box) when it cannot be read.
    bool charger(const QString &chemin);
    void vider();
    bool vide() const { return m_image.operations.isEmpty(); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    wmf::Image m_image;
};
