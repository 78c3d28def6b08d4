#include "problems/miseenpage.h"

#include <QtTest/QtTest>

namespace {

const QString crlf = QStringLiteral("\r\n");
const QChar insecable(0x00A0);

// Every character 100 twips wide: a line holds what stays under 61 characters.
double centParCaractere(const QString &t)
{
    return 100.0 * t.size();
}

QString sansBlancsFin(QString t)
{
    while (t.endsWith(QLatin1Char(' ')))
        t.chop(1);
    return t;
}

// n words of nine letters, each followed by a blank: 10 characters a word.
QString remplissage(int n)
{
    QString t;
    for (int i = 0; i < n; ++i)
        t += QStringLiteral("xxxxxxxxx ");
    return t;
}

int segmentsUtilises(const Disposition &d)
{
    int n = 0;
    for (const Segment &s : d.segments)
        if (s.utilise)
            ++n;
    return n;
}

struct PauseVue {
    QString ligne0;
    double secondes;
};

} // namespace

class TestMiseEnPage : public QObject {
    Q_OBJECT
private slots:
    void hauteur_data();
    void hauteur();
    void groupeSurUneLigne();
    void groupeSurDeuxLignes();
    void groupeEtPonctuation();
    void groupeQuiCommenceEnFinDeLigne();
    void dollarResteAvecSonNombre();
    void plusDeVingtGroupes();
    void lignesEnTrop();
    void longueSuiteDeBlancs_data();
    void longueSuiteDeBlancs();
    void pauses_data();
    void pauses();
    void sansAnimationPasDePause();
};

void TestMiseEnPage::hauteur_data()
{
    QTest::addColumn<int>("lignes");
    QTest::addColumn<int>("L");
    QTest::addColumn<double>("haut");
    QTest::newRow("une ligne") << 1 << 0 << 840.0;
    QTest::newRow("trois lignes") << 3 << 2 << 840.0;
    QTest::newRow("quatre lignes") << 4 << 3 << 690.0;
    QTest::newRow("sept lignes") << 7 << 6 << 240.0;
    QTest::newRow("neuf lignes") << 9 << 6 << 240.0;
}

void TestMiseEnPage::hauteur()
{
    QFETCH(int, lignes);
    QFETCH(int, L);
    QFETCH(double, haut);
    QStringList paragraphes;
    for (int i = 0; i < lignes; ++i)
        paragraphes << QStringLiteral("ligne %1").arg(i);
    const Disposition d = affichertexte(paragraphes.join(crlf), false, false, centParCaractere);
    QCOMPARE(d.L, L);
    QCOMPARE(d.haut, haut);
    QCOMPARE(d.yLigne(6), haut + 1800.0);
    QCOMPARE(d.ySouligne(0), haut + 260.0);
    for (int k = 0; k < L; ++k)
        QCOMPARE(sansBlancsFin(d.lignes[k]), QStringLiteral("ligne %1").arg(k));
    QVERIFY(d.lignes[L].startsWith(QStringLiteral("ligne %1").arg(L)));
}

void TestMiseEnPage::groupeSurUneLigne()
{
    for (const bool guide : {false, true}) {
        const Disposition d = affichertexte(QStringLiteral("Paul a 3 (pommes)."), false, guide,
                                            centParCaractere);
        QCOMPARE(d.L, 0);
        QCOMPARE(sansBlancsFin(d.lignes[0]), QStringLiteral("Paul a 3 pommes."));
        QCOMPARE(segmentsUtilises(d), 1);
        const Segment &s = d.segments[0];
        QCOMPARE(s.x1, 320.0 + 900.0);   // after "Paul a 3 "
        QCOMPARE(s.x2, 300.0 + 1500.0);  // under "pommes"
        QCOMPARE(s.y, 840.0 + 260.0);
        QCOMPARE(s.visible, guide);      // worked out always, shown only when guided
    }
}

