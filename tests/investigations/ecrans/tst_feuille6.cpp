// The investigations screen driven as a pupil does: the first situation with the
// detective's introduction, the cards with their pictures and the clues with the
// object's bullet; right numbers, wrong numbers (red underline, another try, then
// another situation), empty boxes, the keys of the number boxes, a click into a box
// while a message is shown, the end with the appraisal and the hand-over to the
// sequencer, a missing picture, and the main window's menus and colours.
#include "core/etatsession.h"
#include "core/hasard.h"
#include "core/navigation.h"
#include "investigations/activiteenquetes.h"
#include "investigations/ecrans/dessinsobjets.h"
#include "investigations/ecrans/feuille6.h"
#include "investigations/ecrans/peintremetafichier.h"
#include "investigations/situation.h"
#include "shell/ecrans/echelonner.h"
#include "app/ecrans/assemblage.h"
#include "shell/ecrans/mdi1.h"

#include "support/arrivees.h"
#include "support/dossiertemporaire.h"
#include "support/feuille6test.h"
#include "support/messagerietest.h"
#include "support/navigationtest.h"
#include "support/sequenceessai.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest/QtTest>

#include <memory>

using feuille6test::code;

namespace {

// Two children, two clues: Luc has X more than Anne; together they have X.
const QByteArray deuxEnfants = code(2, 3, 20, {3, 13});
// Four children, six clues.
const QByteArray quatreEnfants = code(4, 3, 30, {1, 2, 11, 21, 25, 33});
// Three children, three clues.
const QByteArray troisEnfants = code(3, 3, 20, {1, 9, 21});

const QString nl = QStringLiteral("\n");

} // namespace

// Drives one Feuille6 per test through the pupil's path, checking the screen's widgets by object
// name and the shared session state. init builds fresh doubles and picture files before each test,
// and cleanup tears them down, so no test sees another's screen or session changes.
class TestFeuille6 : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void premiereSituationDeuxEnfants();
    void quatreEnfantsSixIndices();
    void troisEnfantsCaseDeGuy();
    void bonnesReponses();
    void mauvaisesReponsesPuisAutreSituation();
    void soulignementRetireQuandCorrige();
    void casesVides();
    void touchesDesCases_data();
    void touchesDesCases();
    void caracteresRefuses();
    void autresArrivees_data();
    void autresArrivees();
    void clicDansUneCasePendantLeMessage();
    void finEtAppreciation();
    void imageManquante();
    void clicFermeLeBilan_data();
    void clicFermeLeBilan();
    void menusEtCouleurs();

private:
    void ouvrir(const QByteArray &lot);
    QLineEdit *boite(int i) const;
    QLabel *etiquette(const QString &nom) const;
    QPushButton *bouton(int i) const;
    void ecrire(const std::array<QString, 4> &cases);
    std::array<QString, 4> bonnesCases() const;
    void attendreSituation();

    // Fresh per test: init replaces each pointer and cleanup resets them in the reverse order of
    // creation, the screen first, so the screen is gone before the doubles created ahead of it.
    std::unique_ptr<DossierTemporaire> m_dossier;
    std::unique_ptr<MessagerieTest> m_messages;
    std::unique_ptr<NavigationTest> m_navigation;
    std::unique_ptr<SequenceurEssai> m_sequenceur;
    std::unique_ptr<Feuille6> m_ecran;
};

void TestFeuille6::init()
{
    m_dossier = std::make_unique<DossierTemporaire>();
    m_messages = std::make_unique<MessagerieTest>();
    m_navigation = std::make_unique<NavigationTest>();
    m_sequenceur = std::make_unique<SequenceurEssai>();
    // The exact slots asserted later (10 after a success, 7 after two failures) depend on the
    // state these two calls leave before each test.
    hasard::imposer({});
    hasard::semer(11);
    feuille6test::eleveALaLecon30();
    // Copies the 24 card pictures, fil0.wmf to fil11.wmf and gar0.wmf to gar11.wmf, into the
    // temporary folder; imageManquante removes or overwrites some of them afterwards.
    for (const char *p : {"fil", "gar"})
        for (int n = 0; n < 12; ++n)
            m_dossier->copierDonnee(QStringLiteral("%1%2.wmf").arg(QLatin1String(p)).arg(n));
}

