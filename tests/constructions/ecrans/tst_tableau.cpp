// The check of a drawing on the model board, at every screen scale, against copies
// of the shipped drawings typed as a pupil types them: a line in two moves (a point
// in between rounded), a line one unit longer or shorter, two lines in a row typed
// as one. Each stays within the width of a thick line and is judged reproduced; a
// copy that leaves out a line of 10 units or more is judged a failure.
#include "constructions/dessins.h"
#include "core/etatsession.h"
#include "core/fichiereleve.h"

#include "support/dossiertemporaire.h"
#include "support/feuille5test.h"

#include <QFile>
#include <QtTest/QtTest>

#include <algorithm>

using namespace feuille5test;

Q_DECLARE_METATYPE(QList<segment>)

namespace {

// The lengths a pupil may type.
const QList<int> longueurs{5, 10, 15, 21, 30, 42, 50, 60, 70, 84};

// One way of typing a copy: the pupil's moves (each a heading and a signed
// length, as a segment), and what they stand for.
struct variante {
    QString nom;
    QList<segment> mouvements;
};

// The model's segments that are drawn: a segment that would leave the board is
// skipped by the model, and refused to the pupil alike.
QList<segment> segmentstraces(const dessin &d)
{
    QList<segment> r;
    QPoint courant(d.xdepart, d.ydepart);
    for (const segment &s : d.segments)
        if (tracersegment(courant, s.cap, s.longueur, genretrait::modele))
            r.append(s);
    return r;
}

// The pupil's lines for the moves, from the start point, through the rule of the
// pupil's board. Empty with *refuse set when a move would leave the board.
QList<QLine> jouer(QPoint depart, const QList<segment> &mouvements, bool *refuse)
{
    QList<QLine> lignes;
    QPoint courant = depart;
    *refuse = false;
    for (const segment &m : mouvements) {
        QLine l;
        if (!tracersegment(courant, m.cap, m.longueur, genretrait::eleve, &l)) {
            *refuse = true;
            return {};
        }
        lignes.append(l);
    }
    return lignes;
}

// The ways of typing `total` units as two listed lengths, each order; none when no
// two listed lengths make it.
QList<QList<int>> endeux(int total)
{
    QList<QList<int>> r;
    for (const int a : longueurs) {
        const int b = total - a;
        if (b >= a && longueurs.contains(b)) {
            r.append({b, a});
            if (a != b)
                r.append({a, b});
        }
    }
    return r;
}

int signe(int v)
{
    return v < 0 ? -1 : 1;
}

// The moves of the exact copy with segments debut..fin (inclusive) typed as the
// given lengths (absolute, with the first segment's heading and sign).
QList<segment> remplacer(const QList<segment> &segments, qsizetype debut, qsizetype fin, const QList<int> &tapees)
{
    QList<segment> r = segments.mid(0, debut);
    for (const int l : tapees)
        r.append({segments[debut].cap, signe(segments[debut].longueur) * l});
    r += segments.mid(fin + 1);
    return r;
}

QString texte(const QList<int> &tapees)
{
    QStringList t;
    for (const int l : tapees)
        t << QString::number(l);
    return t.join(QLatin1Char('+'));
}

// Every copy of the kinds:
// - each line of 10 units or more typed as two moves: two listed lengths of its
//   length, or, when none make it, of one unit more or less (AV 30 + AV 21 for 50);
//   also every such line at once;
// - each line one unit longer or shorter, as one listed length or as two;
// - a run of lines with one heading typed as one listed length of its total, or of
//   one unit more or less (AV 50 for AV 30 + AV 21).
QList<variante> variantes(const QList<segment> &s)
{
    QList<variante> r;
    QList<segment> toutendeux;
    for (qsizetype k = 0; k < s.size(); ++k) {
        const int l = std::abs(s[k].longueur);
        const QString ligne = QStringLiteral("ligne %1 (%2 a %3)").arg(k + 1).arg(s[k].longueur).arg(s[k].cap);
        if (l >= 10) {
            QList<QList<int>> deux = endeux(l);
            if (deux.isEmpty())
                deux = endeux(l + 1) + endeux(l - 1);
            for (const QList<int> &d : deux)
                r.append({ligne + QStringLiteral(" en ") + texte(d), remplacer(s, k, k, d)});
            const QList<int> premier = deux.value(0, {l});
            for (const int p : premier)
                toutendeux.append({s[k].cap, signe(s[k].longueur) * p});
        } else {
            toutendeux.append(s[k]);
        }
        for (const int autre : {l - 1, l + 1}) {
            QList<QList<int>> tapees = endeux(autre);
            if (longueurs.contains(autre))
                tapees.prepend({autre});
            for (const QList<int> &t : tapees) {
                const QString nom = ligne + QStringLiteral(" en ") + texte(t);
                if (std::none_of(r.cbegin(), r.cend(), [&nom](const variante &v) { return v.nom == nom; }))
                    r.append({nom, remplacer(s, k, k, t)});
            }
        }
    }
    r.append({QStringLiteral("chaque ligne en deux"), toutendeux});
    // Runs of two lines or more with the same heading and direction.
    for (qsizetype debut = 0; debut < s.size(); ++debut) {
        int total = std::abs(s[debut].longueur);
        for (qsizetype fin = debut + 1; fin < s.size(); ++fin) {
            if (s[fin].cap % 360 != s[debut].cap % 360 || signe(s[fin].longueur) != signe(s[debut].longueur))
                break;
            total += std::abs(s[fin].longueur);
            for (const int t : {total - 1, total, total + 1})
                if (longueurs.contains(t))
                    r.append({QStringLiteral("lignes %1 a %2 en %3").arg(debut + 1).arg(fin + 1).arg(t),
                              remplacer(s, debut, fin, {t})});
        }
    }
    return r;
}

double distance(QPointF p, const QLineF &l)
{
    const QPointF u = l.p2() - l.p1();
    const double n = u.x() * u.x() + u.y() * u.y();
    double t = n > 0 ? ((p.x() - l.x1()) * u.x() + (p.y() - l.y1()) * u.y()) / n : 0;
    t = std::clamp(t, 0.0, 1.0);
    const QPointF d = p - (l.p1() + t * u);
    return std::hypot(d.x(), d.y());
}

// How far the points of the lines of `a` (taken every half unit) lie from the
// lines of `b`, at most.
double ecartmax(const QList<QLine> &a, const QList<QLine> &b)
{
    double e = 0;
    for (const QLine &l : a) {
        const QLineF lf(l);
        const int pas = std::max(1, static_cast<int>(std::ceil(lf.length() * 2)));
        for (int k = 0; k <= pas; ++k) {
            const QPointF p = lf.pointAt(static_cast<double>(k) / pas);
            double plusproche = 1e9;
            for (const QLine &m : b)
                plusproche = std::min(plusproche, distance(p, QLineF(m)));
            e = std::max(e, plusproche);
        }
    }
    return e;
}

// A copy one unit off the model: every point of its lines lies within one unit
// across and one down of the model's lines, and every point of the model's within
// as much of the copy's. Typed otherwise, a copy may go further off: lengths that add
// up unit after unit, or a short move that the board straightens where the whole
// line stays slanted (15 units at 285 degrees drawn upright). Such a copy is not
// the model's drawing, and the check has no reason to take it.
bool auneunitepres(const QList<QLine> &copie, const QList<QLine> &modele)
{
    constexpr double uneunite = 1.5; // a little over the diagonal of a unit square
    return ecartmax(copie, modele) <= uneunite && ecartmax(modele, copie) <= uneunite;
}

// The number of drawings in the shipped drawings file.
int dessinslivres(const DossierTemporaire &d)
{
    return static_cast<int>(QFileInfo(d.fichier(QStringLiteral("dessins"))).size() / tailleenregistrement);
}

void facteurs()
{
    QTest::addColumn<float>("facteur");
    QTest::newRow("1") << 1.0f;
    QTest::newRow("1,6 (1024 x 768)") << 1.6f;
    QTest::newRow("2,25 (1920 x 1080)") << 2.25f;
    QTest::newRow("3,2") << 3.2f;
}

} // namespace

