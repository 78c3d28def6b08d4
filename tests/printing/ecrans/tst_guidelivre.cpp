#include "app/ecrans/assemblage.h"
#include "core/etatsession.h"
#include "core/imprimante.h"
#include "printing/guide.h"
#include "shell/ecrans/mdi1.h"

#include "support/dossiertemporaire.h"
#include "support/imprimantepdf.h"
#include "support/messagerietest.h"

#include <QAction>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QtTest/QtTest>

// The teacher's guide shipped in the data folder (quendral.txt): a text the guide
// viewer shows and prints as it is, so its bytes, its lines and the menus it names
// must be right in the file itself.
//
// Menu names are recognised in the guide's own conventions:
//  - « A > B > C »: a path through the menus, from the menu bar;
//  - menu « A » (or menus, MENU): an entry of the menu bar, in capitals or not;
//  - a table row (a line with tabs) that begins with « A »: an entry of some menu.
class TestGuideLivre : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void octetsWindows1252();
    void finsDeLigneCrLf();
    void lignesDansLaLargeurImprimee();
    void colonnesAlignees();
    void sommaireEtSautsDePage();
    void menusDuLogiciel_data();
    void menusDuLogiciel();

private:
    struct Reference {
        enum Genre { Chemin, Barre, Entree };
        Genre genre;
        QStringList parties;
    };
    static QString normaliser(QString legende);
    bool cheminExiste(const QStringList &parties) const;
    bool entreeExiste(const QString &nom, const QList<QAction *> &actions) const;
    // Where each cell of a table row starts, in twips from the margin, the tabs
    // moving the text as printing moves it.
    static QList<double> cellules(const QString &ligne);

    QByteArray m_octets;
    QString m_texte;
    QStringList m_lignes;
    std::unique_ptr<DossierTemporaire> m_dossier;
    std::unique_ptr<MessagerieTest> m_messages;
    std::unique_ptr<ImprimantePdf> m_pdf;
    QList<QAction *> m_barre;
    MDI1 *m_fenetre = nullptr;
};

void TestGuideLivre::initTestCase()
{
    QFile f(qEnvironmentVariable("QUENDRAL_DONNEES") + QStringLiteral("/quendral.txt"));
    QVERIFY2(f.open(QIODevice::ReadOnly), qPrintable(f.fileName()));
    m_octets = f.readAll();
    QVERIFY(!m_octets.isEmpty());
    QStringDecoder decodeur("windows-1252");
    m_texte = decodeur(m_octets);
    QVERIFY(!decodeur.hasError());
    m_lignes = m_texte.split(QStringLiteral("\r\n"));
    if (m_lignes.last().isEmpty())
        m_lignes.removeLast();

    m_dossier = std::make_unique<DossierTemporaire>();
    m_messages = std::make_unique<MessagerieTest>();
    m_pdf = std::make_unique<ImprimantePdf>(m_dossier->chemin());
    imprimante().commencer(QStringLiteral("guide"));
    guide::policeguide(QStringLiteral("Arial"));

    m_fenetre = new MDI1(assemblage());
    m_barre = m_fenetre->menuBar()->actions();
    QVERIFY(!m_barre.isEmpty());
}

void TestGuideLivre::cleanupTestCase()
{
    delete m_fenetre;
    if (m_pdf)
        imprimante().terminer();
    m_pdf.reset();
    m_messages.reset();
    m_dossier.reset();
}

// Every byte is a character of Windows-1252: none of the five bytes the code page
// leaves undefined, and no control character but the tab and the line ends.
void TestGuideLivre::octetsWindows1252()
{
    for (qsizetype i = 0; i < m_octets.size(); ++i) {
        const auto o = static_cast<unsigned char>(m_octets[i]);
        const bool indefini = o == 0x81 || o == 0x8D || o == 0x8F || o == 0x90 || o == 0x9D;
        const bool controle = o < 0x20 && o != '\t' && o != '\r' && o != '\n';
        QVERIFY2(!indefini && !controle, qPrintable(QStringLiteral("octet 0x%1 à la position %2")
                                                        .arg(o, 2, 16, QLatin1Char('0'))
                                                        .arg(i)));
    }
    // The text is French: the accents are there, so the file is not UTF-8 by mistake.
    QVERIFY(m_texte.contains(QStringLiteral("éditeur de leçons")));
    QVERIFY(!m_texte.contains(QChar(0x00C3)));
}