void TestFeuille6::cleanup()
{
    m_ecran.reset();
    m_sequenceur.reset();
    m_navigation.reset();
    m_messages.reset();
    m_dossier.reset();
}

// Every test that builds its own screen goes through here, so the lot code must be chosen before
// the Feuille6 is constructed.
void TestFeuille6::ouvrir(const QByteArray &lot)
{
    session().lotenquetes.fill(lot);
    m_ecran = std::make_unique<Feuille6>();
    m_ecran->show();
    // A failing QVERIFY returns only from this helper, so the calling test carries on and fails on
    // its own checks.
    QVERIFY(QTest::qWaitForWindowExposed(m_ecran.get()));
    // Activating the window lets keyboard focus land in the screen, which the hasFocus checks
    // need.
    m_ecran->activateWindow();
    attendreSituation();
}

// Polls with QTRY's default timeout until the timer named Minuterie1 has stopped; each test waits
// on it before touching the boxes.
void TestFeuille6::attendreSituation()
{
    auto *minuterie = m_ecran->findChild<QTimer *>(QStringLiteral("Minuterie1"));
    QTRY_VERIFY(!minuterie->isActive());
}

// Box i is the number box of card i, named Texte1_0 to Texte1_3.
QLineEdit *TestFeuille6::boite(int i) const
{
    return m_ecran->findChild<QLineEdit *>(QStringLiteral("Texte1_%1").arg(i));
}

QLabel *TestFeuille6::etiquette(const QString &nom) const
{
    return m_ecran->findChild<QLabel *>(nom);
}

// Button 0 sends the cards for checking; button 1 is the one that closes a message or continues.
QPushButton *TestFeuille6::bouton(int i) const
{
    return m_ecran->findChild<QPushButton *>(QStringLiteral("Commande1_%1").arg(i));
}

// Hidden boxes are skipped, so in a two-child situation only the first two entries are typed. Each
// box is emptied by select-all plus Backspace, then filled key by key, so the box's own key
// filtering applies just as it does for a pupil. An empty string leaves the box empty.
void TestFeuille6::ecrire(const std::array<QString, 4> &cases)
{
    for (int i = 0; i < 4; ++i) {
        if (!boite(i)->isVisible())
            continue;
        boite(i)->setFocus();
        boite(i)->selectAll();
        QTest::keyClick(boite(i), Qt::Key_Backspace);
        QTest::keyClicks(boite(i), cases[static_cast<size_t>(i)]);
    }
}

// The numbers the solver drew, as a pupil who solved the situation writes them.
std::array<QString, 4> TestFeuille6::bonnesCases() const
{
    const JeuxEnfants &j = session().jeuxenfants;
    // The box order differs from the field order: box 1 gets c and box 2 gets b, so for a = 12, b
    // = 5, c = 8, d = 3 the boxes read 12, 8, 5, 3.
    return {QString::number(j.a), QString::number(j.c), QString::number(j.b), QString::number(j.d)};
}

