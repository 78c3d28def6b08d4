// A key monkey: a pupil at work, then thousands of random keys, clicks and menu
// choices from a fixed seed, on whatever screen comes. After each burst the program
// must still run, every pupil file on disk must read back, and the pupil's place in
// the programme must never have gone back.
//   QUENDRAL_SINGE_GRAINES="1 2 3 4 5" QUENDRAL_SINGE_RAFALES=20 for a longer run.

#include "core/etatsession.h"
#include "core/fichiereleve.h"
#include "core/horloge.h"
#include "core/navigation.h"
#include "session/sequenceur.h"
#include "app/ecrans/assemblage.h"
#include "shell/ecrans/mdi1.h"

#include "support/dossiertemporaire.h"
#include "support/messagerietest.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDirIterator>
#include <QMenu>
#include <QRandomGenerator>
#include <QtTest/QtTest>

namespace {

// Named keys sent by QTest::keyClick for a third of the key events.
const QList<int> touches{Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape, Qt::Key_Tab, Qt::Key_Backtab,
                         Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Left, Qt::Key_Right, Qt::Key_Up,
                         Qt::Key_Down, Qt::Key_Space, Qt::Key_Home, Qt::Key_End};
// Characters sent as text-only key presses, including accented letters and punctuation that the
// screens may refuse.
const QString caracteres = QStringLiteral("0123456789,.+-*/=AVGDREFavgdref ()$%éÉèàç?!:;");

// Where the pupil stands: lesson then activity, as one growing number.
int place(const fichiereleve &e)
{
    // Lesson 2, activity 1 gives 21. A later lesson outranks an earlier one as long as the
    // activity index stays below ten.
    return e.indexlecon * 10 + e.indexactivite;
}

} // namespace

class TestSinge : public QObject {
    Q_OBJECT
private slots:
    void singe_data();
    void singe();
};

void TestSinge::singe_data()
{
    QTest::addColumn<quint32>("graine");
    QList<quint32> graines{1, 2, 3};
    // A space-separated list replaces the default seeds 1, 2 and 3; a word that is not a number
    // becomes seed 0.
    const QString env = qEnvironmentVariable("QUENDRAL_SINGE_GRAINES");
    if (!env.isEmpty()) {
        graines.clear();
        for (const QString &g : env.split(QLatin1Char(' '), Qt::SkipEmptyParts))
            graines << g.toUInt();
    }
    for (quint32 g : graines)
        QTest::newRow(qPrintable(QStringLiteral("graine %1").arg(g))) << g;
}

