// The written problems shipped for lessons 1 to 3, read back through the lesson
// reader and checked with the rules the activity applies to them.
#include "core/etatsession.h"
#include "problems/lecons.h"
#include "problems/miseenpage.h"
#include "problems/reponses.h"

#include "support/dossiertemporaire.h"

#include <QRegularExpression>
#include <QtTest/QtTest>

namespace {

// Arial 12 bold is about 110 twips a character on average: wide enough to be a
// fair test of the seven lines.
double largeurMoyenne(const QString &t)
{
    return 110.0 * t.size();
}

int groupes(const QString &texte, bool &equilibre)
{
    int n = 0;
    int profondeur = 0;
    equilibre = true;
    for (const QChar c : texte) {
        if (c == QLatin1Char('(')) {
            ++n;
            if (++profondeur > 1)
                equilibre = false;
        } else if (c == QLatin1Char(')')) {
            if (--profondeur < 0)
                equilibre = false;
        }
    }
    if (profondeur != 0)
        equilibre = false;
    return n;
}

QString sansParentheses(QString t)
{
    return t.remove(QLatin1Char('(')).remove(QLatin1Char(')'));
}

QString aplati(const std::array<QString, 7> &lignes)
{
    QStringList l;
    for (const QString &t : lignes)
        if (!t.trimmed().isEmpty())
            l << t.trimmed();
    return l.join(QLatin1Char(' ')).replace(QChar(0x00A0), QLatin1Char(' '));
}

void verifierTexte(const QString &texte)
{
    QVERIFY2(texte.trimmed().size() >= 30, qPrintable(texte));
    bool equilibre = true;
    const int n = groupes(texte, equilibre);
    QVERIFY2(equilibre, qPrintable(texte));
    QVERIFY2(n >= 1 && n <= 2, qPrintable(texte));
    // The whole text fits on the seven lines of the screen.
    const Disposition d = affichertexte(texte, false, true, largeurMoyenne);
    QCOMPARE(aplati(d.lignes), sansParentheses(texte).simplified());
}

} // namespace

class TestPremieresLecons : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void catalogue();
    void problemes_data();
    void problemes();

private:
    std::array<std::array<enonce, 10>, 3> m_lecons;
};

void TestPremieresLecons::initTestCase()
{
    DossierTemporaire d;
    for (int n = 1; n <= 3; ++n) {
        d.copierDonnee(QStringLiteral("LECON%1.QLV").arg(n));
        session().leconcourante = n;
        lirelecon();
        QCOMPARE(session().coderetour, 0);
        m_lecons[static_cast<size_t>(n - 1)] = session().tableenonces;
    }
}

void TestPremieresLecons::catalogue()
{
    DossierTemporaire d;
    d.copierDonnee(QStringLiteral("lecon.lst"));
    lirecatalogue();
    for (int n = 1; n <= 3; ++n) {
        QCOMPARE(nbenonces(n), 10);
        QCOMPARE(niveaulecon(n), QStringLiteral("1re année"));
    }
}

void TestPremieresLecons::problemes_data()
{
    QTest::addColumn<int>("lecon");
    QTest::addColumn<int>("numero");
    for (int n = 1; n <= 3; ++n)
        for (int k = 1; k <= 10; ++k)
            QTest::addRow("lecon %d probleme %d", n, k) << n << k;
}

void TestPremieresLecons::problemes()
{
    QFETCH(int, lecon);
    QFETCH(int, numero);
    const enonce &e = m_lecons[static_cast<size_t>(lecon - 1)][static_cast<size_t>(numero - 1)];

    verifierTexte(e.textebase);
    verifierTexte(e.texteaide);

    // Answers: a number and a unit in capitals, each judged right against itself
    // and wrong with another number; the help problem keeps the unit and is simpler.
    const ReponseAttendue base = lireReponseAttendue(e.reponsebase);
    const ReponseAttendue aide = lireReponseAttendue(e.reponseaide);
    for (const QString &r : {e.reponsebase, e.reponseaide}) {
        QVERIFY(r.size() <= 17);
        const ReponseAttendue a = lireReponseAttendue(r);
        QVERIFY(a.valeur > 0);
        QVERIFY(!a.unite.isEmpty());
        QCOMPARE(a.unite, a.unite.toUpper());
        QCOMPARE(jugerReponse(r, a).verdict, Verdict::juste);
        QCOMPARE(jugerReponse(QString::number(a.valeur + 1) + QLatin1Char(' ') + a.unite, a).verdict,
                 Verdict::fauxNombre);
    }
    QCOMPARE(replier(aide.unite), replier(base.unite));
    QVERIFY(aide.valeur <= base.valeur);

    // The estimation: the reply names the choice nearest the answer, or says
    // rightly whether the answer is greater.
    if (e.estimation.startsWith(QLatin1Char('>'))) {
        bool ok = false;
        const double seuil = e.estimation.mid(1).trimmed().toDouble(&ok);
        QVERIFY(ok);
        QVERIFY(seuil != base.valeur);
        QCOMPARE(e.reponseestimation, base.valeur > seuil ? QStringLiteral("o") : QStringLiteral("n"));
    } else {
        const QStringList choix = choixEstimation(e.estimation);
        QCOMPARE(e.estimation.count(QLatin1Char('/')), 3);
        QList<double> valeurs;
        for (const QString &c : choix) {
            bool ok = false;
            valeurs << c.toDouble(&ok);
            QVERIFY(ok);
        }
        for (int i = 1; i < 4; ++i)
            QVERIFY(valeurs[i] > valeurs[i - 1]);
        int proche = 0;
        for (int i = 1; i < 4; ++i)
            if (std::fabs(valeurs[i] - base.valeur) < std::fabs(valeurs[proche] - base.valeur))
                proche = i;
        QCOMPARE(e.reponseestimation, QString(QChar(u'a' + proche)));
    }

    // The information: a note number without a leading zero, or a hint of 10 to
    // 100 characters that does not begin with a digit (it would name a note).
    static const QRegularExpression note(QStringLiteral("^(0|[1-9]|1[0-8])$"));
    if (!note.match(e.information).hasMatch()) {
        QVERIFY(e.information.size() >= 10 && e.information.size() <= 100);
        QVERIFY(!e.information[0].isDigit());
        QVERIFY(!e.information.contains(QLatin1Char('(')));
    }
}

QTEST_GUILESS_MAIN(TestPremieresLecons)
#include "tst_premiereslecons.moc"