void TestFeuille6::premiereSituationDeuxEnfants()
{
    ouvrir(deuxEnfants);
    // 6 is the value the session holds for this screen once it is open.
    QCOMPARE(session().ecrancourant, 6);
    const Situation &s = m_ecran->situation();
    QCOMPARE(s.enfants, 2);
    // k is the number of clues, two for deuxEnfants, whose clue list has two entries.
    QCOMPARE(s.k, 2);
    // The detective introduces the investigation.
    QVERIFY(etiquette(QStringLiteral("Etiquette12"))->isVisible());
    QCOMPARE(etiquette(QStringLiteral("Etiquette12"))->text(),
             QStringLiteral("Je suis l'agent Tazmir.\nLis les indices que j'ai\nnotés pendant mon enquête.\n"
                            "Puis, aide-moi à remplir\nchaque fiche."));
    // Its five lines fit in its box.
    QLabel *intro = etiquette(QStringLiteral("Etiquette12"));
    // Comparing the size hint with the actual size shows whether the five lines would be clipped.
    QVERIFY(intro->sizeHint().width() <= intro->width());
    QVERIFY(intro->sizeHint().height() <= intro->height());
    auto *detective = m_ecran->findChild<ImageDessinee *>(QStringLiteral("Dessin4"));
    QVERIFY(detective->isVisible());
    QVERIFY(detective->detective());
    QCOMPARE(etiquette(QStringLiteral("Etiquette10"))->text(),
             QStringLiteral("À l'aide des indices, complète les deux fiches de droite."));
    QCOMPARE(etiquette(QStringLiteral("Etiquette11"))->text(), QStringLiteral("INDICES"));
    QCOMPARE(etiquette(QStringLiteral("Etiquette9"))->text(), QStringLiteral("Ce problème vaut 5 cercles."));
    // Two cards with their pictures, names and lines.
    for (int i = 0; i < 4; ++i) {
        // Only the first `enfants` boxes and pictures show; with two children, boxes 2 and 3 stay
        // hidden.
        QCOMPARE(boite(i)->isVisible(), i < 2);
        QCOMPARE(m_ecran->findChild<ImageMetafichier *>(QStringLiteral("Dessin1_%1").arg(i))->isVisible(), i < 2);
    }
    for (int i = 0; i < 2; ++i) {
        const CarteEnquete &c = s.cartes[static_cast<size_t>(i)];
        QVERIFY(!m_ecran->findChild<ImageMetafichier *>(QStringLiteral("Dessin1_%1").arg(i))->vide());
        QCOMPARE(etiquette(QStringLiteral("Etiquette7_%1").arg(i))->text(), c.prenom);
        QCOMPARE(etiquette(QStringLiteral("Etiquette4_%1").arg(i))->text(), c.nom);
        QCOMPARE(etiquette(QStringLiteral("Etiquette5_%1").arg(i))->text(),
                 i == 0 ? QStringLiteral("masculin") : QStringLiteral("féminin"));
        // The run of spaces after "Il a" or "Elle a" is the blank that the number box covers.
        QVERIFY(etiquette(QStringLiteral("Etiquette3_%1").arg(i))->text().startsWith(i == 0 ? QStringLiteral("Il a            ")
                                                                                          : QStringLiteral("Elle a            ")));
        // The box stands over the blanks of its line, at the left the design gives.
        QCOMPARE(boite(i)->x(), pixels(i == 0 ? 7300 : 7500));
    }
    // The clues with the object's bullet; the others hidden.
    for (int i = 0; i < 6; ++i) {
        QLabel *e = etiquette(QStringLiteral("Etiquette8_%1").arg(i));
        auto *puce = m_ecran->findChild<ImageDessinee *>(QStringLiteral("Dessin3_%1").arg(i));
        // Six clue labels exist, but only the first k (here two) and their bullets are shown.
        QCOMPARE(e->isVisible(), i < 2);
        QCOMPARE(puce->isVisible(), i < 2);
        if (i < 2) {
            QCOMPARE(e->text(), s.indices.at(i));
            QCOMPARE(puce->objet(), s.objet);
            QVERIFY(!e->font().underline());
        }
    }
    QVERIFY(bouton(0)->isVisible());
    QVERIFY(!bouton(1)->isVisible());
    // Focus starts in the first box, so the pupil can type at once.
    QVERIFY(boite(0)->hasFocus());
    // The ten circles Forme3_0 to Forme3_9 all start unfilled; "rempli" is the property the screen
    // sets on a filled circle.
    for (int j = 0; j < 10; ++j)
        QVERIFY(!m_ecran->findChild<QWidget *>(QStringLiteral("Forme3_%1").arg(j))->property("rempli").toBool());
}

