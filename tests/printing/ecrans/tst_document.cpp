#include "app/ecrans/assemblage.h"
#include "core/etatsession.h"
#include "core/horloge.h"
#include "core/imprimante.h"
#include "core/menus.h"
#include "core/navigation.h"
#include "core/texte.h"
#include "printing/ecrans/document.h"
#include "printing/guide.h"
#include "shell/ecrans/echelonner.h"
#include "shell/ecrans/mdi1.h"

#include "support/clavier.h"
#include "support/dossiertemporaire.h"
#include "support/imprimantepdf.h"
#include "support/lecturepdf.h"
#include "support/messagerietest.h"
#include "support/motspdf.h"
#include "support/navigationtest.h"

#include <QAction>
#include <QApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest/QtTest>

namespace {

// The places of the printed page in points from the paper's corner: the PDF
// printer leaves a quarter of an inch around its printable area.
constexpr double bord = 18.0;
double enpoints(double twips)
{
    return bord + twips / 20.0;
}

QByteArray fichierwindows(const QStringList &lignes)
{
    return texte::versAnsi(lignes.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
}

// A guide of four printed pages: a title page ended by "_", the letter scale in
// tab columns ended by a line of underscores, a paragraph that printing breaks by
// width, then enough lines to run over onto a fourth page.
QStringList guideessai()
{
    QStringList l{QStringLiteral("Guide de l'enseignant"), QString(), QStringLiteral("Première page du guide."),
                  QStringLiteral("_"),
                  QStringLiteral("Échelle des lettres"),
                  QStringLiteral("A\tTrès bien\t90 à 100"),
                  QStringLiteral("B\tBien\t75 à 89"),
                  QStringLiteral("CCCCCCCCCCC\tAssez bien\t60 à 74"),
                  QStringLiteral("   ____________________")};
    QString paragraphe;
    for (int i = 1; i <= 40; ++i)
        paragraphe += QStringLiteral("mot%1 ").arg(i);
    l << paragraphe.trimmed();
    for (int i = 1; i <= 70; ++i)
        l << QStringLiteral("Ligne %1").arg(i);
    return l;
}

} // namespace

class TestDocument : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void ouvertureMontreLeGuide();
    void guideIllisible_data();
    void guideIllisible();
    void quitterRevientALIdentification();
    void clavier();
    void impressionPaginee();
    void impressionDuTexteModifie();
    void impressionEchoueeSignalee();
    void boiteVideRienImprime();
    void guideLivreImprime();
    void entreeGuideDuMenu();

private:
    void ouvrir();
    QString imprimer();
    QPlainTextEdit *boite() { return m_ecran->findChild<QPlainTextEdit *>(QStringLiteral("Texte1")); }
    QPushButton *commande(int k)
    {
        return m_ecran->findChild<QPushButton *>(QStringLiteral("Commande1_%1").arg(k));
    }

    std::unique_ptr<DossierTemporaire> m_dossier;
    std::unique_ptr<MessagerieTest> m_messages;
    std::unique_ptr<NavigationTest> m_navigation;
    std::unique_ptr<ImprimantePdf> m_pdf;
    std::unique_ptr<document> m_ecran;
};

void TestDocument::init()
{
    m_dossier = std::make_unique<DossierTemporaire>();
    m_messages = std::make_unique<MessagerieTest>();
    m_navigation = std::make_unique<NavigationTest>();
    m_pdf = std::make_unique<ImprimantePdf>(m_dossier->chemin());
    m_dossier->ecrire(QStringLiteral("quendral.txt"), fichierwindows(guideessai()));
}

void TestDocument::cleanup()
{
    m_ecran.reset();
    m_pdf.reset();
    m_navigation.reset();
    m_messages.reset();
    m_dossier.reset();
}

void TestDocument::ouvrir()
{
    m_ecran = std::make_unique<document>(nullptr);
    m_ecran->resize(1024, 740);
    m_ecran->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_ecran.get()));
    QTRY_VERIFY(boite()->isVisible());
}

// Prints what the box holds and gives the PDF's path, told to the teacher.
QString TestDocument::imprimer()
{
    m_messages->vider();
    commande(0)->click();
    if (m_messages->boites().size() != 1)
        return {};
    const QString texte = m_messages->dernierTexte();
    return texte.mid(texte.lastIndexOf(session().sautligne) + session().sautligne.size());
}

