// A whole lesson driven as a pupil does, in the main window at scale 2.25, each key
// and click timed from the moment it is sent to the moment the screen has been
// repainted: the written problems (an estimation question, the calculator by keys
// and by its keypad, a wrong answer, the help problem, right answers), an
// investigation checked wrong then right, and a construction typed from its recipe
// and checked. It prints the median, the 99th percentile and the maximum with the
// event behind it, then the slowest events and the longest timer tick between events.
//   latencelecon DATA_FOLDER [LESSON]     (bench/latence.sh builds and runs it)
//
// The program's timed waits (a message left on screen for a while) pass at once
// through a clock of its own: the figures are the program's work, not its waits; an
// event that asked for one is marked. Message boxes are answered at once through
// the message seam.

#include "constructions/ecrans/feuille5.h"
#include "core/etatsession.h"
#include "core/fichiereleve.h"
#include "core/horloge.h"
#include "investigations/ecrans/feuille6.h"
#include "problems/ecrans/feuille4.h"
#include "problems/lecons.h"
#include "session/sequenceur.h"
#include "app/ecrans/assemblage.h"
#include "shell/ecrans/mdi1.h"
#include "tools/dessins/recettes.h"

#include "support/dossiertemporaire.h"
#include "support/messagerietest.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QThread>
#include <QTimer>
#include <QtTest/QtTest>

#include <algorithm>
#include <ctime>
#include <cstdio>
#include <functional>
#include <optional>
#include <vector>

namespace {

// The processor time of this thread: on a machine shared with other work the wall
// time of an event grows with the load, its processor time does not.
qint64 processeur()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return qint64(t.tv_sec) * 1000000000 + t.tv_nsec;
}

// The application, timing what it delivers from the event loop: while an input
// event is measured, the time spent in every delivery (posted events, timers, the
// window's update request that repaints it) and whether the window was repainted;
// between measures, the longest timer tick.
class ApplicationChronometree final : public QApplication {
public:
    using QApplication::QApplication;

    bool notify(QObject *o, QEvent *e) override
    {
        const QEvent::Type t = e->type();
        if (profondeur > 0) {
            const bool r = QApplication::notify(o, e);
            if (t == QEvent::UpdateRequest && enMesure)
                repeint = true;
            return r;
        }
        const qint64 debut = horloge.nsecsElapsed();
        const qint64 debutProcesseur = processeur();
        ++profondeur;
        const bool r = QApplication::notify(o, e);
        --profondeur;
        const qint64 duree = horloge.nsecsElapsed() - debut;
        if (enMesure) {
            occupe += duree;
            occupeProcesseur += processeur() - debutProcesseur;
            if (t == QEvent::UpdateRequest)
                repeint = true;
        } else if (t == QEvent::Timer && duree > plusLongTic) {
            plusLongTic = duree;
            ticLePlusLong = QString::fromLatin1(o->metaObject()->className()) + QLatin1Char(' ') + o->objectName();
        }
        return r;
    }

    QElapsedTimer horloge;
    bool enMesure = false;
    qint64 occupe = 0;
    qint64 occupeProcesseur = 0;
    bool repeint = false;
    qint64 plusLongTic = 0;
    QString ticLePlusLong;

private:
    int profondeur = 0;
};

ApplicationChronometree *application()
{
    return static_cast<ApplicationChronometree *>(QCoreApplication::instance());
}

// The program's waits pass at once; each one is counted.
class HorlogeImmediate final : public Horloge {
public:
    double secondes() const override { return m_secondes; }
    QDate aujourdhui() const override { return QDate(2026, 9, 1); }
    void attendre(double s) override
    {
        m_secondes += s;
        ++attentes;
    }
    int attentes = 0;

private:
    double m_secondes = 36000.0;
};

struct Mesure {
    QString evenement;
    double ms = 0.0;          // wall time
    double msProcesseur = 0.0; // processor time of the program's thread
    bool attente = false; // the event asked for a timed wait
    bool repeint = false; // the window was repainted after it
};

class Lecon {
public:
    explicit Lecon(HorlogeImmediate &h) : m_horloge(h) {}