class TestTableau : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void copiesAdmises_data();
    void copiesAdmises();
    void copieSansSaDerniereLigne_data();
    void copieSansSaDerniereLigne();
    void casSignales_data();
    void casSignales();

private:
    std::unique_ptr<DossierTemporaire> m_dossier;
};

void TestTableau::init()
{
    m_dossier = std::make_unique<DossierTemporaire>();
    m_dossier->copierDonnee(QStringLiteral("dessins"));
}

void TestTableau::cleanup()
{
    m_dossier.reset();
}

void TestTableau::copiesAdmises_data()
{
    facteurs();
}

void TestTableau::copiesAdmises()
{
    QFETCH(float, facteur);
    const int nombre = dessinslivres(*m_dossier);
    QCOMPARE(nombre, nombredessins);
    QStringList echecs;
    int copies = 0;
    int ecartees = 0;
    for (int n = 1; n <= nombre; ++n) {
        dessin d;
        QVERIFY(liredessin(n, d));
        const QList<QLine> modele = tracermodele(d);
        const QPoint depart(d.xdepart, d.ydepart);
        for (const variante &v : variantes(segmentstraces(d))) {
            bool refuse = false;
            const QList<QLine> copie = jouer(depart, v.mouvements, &refuse);
            if (refuse)
                continue;
            if (!auneunitepres(copie, modele)) {
                ++ecartees;
                continue;
            }
            ++copies;
            int compte = 0;
            if (!reproduit(modele, copie, facteur, &compte))
                echecs << QStringLiteral("dessin %1, %2: %3").arg(n).arg(v.nom).arg(compte);
        }
    }
    qInfo("%d copies a une unite pres, %d plus loin laissees de cote", copies, ecartees);
    QVERIFY(copies > 10 * nombre);
    QVERIFY2(echecs.isEmpty(), qPrintable(QStringLiteral("%1 copies sur %2 refusees:\n").arg(echecs.size()).arg(copies)
                                          + echecs.mid(0, 40).join(QLatin1Char('\n'))));
}

