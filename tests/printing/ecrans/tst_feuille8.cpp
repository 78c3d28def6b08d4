/*
 * Tests the Feuille8 print screen with Qt Test. init builds a temporary folder, message and
 * navigation objects that record what the screen does, and a PDF printer writing into that folder;
 * cleanup tears them down. Each test calls ouvrir to show the screen and wait for focus in the
 * first box. It then usually fills the two lesson boxes and presses the first button through
 * imprimer. Results are read back from the recorded message boxes, from widgets found by object
 * name, and from the PDF files listed by pdfs and read by lignespdf. ImprimanteObservee forwards
 * every call to the real printer and lets a test inspect the screen at the moment a job starts.
 */
#include "app/ecrans/assemblage.h"
#include "core/etatsession.h"
#include "core/horloge.h"
#include "core/imprimante.h"
#include "core/menus.h"
#include "core/navigation.h"
#include "printing/ecrans/feuille8.h"
#include "printing/problemesimprimes.h"
#include "shell/ecrans/champfiltre.h"
#include "shell/ecrans/entreebouton.h"
#include "shell/ecrans/mdi1.h"

#include "support/arrivees.h"
#include "support/clavier.h"
#include "support/dossiertemporaire.h"
#include "support/imprimantepdf.h"
#include "support/leconsessai.h"
#include "support/lecturepdf.h"
#include "support/messagerietest.h"
#include "support/navigationtest.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QtTest/QtTest>

namespace {

// The U+00A0 character, replaced by a plain space before any printed or expected text is compared,
// so that either blank compares equal.
const QChar insecable(0x00A0);

// The real printer, with a look at the screen when the job starts.
class ImprimanteObservee final : public Imprimante {
public:
    // Keeps only a reference to the wrapped printer, which the caller must keep alive while this
    // object is in use, as impressionEnCoursPendantLeTravail does with m_pdf.
    explicit ImprimanteObservee(Imprimante &vraie)
        : m_vraie(vraie)
    {
    }
    // Optional hook run at the start of commencer; when it is left empty, commencer only forwards
    // the call.
    std::function<void()> aucommencement;

    void commencer(const QString &nom) override
    {
        // The hook runs before the call is forwarded, so it sees the screen as it is when the job
        // is asked to start, not after the real printer has begun.
        if (aucommencement)
            aucommencement();
        m_vraie.commencer(nom);
    }
    // Every other call passes straight through, so fonts, measures and output are exactly those of
    // the real printer.
    void police(const QString &f, double p, bool g) override { m_vraie.police(f, p, g); }
    double largeurtexte(const QString &t) override { return m_vraie.largeurtexte(t); }
    double hauteurligne() override { return m_vraie.hauteurligne(); }
    double largeurcolonne() override { return m_vraie.largeurcolonne(); }
    void position(double x, double y) override { m_vraie.position(x, y); }
    double positionx() const override { return m_vraie.positionx(); }
    double positiony() const override { return m_vraie.positiony(); }
    void ecrire(const QString &t) override { m_vraie.ecrire(t); }
    void ligne(double a, double b, double c, double d) override { m_vraie.ligne(a, b, c, d); }
    void boite(double a, double b, double c, double d) override { m_vraie.boite(a, b, c, d); }
    QSizeF page() override { return m_vraie.page(); }
    void nouvellepage() override { m_vraie.nouvellepage(); }
    ResultatImpression terminer() override { return m_vraie.terminer(); }

private:
    Imprimante &m_vraie;
};

// The lines of a page as printed, blanks of any kind made plain and single.
QStringList lignespdf(const QString &chemin, int page)
{
    QStringList lignes;
    // textepdf gives the page's whole text; U+00A0 becomes a plain space first so that simplified
    // collapses it together with the other blanks.
    const QString texte = textepdf(chemin, page).replace(insecable, QLatin1Char(' '));
    for (const QString &l : texte.split(QLatin1Char('\n'))) {
        // simplified trims each line and collapses runs of blanks; lines left empty are dropped,
        // so blank lines in the PDF never reach the comparison.
        const QString s = l.simplified();
        if (!s.isEmpty())
            lignes << s;
    }
    return lignes;
}

// Applies the same blank handling as lignespdf to one expected line, so expected and printed lines
// compare on equal terms.
QString simplifie(QString t)
{
    return t.replace(insecable, QLatin1Char(' ')).simplified();
}

} // namespace

