// apercudessins: draws drawings of a drawings file on one picture, as the model board
// shows them, to look over the shipped drawings after a change of the recipes.
// Usage: apercudessins DESSINS SORTIE.png [NUMERO...]   (all 200 when no number)
#include "constructions/dessins.h"

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QStringList>

#include <cstdio>

namespace {

constexpr int echelle = 4;    // pixels per board unit
constexpr int colonnes = 5;
// Each cell spans 136 by 96 board units, which leaves a margin around the 131 by 91 board drawn in
// dessinercase.
constexpr int largeurcase = 136 * echelle;
constexpr int hauteurtitre = 18;
// The cell height adds a title strip of hauteurtitre pixels above the board.
constexpr int hauteurcase = 96 * echelle + hauteurtitre;

// Draws one drawing in the cell whose top-left pixel is origine: the title, the grey board, its
// dots, an orange ring at the start point, and the model's lines in blue.
void dessinercase(QPainter &p, const dessin &d, const QPoint &origine)
{
    p.save();
    // The painter is shifted past the title strip, so the title is drawn at a negative y, inside
    // the strip.
    p.translate(origine + QPoint(0, hauteurtitre));
    p.setPen(Qt::black);
    p.drawText(QPoint(4, -4), QStringLiteral("Dessin %1 (%2 lignes)").arg(d.numero).arg(d.segments.size()));
    p.fillRect(QRect(0, 0, 131 * echelle, 91 * echelle), QColor(0xC0, 0xC0, 0xC0));
    // The board's 24 dots, their corners 20 units apart from (13, 14).
    p.setBrush(Qt::black);
    // Six columns by four rows of dots, each 2.6 units wide; for i = 5 and j = 3, the dot's corner
    // is at (113, 74).
    for (int i = 0; i < 6; ++i)
        for (int j = 0; j < 4; ++j)
            p.drawEllipse(QRectF((13 + 20 * i) * echelle, (14 + 20 * j) * echelle, 2.6 * echelle, 2.6 * echelle));
    // The brush is cleared so the start ring is drawn as an outline only.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0xFF, 0xC0, 0x00), 2));
    p.drawEllipse(QPointF(d.xdepart * echelle, d.ydepart * echelle), 3.0 * echelle, 3.0 * echelle);
    p.setPen(QPen(Qt::blue, 2));
    // tracermodele gives lines in board units; both ends are scaled here.
    for (const QLine &l : tracermodele(d))
        p.drawLine(l.p1() * echelle, l.p2() * echelle);
    p.restore();
}

} // namespace

int main(int argc, char *argv[])
{
    // QGuiApplication needs a platform plugin; offscreen is used unless the variable is already
    // set, so the tool runs without a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() < 3) {
        std::fprintf(stderr, "usage : apercudessins DESSINS SORTIE.png [NUMERO...]\n");
        return 2;
    }
    QFile f(arguments.at(1));
    if (!f.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "apercudessins : impossible de lire %s\n", qUtf8Printable(arguments.at(1)));
        return 1;
    }
    const QByteArray fichier = f.readAll();
    QList<int> numeros;
    // Arguments that are not numbers become 0 and are rejected below as missing drawings.
    for (int i = 3; i < arguments.size(); ++i)
        numeros.append(arguments.at(i).toInt());
    if (numeros.isEmpty())
        for (int n = 1; n <= nombredessins; ++n)
            numeros.append(n);

    // Rows are rounded up: 7 numbers over 5 columns give 2 rows.
    const int lignes = (int(numeros.size()) + colonnes - 1) / colonnes;
    QImage image(colonnes * largeurcase, lignes * hauteurcase, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    for (int k = 0; k < numeros.size(); ++k) {
        dessin d;
        const int n = numeros[k];
        // Record n starts at (n - 1) times the record size. The size test refuses any record that
        // would end past the file, and the qsizetype product keeps a large n from overflowing int.
        if (n < 1 || qsizetype(n) * tailleenregistrement > fichier.size()
            || !decoderdessin(fichier.mid((n - 1) * tailleenregistrement, tailleenregistrement), n, d)) {
            std::fprintf(stderr, "apercudessins : pas de dessin %d\n", n);
            return 1;
        }
        // Cell k sits in column k mod 5 and row k div 5, in the order the numbers were given.
        dessinercase(p, d, QPoint((k % colonnes) * largeurcase, (k / colonnes) * hauteurcase));
    }
    p.end();
    if (!image.save(arguments.at(2))) {
        std::fprintf(stderr, "apercudessins : impossible d'écrire %s\n", qUtf8Printable(arguments.at(2)));
        return 1;
    }
    return 0;
}