void TestFeuille6::quatreEnfantsSixIndices()
{
    ouvrir(quatreEnfants);
    QCOMPARE(m_ecran->situation().enfants, 4);
    QCOMPARE(m_ecran->situation().k, 6);
    for (int i = 0; i < 4; ++i)
        QVERIFY(boite(i)->isVisible());
    for (int i = 0; i < 6; ++i)
        QVERIFY(etiquette(QStringLiteral("Etiquette8_%1").arg(i))->isVisible());
    // With four children, the detective's introduction and picture are not shown, unlike the
    // two-child case.
    QVERIFY(!etiquette(QStringLiteral("Etiquette12"))->isVisible());
    QVERIFY(!m_ecran->findChild<QWidget *>(QStringLiteral("Dessin4"))->isVisible());
    QCOMPARE(etiquette(QStringLiteral("Etiquette10"))->text(),
             QStringLiteral("À l'aide des indices, complète les quatre fiches de droite."));
    // Nothing of the clue panel runs into the cards.
    const QWidget *panneau = m_ecran->findChild<QWidget *>(QStringLiteral("Forme4_0"));
    const QWidget *carte = m_ecran->findChild<QWidget *>(QStringLiteral("Forme1_0"));
    // The right edge of the clue panel must lie strictly left of the first card's left edge.
    QVERIFY(panneau->geometry().right() < carte->geometry().left());
    for (int i = 0; i < 6; ++i) {
        QLabel *e = etiquette(QStringLiteral("Etiquette8_%1").arg(i));
        QVERIFY(panneau->geometry().contains(e->geometry()));
        // Each sentence, wrapped, fits in its label.
        QVERIFY(e->heightForWidth(e->width()) <= e->height());
    }
    // Right numbers on four cards.
    ecrire(bonnesCases());
    // A mouse click on the check button gives the same result as Space does in bonnesReponses.
    QTest::mouseClick(bouton(0), Qt::LeftButton);
    QCOMPARE(etiquette(QStringLiteral("Etiquette13"))->text(),
             QStringLiteral("Tu as bien complété les fiches.") + nl + QStringLiteral("FÉLICITATIONS!"));
}

void TestFeuille6::troisEnfantsCaseDeGuy()
{
    ouvrir(troisEnfants);
    QCOMPARE(m_ecran->situation().enfants, 3);
    QVERIFY(boite(2)->isVisible());
    QVERIFY(!boite(3)->isVisible());
    // Box 2 is Guy's (b): a wrong number there alone fails the check.
    std::array<QString, 4> cases = bonnesCases();
    // Only box 2 differs from the solution, by one, so the failure can only come from Guy's box.
    cases[2] = QString::number(session().jeuxenfants.b + 1);
    ecrire(cases);
    QTest::mouseClick(bouton(0), Qt::LeftButton);
    QVERIFY(etiquette(QStringLiteral("Etiquette13"))->text().startsWith(QStringLiteral("Tu n'as pas utilisé ")));
}

void TestFeuille6::bonnesReponses()
{
    ouvrir(deuxEnfants);
    ecrire(bonnesCases());
    // Space on a focused push button activates it like a click.
    QTest::keyClick(bouton(0), Qt::Key_Space);
    QLabel *message = etiquette(QStringLiteral("Etiquette13"));
    QVERIFY(message->isVisible());
    QCOMPARE(message->text(), QStringLiteral("Tu as bien complété les fiches.") + nl + QStringLiteral("FÉLICITATIONS!"));
    QVERIFY(!bouton(0)->isVisible());
    QVERIFY(bouton(1)->isVisible());
    QVERIFY(bouton(1)->hasFocus());
    // The label is sized to its text around x 2740.
    const double centre = twips(message->x() + message->width() / 2.0);
    QVERIFY(qAbs(centre - 2740) < 30);
    // The message top is set in twips as 4700, compared after conversion to pixels.
    QCOMPARE(message->y(), pixels(4700));
    // Five circles earned at slot 9.
    for (int j = 0; j < 10; ++j)
        QCOMPARE(m_ecran->findChild<QWidget *>(QStringLiteral("Forme3_%1").arg(j))->property("rempli").toBool(), j < 5);
    // Five circles matches "Ce problème vaut 5 cercles." shown before any failure.
    QCOMPARE(session().eleve.cerclesremplis, 5);
    // "&Continuer" sets up the next situation (slot 10).
    QTest::keyClick(bouton(1), Qt::Key_Space);
    attendreSituation();
    QVERIFY(!message->isVisible());
    // Slot 10 follows the solved slot 9.
    QCOMPARE(m_ecran->situation().slot, 10);
    QVERIFY(bouton(0)->isVisible());
    QVERIFY(boite(0)->text().isEmpty());
}