void TestGuideLivre::finsDeLigneCrLf()
{
    for (qsizetype i = 0; i < m_octets.size(); ++i) {
        if (m_octets[i] == '\r')
            QVERIFY2(i + 1 < m_octets.size() && m_octets[i + 1] == '\n', qPrintable(QString::number(i)));
        if (m_octets[i] == '\n')
            QVERIFY2(i > 0 && m_octets[i - 1] == '\r', qPrintable(QString::number(i)));
    }
    QVERIFY(m_octets.endsWith("\r\n"));
}

QList<double> TestGuideLivre::cellules(const QString &ligne)
{
    const auto mesure = [](const QString &texte) { return imprimante().largeurtexte(texte); };
    const QStringList pieces = ligne.split(QLatin1Char('\t'));
    QList<double> debuts{0};
    for (qsizetype k = 1; k < pieces.size(); ++k) {
        // Several tabs in a row pass stops: no cell stands between them.
        if (!pieces[k].isEmpty())
            debuts.append(guide::largeurligne(pieces.mid(0, k).join(QLatin1Char('\t')) + QLatin1Char('\t'), mesure));
    }
    return debuts;
}

// Printing cuts no line of the guide: each one, tabs moved to their stops, stays
// narrower than the printed width in Arial 11. The rule of the viewer would let the
// text's last line be printed whole past the limit; the guide does not use it.
void TestGuideLivre::lignesDansLaLargeurImprimee()
{
    QStringList trop;
    for (const guide::LigneLarge &l : guide::lignestroplarges(m_texte))
        trop << QStringLiteral("ligne %1 (%2 twips) : %3").arg(l.numero).arg(l.largeur, 0, 'f', 0).arg(l.texte);
    QVERIFY2(trop.isEmpty(), qPrintable(trop.join(QLatin1Char('\n'))));
}

// The lines of a table (consecutive lines holding tabs) print each column at the
// same place. A row may leave its first cells empty to go on with the text of the
// row above.
void TestGuideLivre::colonnesAlignees()
{
    QStringList decales;
    QList<double> departs;
    int premiere = -1;
    for (qsizetype n = 0; n <= m_lignes.size(); ++n) {
        if (n == m_lignes.size() || !m_lignes[n].contains(QLatin1Char('\t'))) {
            premiere = -1;
            continue;
        }
        const QList<double> ici = cellules(m_lignes[n]);
        if (premiere < 0) {
            premiere = static_cast<int>(n);
            departs = ici;
            continue;
        }
        // A row that goes on with the text of the row above starts at one of the
        // later columns; every other row starts at the first.
        QList<double> cases = ici;
        qsizetype colonne = 0;
        if (m_lignes[n].startsWith(QLatin1Char('\t')) && cases.size() > 1) {
            cases.removeFirst();
            colonne = departs.indexOf(cases.first());
            if (colonne < 1)
                colonne = departs.size();
        }
        // A row may stop short of the last columns, never put a column elsewhere.
        for (qsizetype k = 0; k < cases.size(); ++k) {
            if (colonne + k < departs.size() && cases[k] == departs[colonne + k])
                continue;
            if (colonne + k >= departs.size() && k > 0) {
                departs.append(cases[k]);
                continue;
            }
            decales << QStringLiteral("ligne %1, colonne %2 à %3 au lieu de %4 (ligne %5)")
                           .arg(n + 1)
                           .arg(colonne + k + 1)
                           .arg(cases[k])
                           .arg(colonne + k < departs.size() ? departs[colonne + k] : -1)
                           .arg(premiere + 1);
            break;
        }
    }
    QVERIFY2(decales.isEmpty(), qPrintable(decales.join(QLatin1Char('\n'))));
}

// Each chapter of the summary starts a printed page ("_" line) under its own title,
// in the summary's order, and nothing else breaks a page.
void TestGuideLivre::sommaireEtSautsDePage()
{
    static const QRegularExpression entree(QStringLiteral("^ ?(\\d+)\\. (.+)$"));
    QStringList sommaire;
    qsizetype n = m_lignes.indexOf(QStringLiteral("Sommaire"));
    QVERIFY(n > 0);
    for (++n; n < m_lignes.size() && (m_lignes[n].isEmpty() || entree.match(m_lignes[n]).hasMatch()); ++n) {
        if (!m_lignes[n].isEmpty())
            sommaire << m_lignes[n].trimmed();
    }
    QStringList chapitres;
    for (qsizetype k = 0; k < m_lignes.size(); ++k) {
        if (!m_lignes[k].trimmed().startsWith(QLatin1Char('_')))
            continue;
        QVERIFY2(k + 1 < m_lignes.size(), "un saut de page termine le guide");
        chapitres << m_lignes[k + 1];
    }
    QVERIFY(sommaire.size() >= 10);
    QCOMPARE(chapitres.size(), sommaire.size());
    for (qsizetype k = 0; k < sommaire.size(); ++k)
        QCOMPARE(chapitres[k], sommaire[k].toUpper());
}