    // Sends one input event and times the program's work until the window has been
    // repainted: the event's own handling, then every delivery of the event loop up
    // to and with the window's next update request. The wait for that request (Qt
    // paces repaints to the display's frames) is idle time and is not counted. An
    // event that changes nothing on screen is timed to the end of its handling.
    void mesurer(const QString &nom, const std::function<void()> &geste)
    {
        ApplicationChronometree *app = application();
        const int attentes = m_horloge.attentes;
        app->occupe = 0;
        app->occupeProcesseur = 0;
        app->repeint = false;
        // The event is sent from outside the event loop, as the window system does:
        // the deliveries it causes inside its handling count once, in its own time.
        const qint64 debut = app->horloge.nsecsElapsed();
        const qint64 debutProcesseur = processeur();
        app->enMesure = false;
        geste();
        const qint64 traitement = app->horloge.nsecsElapsed() - debut;
        const qint64 traitementProcesseur = processeur() - debutProcesseur;
        app->enMesure = true;
        QElapsedTimer attente;
        attente.start();
        while (!app->repeint && attente.elapsed() < 50) {
            QCoreApplication::processEvents();
            if (!app->repeint)
                QThread::usleep(200);
        }
        QCoreApplication::processEvents(); // what the repaint posted
        app->enMesure = false;
        m_mesures.push_back({QStringLiteral("%1 : %2").arg(ecranNom(), nom),
                             double(traitement + app->occupe) / 1e6,
                             double(traitementProcesseur + app->occupeProcesseur) / 1e6, m_horloge.attentes != attentes,
                             app->repeint});
    }

    void touche(QWidget *w, Qt::Key k, const QString &nom)
    {
        mesurer(nom, [w, k] { QTest::keyClick(w, k); });
    }