void TestTableau::copieSansSaDerniereLigne_data()
{
    facteurs();
}

// The copy without the last line of 10 units or more that no other line draws
// over (a line drawn twice is not missed when left out once).
void TestTableau::copieSansSaDerniereLigne()
{
    QFETCH(float, facteur);
    const int nombre = dessinslivres(*m_dossier);
    QStringList admises;
    for (int n = 1; n <= nombre; ++n) {
        dessin d;
        QVERIFY(liredessin(n, d));
        const QList<segment> s = segmentstraces(d);
        const QList<QLine> modele = tracermodele(d);
        QCOMPARE(modele.size(), s.size());
        qsizetype derniere = -1;
        for (qsizetype i = modele.size() - 1; i >= 0 && derniere < 0; --i)
            if (std::abs(s[i].longueur) >= 10 && !couverte(modele, i))
                derniere = i;
        QVERIFY2(derniere >= 0, qPrintable(QString::number(n)));
        QList<QLine> copie = modele;
        copie.removeAt(derniere);
        int compte = 0;
        if (reproduit(modele, copie, facteur, &compte))
            admises << QStringLiteral("dessin %1 sans sa ligne %2: %3").arg(n).arg(derniere + 1).arg(compte);
    }
    QVERIFY2(admises.isEmpty(), qPrintable(admises.join(QLatin1Char('\n'))));
}

void TestTableau::casSignales_data()
{
    QTest::addColumn<float>("facteur");
    QTest::addColumn<int>("numero");
    QTest::addColumn<QList<segment>>("mouvements");
    const QList<segment> dessin1{{0, 30}, {0, 21}};
    // Drawing 78 ends with 30 then 21 units to the left: typed as 50.
    const QList<segment> dessin78{{90, 42}, {0, 21}, {270, 21}, {360, 30}, {270, 21}, {180, 50}};
    // (checked against the shipped drawing below)
    // A side of 84 units at 135 degrees, typed as two moves of 42: the point in
    // between is rounded to (-30, 30) from the start, and the end falls one unit off
    // across and down.
    const QList<segment> cote84{{135, 42}, {135, 42}};
    for (const float f : {1.0f, 1.6f, 2.25f, 3.2f}) {
        QTest::addRow("dessin 1 en AV 30 + AV 21 a %g", double(f)) << f << 1 << dessin1;
        QTest::addRow("dessin 78 avec AV 50 a %g", double(f)) << f << 78 << dessin78;
        QTest::addRow("cote de 84 a 135 degres en 42 + 42 a %g", double(f)) << f << 0 << cote84;
    }
}

void TestTableau::casSignales()
{
    QFETCH(float, facteur);
    QFETCH(int, numero);
    QFETCH(QList<segment>, mouvements);
    dessin d;
    if (numero > 0) {
        QVERIFY(liredessin(numero, d));
        // The drawing's lines as the copy stands for them.
        const QList<segment> s = segmentstraces(d);
        QList<segment> attendu;
        if (numero == 1)
            attendu = {{0, 50}};
        else
            attendu = mouvements.mid(0, 5) + QList<segment>{{180, 30}, {180, 21}};
        QCOMPARE(s.size(), attendu.size());
        for (qsizetype k = 0; k < s.size(); ++k)
            QVERIFY(s[k].cap == attendu[k].cap && s[k].longueur == attendu[k].longueur);
    } else {
        d.xdepart = 100;
        d.ydepart = 80;
        d.segments = {{135, 84}};
    }
    const QList<QLine> modele = tracermodele(d);
    bool refuse = false;
    const QList<QLine> copie = jouer(QPoint(d.xdepart, d.ydepart), mouvements, &refuse);
    QVERIFY(!refuse);
    QVERIFY(copie != modele);
    QVERIFY(auneunitepres(copie, modele));
    int compte = 0;
    QVERIFY2(reproduit(modele, copie, facteur, &compte), qPrintable(QString::number(compte)));
}

QTEST_MAIN(TestTableau)
#include "tst_tableau.moc"