void TestDocument::ouvertureMontreLeGuide()
{
    ouvrir();
    QVERIFY(m_messages->boites().isEmpty());
    QCOMPARE(texte::versAnsi(m_ecran->texteboite()).replace("\n", "\r\n"), fichierwindows(guideessai()));
    QVERIFY(!boite()->isReadOnly());
    QCOMPARE(boite()->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QTRY_COMPARE(QApplication::focusWidget(), boite());
    QCOMPARE(boite()->textCursor().position(), 0);
    // Arial 11 scaled (its metric twin stands in for it where Arial itself is missing).
    QCOMPARE(boite()->font().family(), QStringLiteral("Arial"));
    QCOMPARE(boite()->font().pixelSize(), policeEcran(QStringLiteral("Arial"), 11).pixelSize());
    QCOMPARE(commande(0)->text(), QStringLiteral("Imprimer"));
    QCOMPARE(commande(1)->text(), QStringLiteral("Quitter"));
    for (Menu m : {Menu::couleur, Menu::bilan, Menu::quitte, Menu::lecons, Menu::gestionnaire, Menu::guide})
        QVERIFY(!menuactif(m));
    // The box and the buttons stand inside the screen, the box above the buttons.
    for (QWidget *w : {static_cast<QWidget *>(boite()), static_cast<QWidget *>(commande(0)),
                       static_cast<QWidget *>(commande(1))})
        QVERIFY(m_ecran->rect().contains(QRect(w->mapTo(m_ecran.get(), QPoint(0, 0)), w->size())));
    QVERIFY(boite()->geometry().bottom() < commande(0)->geometry().top());
}

void TestDocument::guideIllisible_data()
{
    QTest::addColumn<bool>("dossier");
    QTest::newRow("absent") << false;
    QTest::newRow("un dossier à sa place") << true;
}

void TestDocument::guideIllisible()
{
    QFETCH(bool, dossier);
    QFile::remove(m_dossier->fichier(QStringLiteral("quendral.txt")));
    if (dossier)
        QVERIFY(QDir(m_dossier->chemin()).mkdir(QStringLiteral("quendral.txt")));
    ouvrir();
    QCOMPARE(m_messages->boites().size(), 1);
    QCOMPARE(m_messages->dernierTexte(),
             QStringLiteral("Le fichier « ") + QDir::toNativeSeparators(m_dossier->fichier(QStringLiteral("quendral.txt")))
                 + QStringLiteral(" » est absent ou défecteux."));
    QCOMPARE(m_messages->boites().first().titre, QStringLiteral("Message"));
    QCOMPARE(m_messages->boites().first().icone, Icone::Exclamation);
    QVERIFY(boite()->toPlainText().isEmpty());
    QVERIFY(boite()->isVisible());
}

void TestDocument::quitterRevientALIdentification()
{
    ouvrir();
    commande(1)->click();
    QCOMPARE(m_navigation->journal,
             (QStringList{QStringLiteral("ouvrir 1"), QStringLiteral("fermer %1").arg(ecran::guide)}));
}

// Tab goes from the box to the buttons and back; Ctrl+Tab types a tab in the box.
void TestDocument::clavier()
{
    ouvrir();
    QTRY_COMPARE(QApplication::focusWidget(), boite());
    QTest::keyClick(boite(), Qt::Key_Tab, Qt::ControlModifier);
    QVERIFY(m_ecran->texteboite().startsWith(QStringLiteral("\tGuide de l'enseignant")));
    QTest::keyClick(boite(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), commande(0));
    QTest::keyClick(commande(0), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), commande(1));
    QTest::keyClick(commande(1), Qt::Key_Space);
    QCOMPARE(m_navigation->journal.value(0), QStringLiteral("ouvrir 1"));
}

