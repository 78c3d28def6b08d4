#pragma once
// The splash screen. While it is shown the program finds its data folder and scale,
// checks its data files, reads the access file, the lesson catalogue and the
// settings, then opens the main window with the identification screen, or, on the
// first run, explains that the options must be chosen and opens the settings screen.

#include <QWidget>

class Forme;
class QLabel;
class QPushButton;
class QTimer;

class depart final : public QWidget {
    Q_OBJECT
public:
    explicit depart(QWidget *parent = nullptr);

    // How long the splash stays before the settings are read (4 s; 0 for
    // benchmarks and tests).
    void reglerAttente(int millisecondes) { m_attente = millisecondes; }
    // True when the first half of start-up failed and the program must end.
    bool echoue() const { return m_echec; }
    // Shows the splash in the main window's place, as the program does: the main
    // window is made now, its menu bar hidden, and the splash covers it until the
    // second half of start-up opens the first screen in it. One window and one
    // window buffer serve both, where a splash window of its own cost a second
    // window the size of the screen, painted and dropped at once. Shown on its
    // own instead (show()), the splash opens the main window when it is done.
    void montrerDansPrincipale();

    // The splash picture, drawn by the program.
    static void dessinerAffiche(QPainter &p, const QRect &zone);

signals:
    // The main window is open (with its first screen) and the splash has closed.
    void termine();

protected:
    void closeEvent(QCloseEvent *e) override;
    bool eventFilter(QObject *objet, QEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;

private:
    void premiereMoitie();
    void tic();
    void continuer();
    void ouvrirPrincipale(int premierecran);
    // The splash picture at the splash's size, covering it.
    void couvrirAffiche();

    QWidget *m_dessin1 = nullptr;
    QLabel *m_etiquette5 = nullptr;
    Forme *m_forme1 = nullptr;
    QLabel *m_etiquette1 = nullptr;
    QPushButton *m_commande1 = nullptr;
    QTimer *m_minuterie1 = nullptr;
    int m_tics = 0;
    int m_attente = 4000;
    bool m_echec = false;
    bool m_fini = false;
};