void TestFeuille6::mauvaisesReponsesPuisAutreSituation()
{
    ouvrir(deuxEnfants);
    // Points are captured after the screen opens, so the check below measures only the first
    // failed attempt.
    const int points = session().eleve.pointsenquetes;
    // Both numbers wrong: Luc below Anne fails "Luc a X jeux de plus que Anne.".
    const JeuxEnfants j = session().jeuxenfants;
    ecrire({QString::number(j.c), QString::number(j.a + 50), QString(), QString()});
    QTest::mouseClick(bouton(0), Qt::LeftButton);
    QLabel *message = etiquette(QStringLiteral("Etiquette13"));
    QVERIFY(message->text().startsWith(QStringLiteral("Tu n'as pas utilisé ")));
    QVERIFY(message->text().endsWith(QStringLiteral("Tu as droit à un autre essai.")));
    int soulignes = 0;
    for (int i = 0; i < 2; ++i) {
        QLabel *e = etiquette(QStringLiteral("Etiquette8_%1").arg(i));
        if (e->font().underline()) {
            ++soulignes;
            // Red, a little darker than pure red so that it reads on the pale panel.
            QCOMPARE(e->palette().color(QPalette::WindowText), QColor(0xEC, 0, 0));
        } else {
            QCOMPARE(e->palette().color(QPalette::WindowText), QColor(0, 0, 128));
        }
    }
    // At least one clue must be marked; the message switches to the plural wording only when more
    // than one is underlined.
    QVERIFY(soulignes >= 1);
    QCOMPARE(message->text().contains(QStringLiteral("les indices soulignés")), soulignes > 1);
    // The first failure costs 6 points, and the problem's worth drops from 5 circles to 4.
    QCOMPARE(session().eleve.pointsenquetes, points - 6);
    QCOMPARE(etiquette(QStringLiteral("Etiquette9"))->text(), QStringLiteral("Ce problème vaut 4 cercles."));
    // Back to the cards, numbers kept.
    QTest::keyClick(bouton(1), Qt::Key_Space);
    QVERIFY(!message->isVisible());
    QVERIFY(bouton(0)->isVisible());
    QVERIFY(boite(0)->hasFocus());
    // After the first failure, the typed numbers stay in the boxes for the second try.
    QCOMPARE(boite(0)->text(), QString::number(j.c));
    // A second failure gives another situation.
    QTest::mouseClick(bouton(0), Qt::LeftButton);
    QCOMPARE(message->text(),
             QStringLiteral("Tu n'as pas utilisé tous les indices.") + nl + QStringLiteral("Je te donne une autre situation."));
    QTest::keyClick(bouton(1), Qt::Key_Space);
    attendreSituation();
    // After two failures the screen moves on to slot 7, with empty boxes and no underlined clues.
    QCOMPARE(m_ecran->situation().slot, 7);
    QVERIFY(boite(0)->text().isEmpty());
    for (int i = 0; i < 6; ++i)
        QVERIFY(!etiquette(QStringLiteral("Etiquette8_%1").arg(i))->font().underline());
}

void TestFeuille6::soulignementRetireQuandCorrige()
{
    ouvrir(deuxEnfants);
    const std::array<QString, 4> bonnes = bonnesCases();
    // Swapping the two right numbers breaks at least one clue, so underlining appears.
    ecrire({bonnes[1], bonnes[0], QString(), QString()});
    QTest::mouseClick(bouton(0), Qt::LeftButton);
    QList<bool> avant;
    for (int i = 0; i < 2; ++i)
        avant << etiquette(QStringLiteral("Etiquette8_%1").arg(i))->font().underline();
    QVERIFY(avant.contains(true));
    QTest::keyClick(bouton(1), Qt::Key_Space);
    // Retyping the right numbers and checking again must clear every underline and bring back the
    // navy text colour.
    ecrire(bonnes);
    QTest::mouseClick(bouton(0), Qt::LeftButton);
    for (int i = 0; i < 2; ++i) {
        QLabel *e = etiquette(QStringLiteral("Etiquette8_%1").arg(i));
        QVERIFY(!e->font().underline());
        QCOMPARE(e->palette().color(QPalette::WindowText), QColor(0, 0, 128));
    }
    QVERIFY(etiquette(QStringLiteral("Etiquette13"))->text().startsWith(QStringLiteral("Tu as bien complété")));
}