QString TestGuideLivre::normaliser(QString legende)
{
    legende.remove(QLatin1Char('&'));
    return legende.simplified();
}

bool TestGuideLivre::entreeExiste(const QString &nom, const QList<QAction *> &actions) const
{
    for (QAction *a : actions) {
        if (normaliser(a->text()) == nom)
            return true;
        if (a->menu() && entreeExiste(nom, a->menu()->actions()))
            return true;
    }
    return false;
}

bool TestGuideLivre::cheminExiste(const QStringList &parties) const
{
    QList<QAction *> niveau = m_barre;
    for (qsizetype k = 0; k < parties.size(); ++k) {
        QAction *trouvee = nullptr;
        for (QAction *a : std::as_const(niveau))
            if (normaliser(a->text()) == parties[k])
                trouvee = a;
        if (!trouvee)
            return false;
        if (k + 1 < parties.size()) {
            if (!trouvee->menu())
                return false;
            niveau = trouvee->menu()->actions();
        }
    }
    return true;
}

void TestGuideLivre::menusDuLogiciel_data()
{
    QTest::addColumn<int>("genre");
    QTest::addColumn<QStringList>("parties");
    // The outer « ... » of a text, a menu caption holding quotes of its own.
    auto citations = [](const QString &texte, auto &&chaque) {
        int profondeur = 0;
        qsizetype debut = 0;
        for (qsizetype i = 0; i < texte.size(); ++i) {
            if (texte[i] == QChar(0x00AB)) {
                if (profondeur++ == 0)
                    debut = i;
            } else if (texte[i] == QChar(0x00BB) && profondeur > 0) {
                if (--profondeur == 0)
                    chaque(debut, texte.mid(debut + 1, i - debut - 1).simplified());
            }
        }
    };
    QSet<QString> vues; // each reference once
    auto ajouter = [&](const QString &nom, Reference::Genre g, const QStringList &parties) {
        if (!vues.contains(nom)) {
            vues.insert(nom);
            QTest::newRow(qPrintable(nom)) << int(g) << parties;
        }
    };
    int lignes = 0;
    for (const QString &l : std::as_const(m_lignes)) {
        ++lignes;
        if (!l.contains(QLatin1Char('\t')) || !l.startsWith(QChar(0x00AB)))
            continue;
        citations(l.section(QLatin1Char('\t'), 0, 0), [&](qsizetype, const QString &c) {
            ajouter(QStringLiteral("ligne %1 : %2").arg(lignes).arg(c), Reference::Entree, {c});
        });
    }
    const QString suivi = m_texte.simplified();
    static const QRegularExpression menu(QStringLiteral("\\bmenus? $"),
                                         QRegularExpression::CaseInsensitiveOption);
    citations(suivi, [&](qsizetype debut, const QString &c) {
        const QString avant = suivi.left(debut);
        if (c.contains(QStringLiteral(" > ")))
            ajouter(c, Reference::Chemin, c.split(QStringLiteral(" > ")));
        else if (menu.match(avant).hasMatch())
            ajouter(QStringLiteral("menu ") + c, Reference::Barre, {c});
    });
    // A guide that names no menu at all, or whose quotes are no longer read, fails here.
    if (QTest::currentTestFunction() && !suivi.contains(QStringLiteral(" > ")))
        QTest::newRow("aucun menu cité") << int(Reference::Chemin) << QStringList{QString()};
}

void TestGuideLivre::menusDuLogiciel()
{
    QFETCH(int, genre);
    QFETCH(QStringList, parties);
    switch (genre) {
    case Reference::Chemin:
        QVERIFY(cheminExiste(parties));
        break;
    case Reference::Entree:
        QVERIFY(entreeExiste(parties.first(), m_barre));
        break;
    case Reference::Barre: {
        bool trouvee = false;
        for (QAction *a : std::as_const(m_barre))
            trouvee = trouvee || normaliser(a->text()).compare(parties.first(), Qt::CaseInsensitive) == 0;
        QVERIFY(trouvee);
        break;
    }
    }
}

QTEST_MAIN(TestGuideLivre)
#include "tst_guidelivre.moc"