// The whole page layout on paper: "_" lines end pages and are not printed, tabs
// make columns at 2700 and 3900 twips, a paragraph is broken within the width,
// and pages 2 onwards carry their number at the bottom centre.
void TestDocument::impressionPaginee()
{
    ouvrir();
    const QString chemin = imprimer();
    QVERIFY2(QFileInfo::exists(chemin), qPrintable(m_messages->dernierTexte()));
    QCOMPARE(m_messages->boites().first().icone, Icone::Information);
    QCOMPARE(pagespdf(chemin), 4);
    QCOMPARE(QFileInfo(chemin).fileName(), QStringLiteral("Guide Quendral 2026-09-01.pdf"));
    QVERIFY(!textepdf(chemin).contains(QLatin1Char('_')));

    const QSizeF page = imprimante().page();
    const double basnumero = enpoints(page.height() - guide::margebas);
    const double xnumero = enpoints(std::floor(page.width() / 2) - 100);
    const double droite = enpoints(page.width() - guide::margegauche);
    QList<QList<MotPdf>> pages;
    for (int p = 1; p <= 4; ++p)
        pages << motspdf(chemin, p);

    // Page 1: the title page, without a number.
    QCOMPARE(pages[0].first().texte, QStringLiteral("Guide"));
    QVERIFY(qAbs(pages[0].first().haut - enpoints(guide::premiereligne)) < 3);
    QVERIFY(qAbs(pages[0].first().gauche - enpoints(guide::margegauche)) < 1);
    QCOMPARE(pages[0].last().texte, QStringLiteral("guide."));
    for (const MotPdf &m : std::as_const(pages[0]))
        QVERIFY(m.haut < basnumero - 20);

    // Page 2: the scale in columns, its number at the bottom centre.
    QCOMPARE(pages[1].first().texte, QStringLiteral("Échelle"));
    QVERIFY(qAbs(pages[1].first().haut - enpoints(guide::premiereligne)) < 3);
    const auto chercher = [](const QList<MotPdf> &mots, const QString &t) {
        for (const MotPdf &m : mots)
            if (m.texte == t)
                return m;
        return MotPdf{};
    };
    const struct {
        const char *mot;
        double x;
    } colonnes[] = {{"A", 1500}, {"Très", 2700}, {"90", 3900}, {"B", 1500}, {"Bien", 2700}, {"75", 3900},
                    // past the first stop: the tab goes on to the next one
                    {"CCCCCCCCCCC", 1500}, {"Assez", 3900}, {"60", 5100}};
    for (const auto &c : colonnes) {
        const MotPdf m = chercher(pages[1], QString::fromUtf8(c.mot));
        QVERIFY2(qAbs(m.gauche - enpoints(c.x)) < 1, c.mot);
    }
    const MotPdf deux = pages[1].last();
    QCOMPARE(deux.texte, QStringLiteral("2"));
    QVERIFY(qAbs(deux.haut - basnumero) < 3);
    // " 2": the number stands one blank right of the middle less 100 twips.
    guide::policeguide(QStringLiteral("Arial"));
    QVERIFY(qAbs(deux.gauche - xnumero - imprimante().largeurtexte(QStringLiteral(" ")) / 20) < 1);

    // Page 3: the paragraph broken into lines within the width, then the lines
    // that fill the page; page 4 the rest.
    QCOMPARE(pages[2].first().texte, QStringLiteral("mot1"));
    QMap<int, double> debutsdeligne; // the paragraph's lines: top -> leftmost word
    for (const MotPdf &m : std::as_const(pages[2])) {
        QVERIFY2(m.droite <= droite, qPrintable(m.texte));
        if (m.texte.startsWith(QLatin1String("mot"))) {
            const int h = qRound(m.haut);
            debutsdeligne[h] = debutsdeligne.contains(h) ? std::min(debutsdeligne[h], m.gauche) : m.gauche;
        }
    }
    QVERIFY(debutsdeligne.size() >= 2);
    for (const double g : std::as_const(debutsdeligne))
        QVERIFY(qAbs(g - enpoints(guide::margegauche)) < 1);
    QCOMPARE(pages[2].last().texte, QStringLiteral("3"));
    QCOMPARE(pages[3].last().texte, QStringLiteral("4"));
    QVERIFY(qAbs(pages[3].last().haut - basnumero) < 3);
    QVERIFY(textepdf(chemin, 4).contains(QStringLiteral("Ligne 70")));
    for (const MotPdf &m : std::as_const(pages[2]))
        if (m.texte != QLatin1String("3"))
            QVERIFY(m.haut <= enpoints(page.height() - guide::margebas - guide::resteligne) + 3);
    QCOMPARE(QApplication::focusWidget(), boite());
    QVERIFY(commande(0)->isEnabled());
}

// What the teacher typed in the box is printed, and the file stays as it was.
void TestDocument::impressionDuTexteModifie()
{
    ouvrir();
    const QByteArray avant = m_dossier->lire(QStringLiteral("quendral.txt"));
    boite()->moveCursor(QTextCursor::Start);
    taper(boite(), QStringLiteral("Classe de Mme Lefèvre\u00A0: CM1"));
    QTest::keyClick(boite(), Qt::Key_Return);
    const QString chemin = imprimer();
    QVERIFY(QFileInfo::exists(chemin));
    const QString page1 = textepdf(chemin, 1);
    QVERIFY2(page1.contains(QStringLiteral("Classe de Mme Lefèvre")), qPrintable(page1));
    QVERIFY(m_ecran->texteboite().startsWith(QStringLiteral("Classe de Mme Lefèvre\u00A0: CM1\nGuide")));
    QCOMPARE(m_dossier->lire(QStringLiteral("quendral.txt")), avant);
    QCOMPARE(pagespdf(chemin), 4);
}