void TestFeuille6::casesVides()
{
    ouvrir(deuxEnfants);
    // One box is filled and one left empty.
    ecrire({QStringLiteral("7"), QString(), QString(), QString()});
    const int points = session().eleve.pointsenquetes;
    QTest::mouseClick(bouton(0), Qt::LeftButton);
    QCOMPARE(etiquette(QStringLiteral("Etiquette13"))->text(),
             QStringLiteral("Il faut écrire un nombre") + nl + QStringLiteral("sur chacune des fiches."));
    // An empty box is not counted as a wrong attempt, so no points are taken.
    QCOMPARE(session().eleve.pointsenquetes, points);
    QTest::keyClick(bouton(1), Qt::Key_Space);
    QVERIFY(bouton(0)->isVisible());
    QVERIFY(boite(0)->hasFocus());
    // The number already typed survives the message.
    QCOMPARE(boite(0)->text(), QStringLiteral("7"));
}

void TestFeuille6::touchesDesCases_data()
{
    QTest::addColumn<QByteArray>("lot");
    QTest::addColumn<int>("depart");
    QTest::addColumn<int>("touche");
    QTest::addColumn<int>("arrivee");
    // Return and the keypad Enter move forward one box; Down on the last visible box wraps to the
    // first; Up on the first box stays put; Right moves the cursor and never changes the box.
    QTest::newRow("Entrée vers la suivante") << quatreEnfants << 0 << int(Qt::Key_Return) << 1;
    QTest::newRow("Entrée du pavé") << quatreEnfants << 2 << int(Qt::Key_Enter) << 3;
    QTest::newRow("Bas depuis la 4e revient à la 1re") << quatreEnfants << 3 << int(Qt::Key_Down) << 0;
    // In a two-child situation box 2 is hidden, so Down from box 1 wraps to box 0.
    QTest::newRow("Bas vers une fiche cachée revient à la 1re") << deuxEnfants << 1 << int(Qt::Key_Down) << 0;
    QTest::newRow("Haut vers la précédente") << quatreEnfants << 2 << int(Qt::Key_Up) << 1;
    QTest::newRow("Haut sur la 1re y reste") << quatreEnfants << 0 << int(Qt::Key_Up) << 0;
    QTest::newRow("Droite ne change pas de case") << quatreEnfants << 1 << int(Qt::Key_Right) << 1;
}

void TestFeuille6::touchesDesCases()
{
    QFETCH(QByteArray, lot);
    QFETCH(int, depart);
    QFETCH(int, touche);
    QFETCH(int, arrivee);
    ouvrir(lot);
    boite(depart)->setFocus();
    // The key is stored as an int column and cast back here.
    QTest::keyClick(boite(depart), static_cast<Qt::Key>(touche));
    QVERIFY(boite(arrivee)->hasFocus());
}

void TestFeuille6::caracteresRefuses()
{
    ouvrir(deuxEnfants);
    // Letters, minus sign, comma and space are dropped, and of 1, 2, 5, 6, 7 only the first three
    // digits are kept, giving 125.
    QTest::keyClicks(boite(0), QStringLiteral("a-1x2,5 67"));
    QCOMPARE(boite(0)->text(), QStringLiteral("125"));
    // Backspace still works once the box holds three digits.
    QTest::keyClick(boite(0), Qt::Key_Backspace);
    QCOMPARE(boite(0)->text(), QStringLiteral("12"));
}

