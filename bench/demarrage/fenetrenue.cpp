// The yardstick of the start-up measurement: a bare Qt main window with a menu bar of
// the same shape as Quendral's (its menus and entries), maximised, that quits as soon
// as it is on the display.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include <functional>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QMainWindow fenetre;
    QMenuBar *barre = fenetre.menuBar();
    const struct {
        const char *titre;
        int entrees; // 0: an entry of the bar itself
    } menus[] = {{"&Quitter", 2}, {"&Leçons", 0},      {"&Bilan", 0}, {"&Couleurs", 7},
                 {"&Gestionnaire", 9}, {"&Informations", 2}, {"&Aide", 0}};
    for (const auto &m : menus) {
        if (m.entrees == 0) {
            barre->addAction(QString::fromUtf8(m.titre));
            continue;
        }
        QMenu *menu = barre->addMenu(QString::fromUtf8(m.titre));
        for (int i = 0; i < m.entrees; ++i)
            menu->addAction(QStringLiteral("Entrée %1").arg(i + 1));
    }
    if (const QScreen *e = QGuiApplication::primaryScreen())
        fenetre.setGeometry(e->availableGeometry());
    fenetre.showMaximized();
    std::function<void()> attendre = [&] {
        if (fenetre.windowHandle() && fenetre.windowHandle()->isExposed()) {
            QCoreApplication::processEvents();
            QApplication::exit(0);
            return;
        }
        QTimer::singleShot(1, &app, attendre);
    };
    QTimer::singleShot(0, &app, attendre);
    return QApplication::exec();
}