void TestMiseEnPage::groupeSurDeuxLignes()
{
    // Five words fill 50 characters; "grosses" fits, "pommes" goes to line 1.
    const Disposition d = affichertexte(remplissage(5) + QStringLiteral("(grosses pommes) fin."), false,
                                        true, centParCaractere);
    QCOMPARE(d.L, 1);
    QCOMPARE(sansBlancsFin(d.lignes[0]), sansBlancsFin(remplissage(5) + QStringLiteral("grosses")));
    QCOMPARE(sansBlancsFin(d.lignes[1]), QStringLiteral("pommes fin."));
    QCOMPARE(segmentsUtilises(d), 2);
    QCOMPARE(d.segments[0].x1, 320.0 + 5000.0);
    QCOMPARE(d.segments[0].x2, 5700.0 + 260.0);
    QCOMPARE(d.segments[0].y, d.ySouligne(0));
    QCOMPARE(d.segments[1].x1, 340.0);
    QCOMPARE(d.segments[1].x2, 300.0 + 600.0);
    QCOMPARE(d.segments[1].y, d.ySouligne(1));
    QVERIFY(d.segments[0].visible && d.segments[1].visible);
}

void TestMiseEnPage::groupeEtPonctuation()
{
    // "pommes" would fit on line 0 (60 characters) but not "pommes." (61): the word
    // and its full stop move together; each word keeps its underline.
    const QString debut = remplissage(4) + QStringLiteral("abcde ");
    const Disposition d = affichertexte(debut + QStringLiteral("(grosses pommes). Fin"), false, true,
                                        centParCaractere);
    QCOMPARE(sansBlancsFin(d.lignes[0]), debut + QStringLiteral("grosses"));
    QCOMPARE(sansBlancsFin(d.lignes[1]), QStringLiteral("pommes. Fin"));
    QCOMPARE(segmentsUtilises(d), 2);
    QCOMPARE(d.segments[0].x1, 320.0 + 4600.0);
    QCOMPARE(d.segments[0].x2, 320.0 + 5300.0);
    QCOMPARE(d.segments[1].x1, 340.0);
    QCOMPARE(d.segments[1].x2, 300.0 + 600.0);
    QCOMPARE(d.segments[1].y, d.ySouligne(1));
}

void TestMiseEnPage::groupeQuiCommenceEnFinDeLigne()
{
    const Disposition d = affichertexte(remplissage(6) + QStringLiteral("(pommes) fin"), false, true,
                                        centParCaractere);
    QCOMPARE(sansBlancsFin(d.lignes[1]), QStringLiteral("pommes fin"));
    // The segment started after the last word of line 0 is moved, not left empty.
    QCOMPARE(segmentsUtilises(d), 1);
    QCOMPARE(d.segments[0].x1, 340.0);
    QCOMPARE(d.segments[0].x2, 900.0);
    QCOMPARE(d.segments[0].y, d.ySouligne(1));
}

void TestMiseEnPage::dollarResteAvecSonNombre()
{
    // "12" would still fit on line 0, the "$" would not: both go to line 1.
    const QString debut = remplissage(5) + QStringLiteral("abcdefg ");
    const Disposition d = affichertexte(debut + QStringLiteral("12 $ et 5 %."), false, false,
                                        centParCaractere);
    QCOMPARE(sansBlancsFin(d.lignes[0]), sansBlancsFin(debut));
    QCOMPARE(sansBlancsFin(d.lignes[1]),
             QStringLiteral("12") + insecable + QStringLiteral("$ et 5") + insecable + QStringLiteral("%."));
    QCOMPARE(textePrepare(QStringLiteral("5  $")), QStringLiteral("5 ") + insecable + QStringLiteral("$  "));
}

void TestMiseEnPage::plusDeVingtGroupes()
{
    QString t;
    for (int i = 0; i < 21; ++i)
        t += QStringLiteral("(a) ");
    const Disposition d = affichertexte(t, false, true, centParCaractere);
    QCOMPARE(segmentsUtilises(d), 20);
    const QString tout = d.lignes[0] + d.lignes[1];
    QCOMPARE(tout.count(QLatin1Char('(')), 1);
    QCOMPARE(tout.count(QLatin1Char(')')), 1);
    QVERIFY(sansBlancsFin(tout).endsWith(QStringLiteral("(a)")));
}