    // Each character typed is one event.
    void taper(QWidget *w, const QString &texte)
    {
        for (const QChar c : texte)
            mesurer(QStringLiteral("touche « %1 »").arg(c), [w, c] {
                if (c.unicode() < 128) {
                    QTest::keyClick(w, c.toLatin1());
                    return;
                }
                QKeyEvent appui(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
                QCoreApplication::sendEvent(w, &appui);
                QKeyEvent relache(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
                QCoreApplication::sendEvent(w, &relache);
            });
    }

    void clic(QAbstractButton *b)
    {
        const QString nom = QStringLiteral("clic « %1 »").arg(b->text().remove(QLatin1Char('&')));
        mesurer(nom, [b] { QTest::mouseClick(b, Qt::LeftButton); });
    }

    const std::vector<Mesure> &mesures() const { return m_mesures; }

private:
    static QString ecranNom()
    {
        switch (session().ecrancourant) {
        case 4:
            return QStringLiteral("problèmes");
        case 5:
            return QStringLiteral("constructions");
        case 6:
            return QStringLiteral("enquêtes");
        default:
            return QStringLiteral("écran %1").arg(session().ecrancourant);
        }
    }

    HorlogeImmediate &m_horloge;
    std::vector<Mesure> m_mesures;
};

template <typename T> T *controle(const QWidget *ecran, const QString &nom)
{
    T *w = ecran->findChild<T *>(nom);
    if (!w)
        qFatal("no control %s", qPrintable(nom));
    return w;
}

bool visible(const QWidget *ecran, const QString &nom)
{
    return !controle<QWidget>(ecran, nom)->isHidden();
}

// Lets the screens' timers run until cond holds (at most 20 s).
bool attendreQue(const std::function<bool()> &cond)
{
    QElapsedTimer t;
    t.start();
    while (!cond()) {
        if (t.elapsed() > 20000)
            return false;
        QTest::qWait(1);
    }
    return true;
}

template <typename T> T *ecranOuvert()
{
    MDI1 *m = MDI1::instance();
    return m ? m->findChild<T *>() : nullptr;
}

// The written problems: the first base problem answered wrong (its help problem
// follows), everything else answered right, each calculation once typed and once
// on the keypad.
void problemes(Lecon &l)
{
    bool fauteFaite = false;
    for (int pas = 0; pas < 80 && session().ecrancourant == 4; ++pas) {
        Feuille4 *f = ecranOuvert<Feuille4>();
        if (!f || !attendreQue([f] { return !controle<QTimer>(f, QStringLiteral("Minuterie3"))->isActive(); }))
            qFatal("problems screen stuck");
        if (session().ecrancourant != 4)
            break;
        QLineEdit *reponse = controle<QLineEdit>(f, QStringLiteral("Texte2"));
        if (visible(f, QStringLiteral("Commande3"))) {
            l.clic(controle<QPushButton>(f, QStringLiteral("Commande3")));
            continue;
        }
        const int n = f->activite().numero();
        const enonce &e = session().tableenonces[static_cast<size_t>(n - 1)];
        if (!reponse->isHidden() && !visible(f, QStringLiteral("Image1"))) {
            l.taper(reponse, e.reponseestimation.left(1));
            continue;
        }
        if (!visible(f, QStringLiteral("Image1")))
            qFatal("problems screen: neither question, calculator nor verdict");
        QLineEdit *ligne = controle<QLineEdit>(f, QStringLiteral("Texte1_%1").arg(f->lignecourante()));
        l.taper(ligne, QStringLiteral("17+25"));
        l.touche(ligne, Qt::Key_Return, QStringLiteral("Entrée (calcul)"));
        for (int k : {1, 2, 14, 3, 11}) // 1 2 x 3 =
            l.clic(controle<QPushButton>(f, QStringLiteral("Commande1_%1").arg(k)));
        l.clic(controle<QPushButton>(f, QStringLiteral("Commande1_16")));
        const bool aide = f->activite().etat() == 2;
        QString texte = aide ? e.reponseaide : e.reponsebase;
        if (!fauteFaite && !aide) {
            texte = QStringLiteral("1 ") + f->activite().attendue().unite.trimmed();
            fauteFaite = true;
        }
        l.taper(reponse, texte);
        l.touche(reponse, Qt::Key_Return, QStringLiteral("Entrée (réponse)"));
    }
}

// The investigations: the first situation's numbers wrong once, then right.
void enquetes(Lecon &l)
{
    bool fauteFaite = false;
    for (int pas = 0; pas < 40 && session().ecrancourant == 6; ++pas) {
        Feuille6 *f = ecranOuvert<Feuille6>();
        if (!f || !attendreQue([f] { return !controle<QTimer>(f, QStringLiteral("Minuterie1"))->isActive(); }))
            qFatal("investigations screen stuck");
        if (session().ecrancourant != 6)
            break;
        auto *verifier = controle<QPushButton>(f, QStringLiteral("Commande1_0"));
        auto *continuer = controle<QPushButton>(f, QStringLiteral("Commande1_1"));
        if (!verifier->isVisible()) {
            if (!continuer->isVisible())
                qFatal("investigations screen: no button");
            l.clic(continuer);
            continue;
        }
        const JeuxEnfants &j = session().jeuxenfants;
        std::array<QString, 4> cases{QString::number(j.a), QString::number(j.c), QString::number(j.b),
                                     QString::number(j.d)};
        if (!fauteFaite) {
            cases = {QString::number(j.c), QString::number(j.a + 50), QString(), QString()};
            fauteFaite = true;
        }
        for (int i = 0; i < 4; ++i) {
            auto *boite = controle<QLineEdit>(f, QStringLiteral("Texte1_%1").arg(i));
            if (!boite->isVisible())
                continue;
            l.mesurer(QStringLiteral("clic dans une case"), [boite] { QTest::mouseClick(boite, Qt::LeftButton); });
            l.mesurer(QStringLiteral("tout choisir"), [boite] { boite->selectAll(); });
            l.touche(boite, Qt::Key_Backspace, QStringLiteral("Retour arrière"));
            l.taper(boite, cases[static_cast<size_t>(i)]);
        }
        l.clic(verifier);
    }
}

// One construction: the drawing typed from its recipe, then checked.
void construction(Lecon &l, const QList<recette> &recettes)
{
    Feuille5 *f = ecranOuvert<Feuille5>();
    auto pret = [f] {
        QLineEdit *t = controle<QLineEdit>(f, QStringLiteral("Texte1"));
        return t->isEnabled() && !t->isHidden() && !controle<QTimer>(f, QStringLiteral("Minuterie1"))->isActive();
    };
    if (!f || !attendreQue(pret))
        qFatal("constructions screen stuck");
    const int numero = session().eleve.numerodessin;
    const auto r = std::find_if(recettes.begin(), recettes.end(), [numero](const recette &x) { return x.numero == numero; });
    if (r == recettes.end())
        qFatal("no recipe for drawing %d", numero);
    QLineEdit *texte = controle<QLineEdit>(f, QStringLiteral("Texte1"));
    for (const QString &c : r->commandes) {
        l.taper(texte, c);
        l.touche(texte, Qt::Key_Return, QStringLiteral("Entrée (commande)"));
    }
    l.clic(controle<QPushButton>(f, QStringLiteral("Commande2")));
    auto *passes = controle<QTimer>(f, QStringLiteral("Minuterie2"));
    attendreQue([passes] { return !passes->isActive(); });
    l.clic(controle<QPushButton>(f, QStringLiteral("Commande1")));
}

double centile(std::vector<double> v, double p)
{
    std::sort(v.begin(), v.end());
    const size_t i = std::min(v.size() - 1, static_cast<size_t>(std::ceil(p * double(v.size())) - 1));
    return v[i];
}

} // namespace

int main(int argc, char *argv[])
{
    ApplicationChronometree app(argc, argv);
    app.horloge.start();
    const QStringList args = QCoreApplication::arguments();
    if (args.size() < 2) {
        std::fprintf(stderr, "usage: latencelecon DATA_FOLDER [LESSON]\n");
        return 2;
    }
    const QString donnees = QDir(args.at(1)).absolutePath();
    const int numeroLecon = args.size() > 2 ? args.at(2).toInt() : 30;

    QList<recette> recettes;
    {
        QFile f(cheminrecettes());
        QString erreur;
        if (!f.open(QIODevice::ReadOnly) || !lirerecettes(f.readAll(), recettes, erreur))
            qFatal("recipes: %s", qUtf8Printable(erreur));
    }

    DossierTemporaire dossier;
    for (const QString &nom : QDir(donnees).entryList(QDir::Files))
        QFile::copy(donnees + QLatin1Char('/') + nom, dossier.fichier(nom));
    MessagerieTest messages;
    HorlogeImmediate horloge;
    installerHorloge(&horloge);
    etatsession &s = session();
    s.reglages.dossiereleves = dossier.chemin();
    s.reglages.activitesdefaut = QStringLiteral("012");
    s.affichagechange = true;
    s.facteurecran = 2.25f;

    lirecatalogue(); // as the start screen does
    auto *fenetre = new MDI1(assemblage());
    fenetre->show();
    if (!QTest::qWaitForWindowExposed(fenetre))
        qFatal("window not shown");
    fenetre->ouvrir(ecran::identification);

    const QString groupe = dossier.chemin() + QStringLiteral("QUEND05/");
    QDir().mkpath(groupe);
    s.eleve.prenom = QStringLiteral("ÉLISE");
    s.eleve.nom = QStringLiteral("CÔTÉ");
    s.eleve.activiteseleve = QStringLiteral("012");
    nouvellefiche(numeroLecon);
    s.dossiergroupe = groupe;
    s.fichiercourant = groupe + QStringLiteral("ELISECOTE.FKN");
    ecrirefiche(s.fichiercourant);
    s.aenregistrer = true;
    suiteactivite();
    if (s.ecrancourant != 4)
        qFatal("lesson %d does not open on its written problems", numeroLecon);

    Lecon lecon(horloge);
    problemes(lecon);
    if (s.ecrancourant != 6)
        qFatal("no investigation after the written problems (screen %d)", s.ecrancourant);
    enquetes(lecon);
    if (s.ecrancourant != 5)
        qFatal("no construction after the investigations (screen %d, lesson %d, activity %d, drawing %d, time %d)",
               s.ecrancourant, s.leconcourante, s.eleve.indexactivite, s.eleve.numerodessin, s.eleve.tempsrestant);
    construction(lecon, recettes);

    const std::vector<Mesure> &m = lecon.mesures();
    const int attentes = int(std::count_if(m.begin(), m.end(), [](const Mesure &x) { return x.attente; }));
    std::printf("leçon %d à l'échelle 2,25 : %zu événements (%d avec une attente demandée), %d suivis d'un "
                "rafraîchissement de la fenêtre\n",
                numeroLecon, m.size(), attentes,
                int(std::count_if(m.begin(), m.end(), [](const Mesure &x) { return x.repeint; })));
    for (const bool enProcesseur : {false, true}) {
        const auto duree = [enProcesseur](const Mesure &x) { return enProcesseur ? x.msProcesseur : x.ms; };
        std::vector<double> v;
        for (const Mesure &x : m)
            v.push_back(duree(x));
        std::vector<Mesure> tries(m.begin(), m.end());
        std::sort(tries.begin(), tries.end(), [&duree](const Mesure &a, const Mesure &b) { return duree(a) > duree(b); });
        std::printf("%s : médiane %.2f ms   99e centile %.2f ms   maximum %.2f ms (%s%s)\n",
                    enProcesseur ? "temps processeur" : "temps réel", centile(v, 0.5), centile(v, 0.99), duree(tries[0]),
                    qUtf8Printable(tries[0].evenement), tries[0].attente ? ", attente demandée" : "");
        const auto audela = [&](double seuil) { return int(std::count_if(v.begin(), v.end(), [seuil](double d) { return d > seuil; })); };
        std::printf("  au-delà de 16 ms : %d   au-delà de 50 ms : %d ; les plus lents :\n", audela(16), audela(50));
        for (size_t i = 0; i < std::min<size_t>(6, tries.size()); ++i)
            std::printf("  %8.2f ms  %s%s\n", duree(tries[i]), qUtf8Printable(tries[i].evenement),
                        tries[i].attente ? " (attente demandée)" : "");
    }
    std::printf("plus long tic de minuterie entre deux événements (temps réel) : %.2f ms (%s)\n",
                double(app.plusLongTic) / 1e6, qUtf8Printable(app.ticLePlusLong));
    delete MDI1::instance();
    installerHorloge(nullptr);
    return 0;
}