class TestFeuille8 : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void ouverture();
    void chaqueBoiteApresSonEtiquette_data();
    void chaqueBoiteApresSonEtiquette();
    void boitesChiffresSeulement_data();
    void boitesChiffresSeulement();
    void touchesVersLAutreBoite_data();
    void touchesVersLAutreBoite();
    void intervallesRefuses_data();
    void intervallesRefuses();
    void impressionEnPdf_data();
    void impressionEnPdf();
    void impressionEnCoursPendantLeTravail();
    void problemeLongCoupeAvecSonMontant();
    void rienAImprimer();
    void echecSignale();
    void quitter();
    void depuisLeMenuDuGestionnaire();

private:
    void ouvrir();
    // Finds a child of the screen by object name and type; like findChild, it gives null when no
    // child matches.
    template <typename T> T *c(const QString &nom) { return m_ecran->findChild<T *>(nom); }
    // Texte1_0 is the first lesson box and Texte1_1 the last; Commande1_0 prints and Commande1_1
    // quits, as ouverture checks through their captions.
    QLineEdit *texte(int k) { return c<QLineEdit>(QStringLiteral("Texte1_%1").arg(k)); }
    QPushButton *commande(int k) { return c<QPushButton>(QStringLiteral("Commande1_%1").arg(k)); }
    void imprimer(const QString &premiere, const QString &derniere);
    QStringList pdfs() const;

    // All five are rebuilt for each test in init and released in cleanup; m_ecran is only set by
    // ouvrir.
    std::unique_ptr<DossierTemporaire> m_dossier;
    std::unique_ptr<MessagerieTest> m_messages;
    std::unique_ptr<NavigationTest> m_navigation;
    std::unique_ptr<ImprimantePdf> m_pdf;
    std::unique_ptr<Feuille8> m_ecran;
};

void TestFeuille8::init()
{
    // A fresh folder and fresh recorders for each test, so message counts and the PDF listing
    // always start empty.
    m_dossier = std::make_unique<DossierTemporaire>();
    m_messages = std::make_unique<MessagerieTest>();
    m_navigation = std::make_unique<NavigationTest>();
    installerEntreeBouton();
    m_pdf = std::make_unique<ImprimantePdf>(m_dossier->chemin());
}

void TestFeuille8::cleanup()
{
    // Released in the reverse order of creation: the screen first, and the temporary folder last,
    // after the PDF printer that writes into it.
    m_ecran.reset();
    m_pdf.reset();
    m_navigation.reset();
    m_messages.reset();
    m_dossier.reset();
}

void TestFeuille8::ouvrir()
{
    m_ecran = std::make_unique<Feuille8>(nullptr);
    m_ecran->resize(1024, 740);
    m_ecran->show();
    // Waits until the window is exposed, so that geometry and focus checks see the screen as laid
    // out.
    QVERIFY(QTest::qWaitForWindowExposed(m_ecran.get()));
    // Polls until the first box has focus, so keys typed by the test go to that box.
    QTRY_COMPARE(QApplication::focusWidget(), texte(0));
}

void TestFeuille8::imprimer(const QString &premiere, const QString &derniere)
{
    texte(0)->setFocus();
    taper(texte(0), premiere);
    // Return moves focus to the second box, the move that touchesVersLAutreBoite checks, before
    // the last number is typed there.
    QTest::keyClick(texte(0), Qt::Key_Return);
    taper(texte(1), derniere);
    // The tests read the PDF and the messages right after this click, so the whole print happens
    // within it.
    commande(0)->click();
}

QStringList TestFeuille8::pdfs() const
{
    QStringList chemins;
    // Lists only plain files ending in .pdf, turned into full paths by fichier; an empty list
    // means nothing was written.
    for (const QString &f : QDir(m_dossier->chemin()).entryList({QStringLiteral("*.pdf")}, QDir::Files))
        chemins << m_dossier->fichier(f);
    return chemins;
}

