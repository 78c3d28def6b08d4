// apercucartes: one PNG sheet of the card pictures of a folder, read and painted by
// the program's own reader, at card size and enlarged, to look them over after a
// change of the descriptions. Usage: apercucartes DOSSIER SORTIE.png
// With --objets in place of the folder, the sheet shows the 20 object pictures and
// the detective that the investigations screen paints itself.
#include "investigations/ecrans/dessinsobjets.h"
#include "investigations/ecrans/peintremetafichier.h"

#include <QGuiApplication>
#include <QDir>
#include <QImage>
#include <QPainter>

#include <cstdio>

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 3) {
        std::fprintf(stderr, "usage : apercucartes DOSSIER|--objets SORTIE.png\n");
        return 2;
    }
    if (arguments.at(1) == QLatin1String("--objets")) {
        QImage feuille(11 * 110 + 10, 2 * 150 + 10, QImage::Format_RGB32);
        feuille.fill(QColor(0xC0, 0xC0, 0x00));
        QPainter p(&feuille);
        for (int n = 0; n < nombreobjets; ++n) {
            peindreobjet(p, n, QRectF(10 + (n % 10) * 110, 10 + (n / 10) * 150, 100, 100));
            peindreobjet(p, n, QRectF(10 + (n % 10) * 110, 115 + (n / 10) * 150, 24, 24));
        }
        peindredetective(p, QRectF(10 + 10 * 110, 10, 100, 125));
        peindredetective(p, QRectF(10 + 10 * 110, 160, 60, 75));
        p.end();
        return feuille.save(arguments.at(2)) ? 0 : 1;
    }
    const int petite = 80;      // a card picture on a 640 x 480 screen
    const int grande = 200;
    const int rangee = static_cast<int>((grande + petite) * 1.2) + 30;
    QImage feuille(12 * (grande + 10) + 10, 2 * rangee + 10, QImage::Format_RGB32);
    feuille.fill(Qt::white);
    QPainter p(&feuille);
    int lues = 0;
    for (int ligne = 0; ligne < 2; ++ligne) {
        for (int n = 0; n < 12; ++n) {
            const QString nom = QStringLiteral("%1%2.wmf").arg(ligne == 0 ? QStringLiteral("fil") : QStringLiteral("gar")).arg(n);
            const wmf::Lecture l = wmf::lirefichier(QDir(arguments.at(1)).filePath(nom));
            const int x = 10 + n * (grande + 10);
            const int y = 10 + ligne * rangee;
            if (!l.reussie()) {
                std::fprintf(stderr, "%s : %s\n", qUtf8Printable(nom), qUtf8Printable(wmf::description(l.erreur)));
                continue;
            }
            ++lues;
            peindremetafichier(p, l.image, QRectF(x, y, grande, grande * 1.2));
            peindremetafichier(p, l.image, QRectF(x, y + grande * 1.2 + 10, petite, petite * 1.2));
        }
    }
    p.end();
    if (!feuille.save(arguments.at(2))) {
        std::fprintf(stderr, "%s : écriture impossible\n", qUtf8Printable(arguments.at(2)));
        return 1;
    }
    std::printf("%d images sur %s\n", lues, qUtf8Printable(arguments.at(2)));
    return lues == 24 ? 0 : 1;
}