void TestSinge::singe()
{
    QFETCH(quint32, graine);
    DossierTemporaire dossier;
    // Copies every file of the QUENDRAL_DONNEES folder into the temporary folder, which the
    // session then uses for pupil files.
    for (const QString &nom : QDir(qEnvironmentVariable("QUENDRAL_DONNEES")).entryList(QDir::Files))
        dossier.copierDonnee(nom);
    MessagerieTest messages;
    HorlogeManuelle horloge;
    // The manual clock stays installed for the whole run and is removed at the end.
    installerHorloge(&horloge);
    etatsession &s = session();
    s.reglages.dossiereleves = dossier.chemin();
    s.reglages.activitesdefaut = QStringLiteral("012");

    // The main window is deleted through MDI1::instance() at the end, since events during the run
    // may replace it.
    auto *fenetre = new MDI1(assemblage());
    fenetre->resize(1024, 768);
    fenetre->show();
    QVERIFY(QTest::qWaitForWindowExposed(fenetre));
    fenetre->ouvrir(ecran::identification);

    // A pupil at work: the file written as registration writes it, then the programme.
    const QString groupe = dossier.chemin() + QStringLiteral("QUEND05/");
    QDir().mkpath(groupe);
    s.eleve.prenom = QStringLiteral("ÉLISE");
    s.eleve.nom = QStringLiteral("CÔTÉ");
    // Seeds start in another activity: constructions, written problems, investigations.
    s.eleve.activiteseleve = QStringList{QStringLiteral("2"), QStringLiteral("012"), QStringLiteral("12")}.at(graine % 3);
    nouvellefiche(3);
    s.dossiergroupe = groupe;
    s.fichiercourant = groupe + QStringLiteral("ELISECOTE.FKN");
    ecrirefiche(s.fichiercourant);
    // The pupil file must be written without error before any random event, or the read-back
    // checks prove nothing.
    QCOMPARE(s.coderetour, 0);
    s.aenregistrer = true;
    suiteactivite();

    // A fixed seed makes each run replay the same events, so a failing seed can be rerun as it is.
    QRandomGenerator hasard(graine);
    QSet<int> ecransvus;
    int evenements = 0;
    int derniereplace = place(s.eleve);
    // Five bursts unless QUENDRAL_SINGE_RAFALES holds a positive number.
    const int rafales = qEnvironmentVariableIntValue("QUENDRAL_SINGE_RAFALES") > 0
                            ? qEnvironmentVariableIntValue("QUENDRAL_SINGE_RAFALES")
                            : 5;
    for (int rafale = 0; rafale < rafales; ++rafale) {
        for (int coup = 0; coup < 400; ++coup) {
            MDI1 *m = MDI1::instance();
            QVERIFY2(m, "la fenêtre principale a disparu");
            // 0 to 54 sends a key (55%), 55 to 91 a click (37%), 92 to 99 a menu action (8%).
            const int genre = hasard.bounded(100);
            if (genre < 55) {
                QWidget *cible = QApplication::focusWidget() ? QApplication::focusWidget() : m;
                if (hasard.bounded(3) == 0) {
                    QTest::keyClick(cible, Qt::Key(touches.at(hasard.bounded(touches.size()))));
                } else {
                    const QChar c = caracteres.at(hasard.bounded(caracteres.size()));
                    // A key press with no key code but a text, so the screen sees only the
                    // character.
                    QKeyEvent appui(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
                    QCoreApplication::sendEvent(cible, &appui);
                }
            } else if (genre < 92) {
                QList<QWidget *> visibles;
                for (QWidget *w : m->findChildren<QWidget *>())
                    if (w->isVisible() && w->isEnabled() && !qobject_cast<QMenu *>(w) && w->width() > 0
                        && w->height() > 0)
                        visibles << w;
                if (visibles.isEmpty())
                    continue;
                QWidget *w = visibles.at(hasard.bounded(visibles.size()));
                const QPoint p(hasard.bounded(w->width()), hasard.bounded(w->height()));
                // Half of the chosen buttons are clicked directly; the others, like every other
                // widget, get a mouse click at the random point.
                if (auto *b = qobject_cast<QAbstractButton *>(w); b && hasard.bounded(2) == 0)
                    b->click();
                else
                    QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, p);
            } else {
                QList<QAction *> choix;
                for (QAction *a : m->findChildren<QAction *>())
                    if (a->isEnabled() && !a->menu() && !a->isSeparator()
                        && !a->text().contains(QStringLiteral("Quitter le logiciel")))
                        choix << a;
                if (!choix.isEmpty())
                    choix.at(hasard.bounded(choix.size()))->trigger();
            }
            // Timers of the screens (a tick that sets up the next problem, a message
            // that closes itself) run as in real use.
            if (coup % 20 == 0)
                QTest::qWait(5);
            ecransvus.insert(s.ecrancourant);
            ++evenements;
        }
        QCoreApplication::processEvents();
        QVERIFY2(MDI1::instance(), "la fenêtre principale a disparu");

        // Every pupil file on disk reads back; the live record is kept aside.
        const fichiereleve enmemoire = s.eleve;
        const int code = s.coderetour;
        QDirIterator it(dossier.chemin(), {QStringLiteral("*.FKN")}, QDir::Files, QDirIterator::Subdirectories);
        int fiches = 0;
        while (it.hasNext()) {
            const QString chemin = it.next();
            lirefiche(chemin, false);
            QVERIFY2(s.coderetour == 0, qPrintable(QStringLiteral("fiche illisible : %1").arg(chemin)));
            // Only the working pupil's file is checked for progress; its place becomes the floor
            // for the next burst.
            if (chemin.endsWith(QStringLiteral("QUEND05/ELISECOTE.FKN"))) {
                QVERIFY2(place(s.eleve) >= derniereplace,
                         qPrintable(QStringLiteral("la place de l'élève a reculé : %1 puis %2")
                                        .arg(derniereplace)
                                        .arg(place(s.eleve))));
                derniereplace = place(s.eleve);
            }
            ++fiches;
        }
        // The scan must find at least the pupil file written at the start.
        QVERIFY(fiches >= 1);
        s.eleve = enmemoire;
        s.coderetour = code;
    }
    // Sorted so the logged list of screens reached is the same for a given seed.
    QList<int> vus = ecransvus.values();
    std::sort(vus.begin(), vus.end());
    QStringList noms;
    for (int e : vus)
        noms << QString::number(e);
    qInfo("%d événements, écrans en avant : %s", evenements, qPrintable(noms.join(QLatin1Char(' '))));
    delete MDI1::instance();
    installerHorloge(nullptr);
}

QTEST_MAIN(TestSinge)
#include "tst_singe.moc"