void TestFeuille8::ouverture()
{
    // The current screen is set to identification first, so the check after ouvrir shows that
    // opening Feuille8 switches it to impression.
    session().ecrancourant = ecran::identification;
    ouvrir();
    QCOMPARE(session().ecrancourant, ecran::impression);
    // The expected title keeps its trailing space; the comparison is exact.
    QCOMPARE(m_navigation->m_titre, QStringLiteral("Imprimer des problèmes "));
    // Every one of these menus must be disabled while the screen is open.
    for (Menu m : {Menu::couleur, Menu::bilan, Menu::quitte, Menu::lecons, Menu::gestionnaire, Menu::guide})
        QVERIFY(!menuactif(m));
    QCOMPARE(c<QLabel>(QStringLiteral("Etiquette1"))->text(),
             QStringLiteral("Cette option permet d'imprimer trois problèmes d'un degré de difficulté moyen "
                            "pour chacune des leçons."));
    QCOMPARE(c<QLabel>(QStringLiteral("Etiquette2_0"))->text(), QStringLiteral("Imprimer quelques problèmes des leçons  "));
    QCOMPARE(c<QLabel>(QStringLiteral("Etiquette2_1"))->text(), QStringLiteral("   à   "));
    QCOMPARE(commande(0)->text(), QStringLiteral("&Imprimer"));
    QCOMPARE(commande(1)->text(), QStringLiteral("&Quitter"));
    auto *encours = c<QLabel>(QStringLiteral("Etiquette3"));
    QCOMPARE(encours->text(), QStringLiteral("Impression en cours"));
    QVERIFY(!encours->isVisible());
    // Each box takes at most three characters, enough for any number up to 150.
    QCOMPARE(limiteChamp(texte(0)), 3);
    QCOMPARE(limiteChamp(texte(1)), 3);
}

void TestFeuille8::chaqueBoiteApresSonEtiquette_data()
{
    // Each row names a screen size and gives the factor stored in session().facteurecran before
    // the screen is built.
    QTest::addColumn<double>("facteur");
    QTest::newRow("640 x 480") << 1.0;
    QTest::newRow("1024 x 768") << 1.6;
    QTest::newRow("1920 x 1080") << 2.25;
}

