#pragma once
// Painting of a metafile read by wmf::lire with QPainter, and the picture box that
// shows one (the card pictures of the investigations).

#include "investigations/metafichier.h"

#include <QRectF>
#include <QTransform>
#include <QWidget>

class QPainter;

// The cost of painting a picture is counted before anything is painted, in units of
// about a microsecond of a slow computer, so that no picture can hold a screen: the
// reader bounds what a file holds, the painter what painting it at a size costs.
namespace peinture {
inline constexpr qint64 budget = 20000;         // a frame of the screen
inline constexpr double coutOperation = 4;      // each operation, drawn or not
inline constexpr double coutPoint = 1;          // each point or letter of a drawn one
inline constexpr double pixelsParUnite = 256;   // pixels covered inside the frame
} // namespace peinture

// What painting the picture inside cible costs, on a device that appareil maps to.
qint64 coutpeinture(const wmf::Image &image, const QRectF &cible, const QTransform &appareil = {});

// Paints the picture inside cible, keeping its proportions and centred, and true; a
// picture whose painting would cost more than peinture::budget is not painted at all:
// false.
bool peindremetafichier(QPainter &p, const wmf::Image &image, const QRectF &cible);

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
