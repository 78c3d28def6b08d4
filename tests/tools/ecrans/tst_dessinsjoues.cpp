// Every shipped drawing, typed with its recipe into the real constructions screen,
// is judged reproduced by the check; the same recipe stopped before its last move
// whose line (10 units or more) no other move draws is judged a failure. This ties the drawings file,
// the pupil's commands and the check together.
#include "constructions/ecrans/feuille5.h"
#include "core/etatsession.h"
#include "core/horloge.h"
#include "tools/dessins/recettes.h"

#include "support/dossiertemporaire.h"
#include "support/feuille5test.h"
#include "support/messagerietest.h"
#include "support/navigationtest.h"

#include <QFile>
#include <QtTest/QtTest>

using namespace feuille5test;

namespace {

QList<recette> recetteslivrees()
{
    QFile f(cheminrecettes());
    QList<recette> recettes;
    QString erreur;
    if (!f.open(QIODevice::ReadOnly) || !lirerecettes(f.readAll(), recettes, erreur))
        qFatal("recettes: %s", qUtf8Printable(erreur));
    return recettes;
}

// True when line `a` lies on line `b` (same straight line, both ends within it).
bool couvre(const QLine &b, const QLine &a)
{
    const auto surb = [&b](QPoint p) {
        const QPoint u = b.p2() - b.p1();
        const QPoint v = p - b.p1();
        if (u.x() * v.y() - u.y() * v.x() != 0)
            return false;
        const int produit = u.x() * v.x() + u.y() * v.y();
        return produit >= 0 && produit <= u.x() * u.x() + u.y() * u.y();
    };
    return surb(a.p1()) && surb(a.p2());
}

// The number of commands to type before the recipe's last move whose line no
// other move draws over; -1 when every line is drawn twice. Lines shorter than 10
// units are passed over: the check judges a copy within the width of a thick line
// (5 units), and a 5-unit line between two lines that meet it at right angles lies
// wholly within their width.
int arretavantdernierelignepropre(const recette &r)
{
    tableaueleve t;
    t.commencer(QPoint(r.xdepart, r.ydepart));
    QList<int> commandeDeLigne;
    for (int i = 0; i < r.commandes.size(); ++i) {
        const qsizetype avant = t.lignes().size();
        t.executercommande(r.commandes[i], true);
        if (t.lignes().size() > avant)
            commandeDeLigne.append(i);
    }
    const QList<QLine> &lignes = t.lignes();
    for (qsizetype i = lignes.size() - 1; i >= 0; --i) {
        bool couverte = false;
        for (qsizetype j = 0; j < lignes.size() && !couverte; ++j)
            couverte = j != i && couvre(lignes[j], lignes[i]);
        if (!couverte && QLineF(lignes[i]).length() >= 10)
            return commandeDeLigne[i];
    }
    return -1;
}

} // namespace

class TestDessinsJoues : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void recettes_data();
    void recettes();

private:
    QList<recette> m_recettes;
};

void TestDessinsJoues::initTestCase()
{
    m_recettes = recetteslivrees();
    QCOMPARE(m_recettes.size(), 200);
}

void TestDessinsJoues::recettes_data()
{
    QTest::addColumn<int>("indice");
    QTest::addColumn<float>("facteur");
    for (const float f : {1.0f, 2.0f})
        for (int i = 0; i < m_recettes.size(); ++i)
            QTest::addRow("dessin %d a %g", m_recettes[i].numero, double(f)) << i << f;
}

void TestDessinsJoues::recettes()
{
    QFETCH(int, indice);
    QFETCH(float, facteur);
    const recette &r = m_recettes[indice];
    DossierTemporaire dossier;
    dossier.copierDonnee(QStringLiteral("dessins"));
    MessagerieTest boites;
    NavigationTest navigation;
    HorlogeManuelle h;
    installerHorloge(&h);
    etatsession &s = session();
    s.facteurecran = facteur;
    s.eleve.tempsrestant = 420;

    {
        auto ecran = ouvrir(r.numero);
        QVERIFY(pret(ecran.get()));
        for (const QString &c : r.commandes)
            commande(ecran.get(), c);
        QCOMPARE(ecran->eleve().lignes(), ecran->modele());
        verifier(ecran.get());
        QCOMPARE(commande1(ecran.get())->text(), QStringLiteral("&Continuer"));
        QCOMPARE(s.eleve.numerodessin, r.numero + 1);
        QCOMPARE(s.eleve.essaisdessin, 0);
    }

    const int arret = arretavantdernierelignepropre(r);
    QVERIFY(arret >= 0);
    s.eleve.tempsrestant = 420;
    {
        auto ecran = ouvrir(r.numero);
        for (int i = 0; i < arret; ++i)
            commande(ecran.get(), r.commandes[i]);
        verifier(ecran.get());
        QCOMPARE(s.eleve.numerodessin, r.numero);
        QCOMPARE(s.eleve.essaisdessin, 1);
    }
    QVERIFY(boites.boites().isEmpty());
    installerHorloge(nullptr);
}

QTEST_MAIN(TestDessinsJoues)
#include "tst_dessinsjoues.moc"