// A job that fails is told to the teacher, and the screen is ready to try again.
void TestDocument::impressionEchoueeSignalee()
{
    ouvrir();
    m_pdf->imprimante().versPdf(m_dossier->chemin() + QStringLiteral("absent/"));
    commande(0)->click();
    QCOMPARE(m_messages->boites().size(), 1);
    QVERIFY2(m_messages->dernierTexte().startsWith(QStringLiteral("L'impression n'a pas pu se faire.")),
             qPrintable(m_messages->dernierTexte()));
    QCOMPARE(m_messages->boites().first().icone, Icone::Exclamation);
    QVERIFY(commande(0)->isEnabled());
    QCOMPARE(QApplication::focusWidget(), boite());

    m_pdf->imprimante().versPdf(m_dossier->chemin());
    QVERIFY(QFileInfo::exists(imprimer()));
}

// Without a guide the box is empty: printing makes no document and no message.
void TestDocument::boiteVideRienImprime()
{
    QFile::remove(m_dossier->fichier(QStringLiteral("quendral.txt")));
    ouvrir();
    m_messages->vider();
    commande(0)->click();
    QVERIFY(m_messages->boites().isEmpty());
    QVERIFY(QDir(m_dossier->chemin()).entryList({QStringLiteral("*.pdf")}).isEmpty());
}

// The guide shipped with the program prints page after page, each page after the
// first with its number at the bottom centre.
void TestDocument::guideLivreImprime()
{
    const QString livre = qEnvironmentVariable("QUENDRAL_DONNEES") + QStringLiteral("/quendral.txt");
    if (!QFileInfo::exists(livre))
        QSKIP("no guide in the shipped data folder");
    m_dossier->copierDonnee(QStringLiteral("quendral.txt"));
    ouvrir();
    QVERIFY(m_messages->boites().isEmpty());
    const QString chemin = imprimer();
    QVERIFY2(QFileInfo::exists(chemin), qPrintable(m_messages->dernierTexte()));
    const int pages = pagespdf(chemin);
    QVERIFY(pages >= 2);
    const QSizeF page = imprimante().page();
    const double basnumero = enpoints(page.height() - guide::margebas);
    for (int p = 1; p <= pages; ++p) {
        const QList<MotPdf> mots = motspdf(chemin, p);
        QList<MotPdf> enbas;
        for (const MotPdf &m : mots)
            if (qAbs(m.haut - basnumero) < 3)
                enbas << m;
        if (p == 1) {
            QVERIFY(enbas.isEmpty());
        } else {
            QCOMPARE(enbas.size(), 1);
            QCOMPARE(enbas.first().texte, QString::number(p));
        }
    }
}

// The "Guide" entry of the main window opens the guide when no password guards
// it, and "Quitter" brings the identification screen back.
void TestDocument::entreeGuideDuMenu()
{
    m_navigation.reset();
    session().reglages.dossiereleves = m_dossier->chemin();
    session().acces.motpasseenseignant.clear();
    session().acces.motpassegestionnaire.clear();
    QPointer<MDI1> fenetre = new MDI1(assemblage());
    fenetre->resize(1024, 768);
    fenetre->show();
    QVERIFY(QTest::qWaitForWindowExposed(fenetre.data()));
    fenetre->ouvrir(ecran::identification);
    QAction *entree = fenetre->findChild<QAction *>(QStringLiteral("infor_1"));
    QVERIFY(entree->isEnabled());
    entree->trigger();
    QTRY_VERIFY(fenetre->ecran(ecran::guide));
    QTRY_VERIFY(!fenetre->ecran(ecran::identification));
    QWidget *guide = fenetre->ecran(ecran::guide);
    auto *texte = guide->findChild<QPlainTextEdit *>(QStringLiteral("Texte1"));
    QTRY_VERIFY(texte->isVisible());
    QVERIFY(texte->toPlainText().startsWith(QStringLiteral("Guide de l'enseignant")));
    QVERIFY(!entree->isEnabled());
    guide->findChild<QPushButton *>(QStringLiteral("Commande1_1"))->click();
    QTRY_VERIFY(fenetre->ecran(ecran::identification));
    QVERIFY(!fenetre->ecran(ecran::guide));
    delete fenetre.data();
}

QTEST_MAIN(TestDocument)
#include "tst_document.moc"