void TestFeuille6::autresArrivees_data()
{
    QTest::addColumn<QString>("voie");
    QTest::addColumn<QString>("arrivee");
    QTest::addColumn<QString>("texte");
    // Each of the four routes, named as arriver() takes them, gets the same three inputs.
    for (const char *voie : {"coller", "deposer", "composer", "altgr"}) {
        QTest::addRow("digits kept %s", voie) << voie << QStringLiteral("a-1x2,5 67") << QStringLiteral("125");
        QTest::addRow("line break %s", voie) << voie << QStringLiteral("4\n2") << QStringLiteral("42");
        // Arabic-Indic and full-width digits are digits to Qt, not to the solver.
        QTest::addRow("other digits %s", voie) << voie << QString::fromUtf8("٤２7") << QStringLiteral("7");
    }
}

// A card's box takes digits 0 to 9 only, three at most, however the text arrives.
void TestFeuille6::autresArrivees()
{
    QFETCH(QString, voie);
    QFETCH(QString, arrivee);
    QFETCH(QString, texte);
    ouvrir(deuxEnfants);
    // arriver, from the test support, delivers the text to the box by the named route.
    arriver(boite(0), voie, arrivee);
    QCOMPARE(boite(0)->text(), texte);
}

void TestFeuille6::clicDansUneCasePendantLeMessage()
{
    ouvrir(deuxEnfants);
    // Wrong numbers, so that a message is shown after the check.
    ecrire({QStringLiteral("1"), QStringLiteral("99"), QString(), QString()});
    QTest::mouseClick(bouton(0), Qt::LeftButton);
    QVERIFY(etiquette(QStringLiteral("Etiquette13"))->isVisible());
    // Clicking a box while the message is shown closes the message, restores the check button and
    // leaves focus in the clicked box.
    QTest::mouseClick(boite(1), Qt::LeftButton);
    QVERIFY(!etiquette(QStringLiteral("Etiquette13"))->isVisible());
    QVERIFY(!bouton(1)->isVisible());
    QVERIFY(bouton(0)->isVisible());
    QVERIFY(boite(1)->hasFocus());
}

void TestFeuille6::finEtAppreciation()
{
    // Ten filled circles before opening makes the screen show its end state instead of a
    // situation; the points and the lesson set what the appraisal and the saved result read.
    session().eleve.cerclesremplis = 10;
    session().eleve.pointsenquetes = 117;
    session().leconcourante = 30;
    ouvrir(deuxEnfants);
    QLabel *appreciation = etiquette(QStringLiteral("Etiquette10"));
    QVERIFY(appreciation->isVisible());
    QCOMPARE(appreciation->text(), QStringLiteral("Pendant les enquêtes de cette leçon,\ntu as été un TRÈS BON détective.\n"
                                                  "Tu as beaucoup aidé l'agent Tazmir."));
    // The appraisal is placed at twips 0, 1700.
    QCOMPARE(appreciation->geometry().topLeft(), QPoint(pixels(0), pixels(1700)));
    QVERIFY(!boite(0)->isVisible());
    QVERIFY(!etiquette(QStringLiteral("Etiquette13"))->isVisible());
    QVERIFY(!etiquette(QStringLiteral("Etiquette8_0"))->isVisible());
    QVERIFY(bouton(1)->isVisible());
    QVERIFY(bouton(1)->hasFocus());
    QCOMPARE(bouton(1)->pos(), QPoint(pixels(4000), pixels(3500)));
    // Lesson 30 is stored at index 29, as points plus 50: 117 + 50 = 167, cast to char on both
    // sides.
    QCOMPARE(session().eleve.resultatsenquetes.at(29), static_cast<char>(117 + 50));
    QCOMPARE(session().eleve.indexactivite, 2);
    // "&Continuer" hands over to the sequencer, which moves to the next step.
    m_navigation->journal.clear();
    QTest::keyClick(bouton(1), Qt::Key_Space);
    QVERIFY(!m_navigation->journal.isEmpty());
}