// At every scale the label shows its whole text, its box stands right after it,
// and nothing leaves the design page.
void TestFeuille8::chaqueBoiteApresSonEtiquette()
{
    QFETCH(double, facteur);
    // Set before ouvrir, so the screen is built at this scale.
    session().facteurecran = facteur;
    ouvrir();
    for (int k = 0; k < 2; ++k) {
        auto *e = c<QLabel>(QStringLiteral("Etiquette2_%1").arg(k));
        QVERIFY(e->width() >= QFontMetrics(e->font()).horizontalAdvance(e->text()));
        // The box must start within one pixel of the label's right edge, which allows for rounding
        // at fractional factors such as 1.6 or 2.25.
        QVERIFY(qAbs(texte(k)->x() - (e->x() + e->width())) <= 1);
        QCOMPARE(texte(k)->y(), e->y());
        // Wide enough to show three digits, the most the box accepts.
        QVERIFY(texte(k)->width() > QFontMetrics(texte(k)->font()).horizontalAdvance(QStringLiteral("888")));
    }
    // The boxes' parent is taken as the design page; each of its direct children must lie inside
    // it, and a failure names the widget.
    QWidget *page = texte(0)->parentWidget();
    for (QWidget *w : page->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
        QVERIFY2(page->rect().contains(w->geometry()), qPrintable(w->objectName()));
    auto *e1 = c<QLabel>(QStringLiteral("Etiquette1"));
    // The introduction label is tall enough for its wrapped text at its own width.
    QVERIFY(e1->heightForWidth(e1->width()) <= e1->height());
}

void TestFeuille8::boitesChiffresSeulement_data()
{
    QTest::addColumn<QString>("voie");
    QTest::addColumn<QString>("arrivee");
    QTest::addColumn<QString>("attendu");
    // Only digits are kept and input stops at three characters: "a1-2 é3" gives "123", "12345"
    // gives "123", and "12", backspace, "4" gives "14".
    QTest::newRow("touches") << "taper" << "a1-2 é3" << "123";
    QTest::newRow("au plus trois") << "taper" << "12345" << "123";
    QTest::newRow("retour arrière") << "taper" << QStringLiteral("12\b4") << "14";
    // The paste, drop and AltGr rows go through arriver: a pasted "1x5\n0" keeps 1, 5 and 0, which
    // gives "150".
    QTest::newRow("collé") << "coller" << "1x5\n0" << "150";
    QTest::newRow("déposé") << "deposer" << "lecon 42" << "42";
    QTest::newRow("AltGr") << "altgr" << "@7" << "7";
}

void TestFeuille8::boitesChiffresSeulement()
{
    QFETCH(QString, voie);
    QFETCH(QString, arrivee);
    QFETCH(QString, attendu);
    ouvrir();
    // Each row is applied to both boxes in turn, each box starting empty.
    for (int k = 0; k < 2; ++k) {
        texte(k)->setFocus();
        if (voie == QLatin1String("taper"))
            taper(texte(k), arrivee);
        else
            arriver(texte(k), voie, arrivee);
        QCOMPARE(texte(k)->text(), attendu);
    }
}

void TestFeuille8::touchesVersLAutreBoite_data()
{
    QTest::addColumn<int>("touche");
    QTest::newRow("Entrée") << int(Qt::Key_Return);
    QTest::newRow("Entrée du pavé") << int(Qt::Key_Enter);
    QTest::newRow("flèche haut") << int(Qt::Key_Up);
    QTest::newRow("flèche bas") << int(Qt::Key_Down);
}

void TestFeuille8::touchesVersLAutreBoite()
{
    QFETCH(int, touche);
    ouvrir();
    taper(texte(0), QStringLiteral("3"));
    // From the first box the key moves focus to the second; pressed in the second it moves focus
    // back to the first. The typed text stays, and no message box appears.
    QTest::keyClick(texte(0), Qt::Key(touche));
    QTRY_COMPARE(QApplication::focusWidget(), texte(1));
    taper(texte(1), QStringLiteral("5"));
    QTest::keyClick(texte(1), Qt::Key(touche));
    QTRY_COMPARE(QApplication::focusWidget(), texte(0));
    QCOMPARE(texte(0)->text(), QStringLiteral("3"));
    QCOMPARE(texte(1)->text(), QStringLiteral("5"));
    QVERIFY(m_messages->boites().isEmpty());
}

void TestFeuille8::intervallesRefuses_data()
{
    QTest::addColumn<QString>("premiere");
    QTest::addColumn<QString>("derniere");
    QTest::addColumn<QString>("avertissement");
    const QString gauche = QStringLiteral("Le numéro de gauche doit être plus petit que celui de droite.");
    const QString bornes = QStringLiteral("Écrire des numéros entre 1 et 150.");
    // Only the reversed pair gets the order message; a number above 150 or any empty box gets the
    // range message, even when the other number is fine.
    QTest::newRow("10 à 9") << "10" << "9" << gauche;
    QTest::newRow("149 à 151") << "149" << "151" << bornes;
    QTest::newRow("200 à 300") << "200" << "300" << bornes;
    QTest::newRow("première vide") << "" << "5" << bornes;
    QTest::newRow("dernière vide") << "5" << "" << bornes;
    QTest::newRow("les deux vides") << "" << "" << bornes;
}

void TestFeuille8::intervallesRefuses()
{
    QFETCH(QString, premiere);
    QFETCH(QString, derniere);
    QFETCH(QString, avertissement);
    // Lessons 149, 150 and 5 exist, so a refusal can only come from the number checks, not from a
    // lack of lessons.
    poserlecon(*m_dossier, 149);
    poserlecon(*m_dossier, 150);
    poserlecon(*m_dossier, 5);
    ouvrir();
    imprimer(premiere, derniere);
    // Exactly one box, of warning kind, titled Message; focus then returns to the first box and no
    // PDF is written.
    QCOMPARE(m_messages->boites().size(), 1);
    const Boite b = m_messages->boites().first();
    QCOMPARE(b.texte, avertissement);
    QCOMPARE(b.titre, QStringLiteral("Message"));
    QCOMPARE(b.icone, Icone::Exclamation);
    QTRY_COMPARE(QApplication::focusWidget(), texte(0));
    QVERIFY(pdfs().isEmpty());
    // The range stays in the boxes, to be put right.
    QCOMPARE(texte(0)->text(), premiere);
    QCOMPARE(texte(1)->text(), derniere);
}

void TestFeuille8::impressionEnPdf_data()
{
    QTest::addColumn<QString>("premiere");
    QTest::addColumn<QString>("derniere");
    QTest::addColumn<QList<QList<int>>>("parpage");
    // Each inner list holds the lessons expected on one page, in order: two per page, so "1 à 3"
    // puts lesson 3 alone on a second page, and "0 à 2" prints lessons 1 and 2 because no lesson 0
    // exists.
    QTest::newRow("1 à 4") << "1" << "4" << QList<QList<int>>{{1, 2}, {3, 4}};
    QTest::newRow("5 à 5") << "5" << "5" << QList<QList<int>>{{5}};
    QTest::newRow("1 à 3") << "1" << "3" << QList<QList<int>>{{1, 2}, {3}};
    QTest::newRow("0 à 2") << "0" << "2" << QList<QList<int>>{{1, 2}};
    // Lesson 7 has no file: lessons 6 and 8 share a page.
    QTest::newRow("6 à 8") << "6" << "8" << QList<QList<int>>{{6, 8}};
}

// The real printing code writes the PDF: two lessons a page, each under its
// heading, the first above the second; the teacher is told where the file is and
// the screen is ready for another range.
void TestFeuille8::impressionEnPdf()
{
    QFETCH(QString, premiere);
    QFETCH(QString, derniere);
    QFETCH(QList<QList<int>>, parpage);
    // No lesson 7 is placed, which the "6 à 8" row relies on.
    for (int l : {1, 2, 3, 4, 5, 6, 8})
        poserlecon(*m_dossier, l);
    ouvrir();
    imprimer(premiere, derniere);
    const QStringList fichiers = pdfs();
    // One print gives exactly one PDF, and its name carries the two numbers exactly as typed.
    QCOMPARE(fichiers.size(), 1);
    const QString chemin = fichiers.first();
    QCOMPARE(QFileInfo(chemin).fileName(),
             QStringLiteral("problèmes des leçons %1 à %2 2026-09-01.pdf").arg(premiere, derniere));
    // One page for each inner list.
    QCOMPARE(pagespdf(chemin), parpage.size());
    for (int p = 0; p < parpage.size(); ++p) {
        const QStringList lignes = lignespdf(chemin, p + 1);
        QStringList attendues;
        for (int l : parpage.at(p)) {
            // For each lesson: a heading line, then three problem lines numbered 6 to 8; the
            // comparison is exact, so any extra line on a page fails.
            attendues << QStringLiteral("Quendral (leçon %1)").arg(l);
            for (int k = 6; k <= 8; ++k)
                attendues << QStringLiteral("Leçon %1 : problème %2 de Léa.").arg(l).arg(k);
        }
        QCOMPARE(lignes, attendues);
    }
    // A single information message holding the file's full path.
    QCOMPARE(m_messages->boites().size(), 1);
    QVERIFY(m_messages->dernierTexte().contains(chemin));
    QCOMPARE(m_messages->boites().first().icone, Icone::Information);
    // After success the boxes are cleared, Imprimer is enabled again, the in-progress label is
    // hidden and focus is back in the first box.
    QVERIFY(texte(0)->text().isEmpty());
    QVERIFY(texte(1)->text().isEmpty());
    QVERIFY(commande(0)->isEnabled());
    QVERIFY(!c<QLabel>(QStringLiteral("Etiquette3"))->isVisible());
    QTRY_COMPARE(QApplication::focusWidget(), texte(0));
}

void TestFeuille8::impressionEnCoursPendantLeTravail()
{
    poserlecon(*m_dossier, 1);
    ImprimanteObservee observee(m_pdf->imprimante());
    bool vu = false;
    // vu records whether, at the moment commencer is called, the in-progress label is visible and
    // Imprimer is disabled.
    observee.aucommencement = [&] {
        vu = c<QLabel>(QStringLiteral("Etiquette3"))->isVisible() && !commande(0)->isEnabled();
    };
    // The screen prints through the wrapper. The PDF printer is put back before any check, so that
    // a failing check does not leave the global printer pointing at this local object.
    installerImprimante(&observee);
    ouvrir();
    imprimer(QStringLiteral("1"), QStringLiteral("1"));
    installerImprimante(&m_pdf->imprimante());
    QVERIFY(vu);
    QCOMPARE(pagespdf(pdfs().value(0)), 1);
}

// A long problem holding amounts: printed in Arial 12, cut where it measures
// 6100 twips in Arial 12 bold, every amount on the same line as its "$" or "%",
// the keywords without their parentheses.
void TestFeuille8::problemeLongCoupeAvecSonMontant()
{
    // The amounts are moved along the text until a plain blank before a "$" or a
    // "%" would leave the sign alone at the start of a line.
    policeimprimante(12, true);
    // Measures with the printer's current font, which policeimprimante has just set to 12 points
    // bold, the measure the cut below uses.
    const MesureLargeur gras = [](const QString &t) { return imprimante().largeurtexte(t); };
    QString debut = QStringLiteral("Au marché, (Julie) achète des fraises, des melons et des pommes z");
    QString probleme;
    // Tries up to 40 texts, each one narrow letter longer, and stops at the first attempt where a
    // cut line ends on a digit and the next line begins with "$" or "%".
    for (int n = 0; n < 40 && probleme.isEmpty(); ++n) {
        const QString essai = debut + QStringLiteral(" pour 125 $ en tout. Elle paie aussi 15 % de taxe sur "
                                                     "(le total). Combien paie-t-elle ?");
        const QStringList sanslien =
            couperlignes(QString(essai + QLatin1Char(' ')).remove(QLatin1Char('(')).remove(QLatin1Char(')')), gras);
        for (int i = 0; i + 1 < sanslien.size(); ++i)
            if (sanslien.at(i).trimmed().back().isDigit()
                && (sanslien.at(i + 1).startsWith(QLatin1Char('$')) || sanslien.at(i + 1).startsWith(QLatin1Char('%'))))
                probleme = essai;
        debut += QLatin1Char('i');   // a narrow letter: the amount moves less than its sign is wide
    }
    QVERIFY2(!probleme.isEmpty(), "no text puts the amount at the end of a line");
    // preparertexte gives the text as printed; its cut into lines is what the PDF must show.
    const QStringList attendues = couperlignes(preparertexte(probleme), gras);
    // At least two lines, so there is a line break to check.
    QVERIFY(attendues.size() >= 2);
    // The printer is finished before the screen is opened and prints.
    imprimante().terminer();

    // Lesson 9 holds three problems: the long one, one with parentheses around an amount, and a
    // short one.
    poserlecon(*m_dossier, 9, {probleme, QStringLiteral("Il y a (12 %) de filles."), QStringLiteral("Fin.")});
    ouvrir();
    imprimer(QStringLiteral("9"), QStringLiteral("9"));
    const QString chemin = pdfs().value(0);
    QStringList lignes = lignespdf(chemin, 1);
    // After the heading, the page must be exactly the expected cut followed by the two short
    // problems, with the parentheses gone.
    QCOMPARE(lignes.takeFirst(), QStringLiteral("Quendral (leçon 9)"));
    QStringList voulues;
    for (const QString &l : attendues)
        voulues << simplifie(l);
    voulues << QStringLiteral("Il y a 12 % de filles.") << QStringLiteral("Fin.");
    QCOMPARE(lignes, voulues);
    const QString tout = lignes.join(QLatin1Char('\n'));
    // Each amount stays with its sign, and no line begins with "$" or "%".
    QVERIFY(tout.contains(QStringLiteral("125 $")));
    QVERIFY(tout.contains(QStringLiteral("15 %")));
    QVERIFY(!tout.contains(QLatin1Char('(')) && !tout.contains(QLatin1Char(')')));
    for (const QString &l : lignes)
        QVERIFY2(!l.startsWith(QLatin1Char('$')) && !l.startsWith(QLatin1Char('%')), qPrintable(l));
    // Bold for the heading, the regular face for the problems.
    const QStringList polices = policespdf(chemin);
    QVERIFY2(polices.filter(QRegularExpression(QStringLiteral("Bold"))).size() >= 1, qPrintable(polices.join(',')));
    // At least one font whose name has no Bold and matches Arial or Liberation Sans.
    QVERIFY2(polices.filter(QRegularExpression(QStringLiteral("^(?!.*Bold).*(Arial|Liberation ?Sans)"))).size() >= 1,
             qPrintable(polices.join(',')));
}

void TestFeuille8::rienAImprimer()
{
    ouvrir();
    // No lesson is placed, so this range finds nothing: no PDF, a message saying so, the boxes
    // cleared and Imprimer enabled again.
    imprimer(QStringLiteral("0"), QStringLiteral("3"));
    QVERIFY(pdfs().isEmpty());
    QCOMPARE(m_messages->dernierTexte(), QStringLiteral("Aucune de ces leçons n'a de problèmes à imprimer."));
    QVERIFY(texte(0)->text().isEmpty());
    QVERIFY(commande(0)->isEnabled());
}

// A PDF that cannot be written is reported, and the screen is ready again.
void TestFeuille8::echecSignale()
{
    poserlecon(*m_dossier, 1);
    // Points the PDF printer at a folder that is never created inside the temporary one, so the
    // file cannot be written.
    m_pdf->imprimante().versPdf(m_dossier->chemin() + QStringLiteral("absent/"));
    ouvrir();
    imprimer(QStringLiteral("1"), QStringLiteral("1"));
    QCOMPARE(m_messages->boites().size(), 1);
    // One message, which begins with the failure text; the rest of it may vary.
    QVERIFY2(m_messages->dernierTexte().startsWith(QStringLiteral("L'impression n'a pas pu se faire.")),
             qPrintable(m_messages->dernierTexte()));
    QVERIFY(commande(0)->isEnabled());
    QVERIFY(!c<QLabel>(QStringLiteral("Etiquette3"))->isVisible());
}

void TestFeuille8::quitter()
{
    ouvrir();
    commande(1)->setFocus();
    // Return on the focused Quitter button acts as a click; the journal shows screen 1 opened,
    // then screen 8 closed, in that order.
    QTest::keyClick(commande(1), Qt::Key_Return);
    QCOMPARE(m_navigation->journal, (QStringList{QStringLiteral("ouvrir 1"), QStringLiteral("fermer 8")}));
}

// "Imp&rimer des problèmes" opens the screen through the access check, in the
// main window; "&Quitter" gives the identification screen back with its menus.
void TestFeuille8::depuisLeMenuDuGestionnaire()
{
    // m_navigation is released first; the moves below are checked on the window itself rather than
    // on a journal.
    m_navigation.reset();
    session().reglages.dossiereleves = m_dossier->chemin();
    session().acces.niveauxmenus = QByteArray("000000000000000");
    auto *fenetre = new MDI1(assemblage());
    fenetre->resize(1024, 768);
    fenetre->show();
    QVERIFY(QTest::qWaitForWindowExposed(fenetre));
    fenetre->ouvrir(ecran::identification);
    // gestion_7 is the menu action the comment above names; it must be enabled for the trigger to
    // open the screen.
    auto *entree = fenetre->findChild<QAction *>(QStringLiteral("gestion_7"));
    QVERIFY(entree->isEnabled());
    entree->trigger();
    // The switch is polled for; while the print screen is open, the identification screen is gone
    // along with the quit and manager menus.
    QTRY_VERIFY(fenetre->ecran(ecran::impression));
    QVERIFY(!fenetre->ecran(ecran::identification));
    QCOMPARE(fenetre->windowTitle(), QStringLiteral("Imprimer des problèmes "));
    QVERIFY(!menuactif(Menu::quitte));
    QVERIFY(!menuactif(Menu::gestionnaire));
    fenetre->ecran(ecran::impression)->findChild<QPushButton *>(QStringLiteral("Commande1_1"))->click();
    // Clicking Quitter brings the identification screen back and enables the manager menu again.
    QTRY_VERIFY(fenetre->ecran(ecran::identification));
    QVERIFY(!fenetre->ecran(ecran::impression));
    QVERIFY(menuactif(Menu::gestionnaire));
    delete fenetre;
}

// QTEST_MAIN builds the QApplication that the widget tests need and runs each private slot, with
// init before it and cleanup after it.
QTEST_MAIN(TestFeuille8)
#include "tst_feuille8.moc"