void TestMiseEnPage::lignesEnTrop()
{
    // Nine short lines: the seventh label is the last one; the text beyond it can
    // only run on in that label, within its width.
    QStringList paragraphes;
    for (int i = 0; i < 9; ++i)
        paragraphes << QStringLiteral("ligne %1").arg(i);
    const Disposition d = affichertexte(paragraphes.join(crlf), false, false, centParCaractere);
    QCOMPARE(d.L, 6);
    QVERIFY(d.lignes[6].startsWith(QStringLiteral("ligne 6")));
    QVERIFY(centParCaractere(sansBlancsFin(d.lignes[6])) < 6100.0);
}

void TestMiseEnPage::longueSuiteDeBlancs_data()
{
    QTest::addColumn<int>("blancs");
    for (int n : {70, 1000, 20000, 80000})
        QTest::addRow("%d", n) << n;
}

// However long a run of blanks between two words, the line breaks as after a
// short one: the blanks stay at the end of the first line, the next word starts
// the second.
void TestMiseEnPage::longueSuiteDeBlancs()
{
    QFETCH(int, blancs);
    const QString texte = QStringLiteral("Luc a (3 billes)") + QString(blancs, QLatin1Char(' '))
                          + QStringLiteral("et Anne en a 4.");
    qsizetype mesure = 0;
    const MesureLargeur largeur = [&](const QString &t) {
        mesure += t.size();
        return centParCaractere(t);
    };
    const Disposition d = affichertexte(texte, false, true, largeur);
    QCOMPARE(d.L, 1);
    QCOMPARE(sansBlancsFin(d.lignes[0]), QStringLiteral("Luc a 3 billes"));
    QCOMPARE(sansBlancsFin(d.lignes[1]), QStringLiteral("et Anne en a 4."));
    QCOMPARE(segmentsUtilises(d), 1);
    // The blanks are measured a bounded number of times, not once each.
    QVERIFY2(mesure < 8 * (blancs + 100), qPrintable(QString::number(mesure)));
}

void TestMiseEnPage::pauses_data()
{
    QTest::addColumn<QString>("texte");
    QTest::addColumn<QStringList>("lignes0");
    QTest::addColumn<QList<double>>("secondes");
    // "Un chat. " is 9 characters, "Deux, " 6: 0.15 second each.
    QTest::newRow("point et virgule") << "Un chat. Deux, trois"
                                      << QStringList{"Un chat. ", "Un chat. Deux, "}
                                      << QList<double>{9 * 0.15, 6 * 0.15};
    QTest::newRow("question et point-virgule") << "Oui ? Non; fin"
                                               << QStringList{"Oui ? ", "Oui ? Non; "}
                                               << QList<double>{6 * 0.15, 5 * 0.15};
    // A line break after a full stop pauses; the CR LF is not counted.
    QTest::newRow("retour a la ligne") << "Un chat." + crlf + "Deux" << QStringList{"Un chat."}
                                       << QList<double>{8 * 0.15};
    QTest::newRow("retour sans point") << "Un chat" + crlf + "Deux" << QStringList{} << QList<double>{};
}

void TestMiseEnPage::pauses()
{
    QFETCH(QString, texte);
    QFETCH(QStringList, lignes0);
    QFETCH(QList<double>, secondes);
    QList<PauseVue> vues;
    const Disposition d = affichertexte(texte, true, false, centParCaractere,
                                        [&](const Disposition &enCours, double s) {
                                            vues.append({enCours.lignes[0], s});
                                        });
    QCOMPARE(vues.size(), secondes.size());
    for (int i = 0; i < vues.size(); ++i) {
        QCOMPARE(vues[i].ligne0, lignes0[i]);
        QVERIFY(qFuzzyCompare(vues[i].secondes, secondes[i]));
    }
    Q_UNUSED(d);
}

void TestMiseEnPage::sansAnimationPasDePause()
{
    int appels = 0;
    const Disposition d = affichertexte(QStringLiteral("Un chat. Deux, trois."), false, false,
                                        centParCaractere, [&](const Disposition &, double) { ++appels; });
    QCOMPARE(appels, 0);
    QCOMPARE(sansBlancsFin(d.lignes[0]), QStringLiteral("Un chat. Deux, trois."));
}

QTEST_GUILESS_MAIN(TestMiseEnPage)
#include "tst_miseenpage.moc"