void TestFeuille6::imageManquante()
{
    // gar0.wmf and gar1.wmf are deleted and fil0.wmf and fil1.wmf are replaced by 18 bytes that do
    // not read as a picture, so neither card's picture can load, whichever set the situation uses.
    QFile::remove(m_dossier->fichier(QStringLiteral("gar0.wmf")));
    QFile::remove(m_dossier->fichier(QStringLiteral("gar1.wmf")));
    m_dossier->ecrire(QStringLiteral("fil0.wmf"), QByteArray("\xD7\xCD\xC6\x9A pas une image", 18));
    m_dossier->ecrire(QStringLiteral("fil1.wmf"), QByteArray("\xD7\xCD\xC6\x9A pas une image", 18));
    ouvrir(deuxEnfants);
    for (int i = 0; i < 2; ++i)
        QVERIFY(m_ecran->findChild<ImageMetafichier *>(QStringLiteral("Dessin1_%1").arg(i))->vide());
    QVERIFY(boite(0)->isVisible());
    QVERIFY(bouton(0)->isVisible());
    ecrire(bonnesCases());
    QTest::mouseClick(bouton(0), Qt::LeftButton);
    QVERIFY(etiquette(QStringLiteral("Etiquette13"))->text().startsWith(QStringLiteral("Tu as bien complété")));
}

void TestFeuille6::clicFermeLeBilan_data()
{
    QTest::addColumn<bool>("deuxfois");
    QTest::newRow("clic") << false;
    QTest::newRow("double clic") << true;
}

// A click on the screen itself closes the results report open over it.
void TestFeuille6::clicFermeLeBilan()
{
    QFETCH(bool, deuxfois);
    ouvrir(deuxEnfants);
    // The report flag is set after the screen is open, and the journal is cleared so only the
    // click's effect is recorded.
    session().bilanouvert = true;
    m_navigation->journal.clear();
    // A click on an empty place of the design page, below the clues.
    QWidget *page = m_ecran->findChild<QWidget *>(QStringLiteral("page"));
    // Twips 3000, 6000 on the page, below the clues and away from any control.
    const QPoint vide(pixels(3000), pixels(6000));
    if (deuxfois)
        QTest::mouseDClick(page, Qt::LeftButton, {}, vide);
    else
        QTest::mouseClick(page, Qt::LeftButton, {}, vide);
    QVERIFY(!session().bilanouvert);
    // Exactly one close entry for the report, even for a double click.
    QCOMPARE(m_navigation->journal, QStringList{QStringLiteral("fermer %1").arg(ecran::bilan)});
}

void TestFeuille6::menusEtCouleurs()
{
    // The navigation double is released before the full main window is built from assemblage().
    m_navigation.reset();
    session().lotenquetes.fill(deuxEnfants);
    MDI1 fenetre(assemblage());
    fenetre.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fenetre));
    // The investigations screen is opened through the main window, which is why the test waits on
    // this Feuille6's own timer.
    fenetre.ouvrir(ecran::enquetes);
    auto *f = qobject_cast<Feuille6 *>(fenetre.ecran(ecran::enquetes));
    QVERIFY(f);
    QTRY_VERIFY(!f->findChild<QTimer *>(QStringLiteral("Minuterie1"))->isActive());
    QVERIFY(f->findChild<QPushButton *>(QStringLiteral("Commande1_0"))->isVisible());
    // While investigations are shown, the colour menu is the only one of these five that is
    // active.
    QVERIFY(fenetre.menuActif(MDI1::Menu::couleur));
    QVERIFY(!fenetre.menuActif(MDI1::Menu::aide));
    QVERIFY(!fenetre.menuActif(MDI1::Menu::gestionnaire));
    QVERIFY(!fenetre.menuActif(MDI1::Menu::lecons));
    QVERIFY(!fenetre.menuActif(MDI1::Menu::bilan));
    // Colour scheme 3 gives the screen a white window background.
    fenetre.couleurs(3);
    QCOMPARE(f->palette().color(QPalette::Window), QColor(255, 255, 255));
}

// QTEST_MAIN creates the application and runs each private slot, with init and cleanup around
// each; the moc include is needed because Q_OBJECT is declared in this source file.
QTEST_MAIN(TestFeuille6)
#include "tst_feuille6.moc"
