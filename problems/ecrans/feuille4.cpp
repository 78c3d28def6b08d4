/*
 * Runs the written-problem screen: the constructor builds a page holding the problem's text panel,
 * twenty numbered circles, an estimation question, a six-line calculator tape with its keypad and
 * a final-answer box, then starts a one-shot timer whose timeout calls presenterenonce. That call
 * writes the text, possibly animated, and either asks the estimation question or opens the
 * calculator. Keys on the tape and the reply box pass through eventFilter. "=" evaluates the
 * current line, "Fin des calculs" opens the final-answer box, and "Vérifier" hands the answer to
 * m_activite.verifier, whose issue montrerIssue shows. continuer then acts on the stored return
 * code. m_lignecourante, m_genreReponse, m_dansFocus and m_presentation carry the state these
 * steps share.
 */
#include "problems/ecrans/feuille4.h"

#include "core/etatsession.h"
#include "core/horloge.h"
#include "core/messages.h"
#include "core/navigation.h"
#include "core/sequence.h"
#include "problems/evaluateur.h"
#include "problems/lecons.h"
#include "problems/miseenpage.h"
#include "shell/ecrans/accessibilite.h"
#include "shell/ecrans/attente.h"
#include "shell/ecrans/cercle.h"
#include "shell/ecrans/champfiltre.h"
#include "shell/ecrans/echelonner.h"
#include "shell/ecrans/forme.h"
#include "shell/ecrans/ecouter.h"

#include <QFontMetricsF>
#include <QFrame>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <cmath>

namespace {

// The family of every font this screen builds through policeEcran.
const QString arial = QStringLiteral("Arial");
// The red of the notice boxes, a little darker than pure red so that their yellow
// and white texts read at 4.5 to 1.
constexpr qint32 rougeavis = 0x0000E5;
// The navy of the instruction and the black of the question, laid on the colour the
// pupil chooses.
constexpr qint32 marine = 0x800000;
constexpr qint32 noir = 0x000000;

// The keypad: the key's index is its digit for "0" to "9"; 10 ",", 11 "=", 12 "+",
// 13 "-", 14 "X", 15 the division key, 16 "&Fin des calculs". Four rows of four.
constexpr int rangees[4][4] = {{7, 8, 9, 12}, {4, 5, 6, 13}, {1, 2, 3, 14}, {0, 10, 11, 15}};

// Indices 0 to 9 give their own digit and 10 to 15 a sign; any other index gives the end key's
// caption, whose "&" makes the F an Alt shortcut in Qt.
QString legendeTouche(int i)
{
    if (i <= 9)
        return QString::number(i);
    switch (i) {
    case 10: return QStringLiteral(",");
    case 11: return QStringLiteral("=");
    case 12: return QStringLiteral("+");
    case 13: return QStringLiteral("-");
    case 14: return QStringLiteral("X");
    case 15: return QString(QChar(signeDivision));
    default: return QStringLiteral("&Fin des calculs");
    }
}

// What a screen reader calls a key whose caption is a sign.
QString nomTouche(int i)
{
    // Digits and the end key get an empty name, and construireCalculatrice then leaves their
    // captions as what a screen reader says.
    switch (i) {
    case 10: return QStringLiteral("virgule");
    case 11: return QStringLiteral("égal");
    case 12: return QStringLiteral("plus");
    case 13: return QStringLiteral("moins");
    case 14: return QStringLiteral("multiplié par");
    case 15: return QStringLiteral("divisé par");
    default: return QString();
    }
}

// Multi-line texts are built with CR LF; a label shows them with its own breaks.
QString pourEcran(QString t)
{
    // Only CR LF pairs are replaced; a lone CR stays in the text.
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return t;
}

// Every label is created hidden, so each caller decides when it appears.
QLabel *etiquette(QWidget *parent, const QString &nom, const QFont &police, qint32 couleur)
{
    auto *e = new QLabel(parent);
    e->setObjectName(nom);
    e->setTextFormat(Qt::PlainText); // problem texts may hold "<"
    e->setFont(police);
    encre(e, couleur);
    e->hide();
    return e;
}

QPushButton *bouton(QWidget *parent, const QString &nom, const QString &texte, const QFont &police)
{
    auto *b = new QPushButton(texte, parent);
    b->setObjectName(nom);
    b->setFont(police);
    return b;
}

// The width of a text in design units, its widest line when it has several.
double largeurTexte(const QFont &police, const QString &texte)
{
    // Each line is measured on its own. For "ab\r\ncdef" the result is the width of "cdef",
    // converted by twips.
    const QFontMetricsF m(police);
    double l = 0;
    for (const QString &ligne : pourEcran(texte).split(QLatin1Char('\n')))
        l = std::max(l, m.horizontalAdvance(ligne));
    return twips(l);
}

// True for an empty text and for one made only of blanks, so a line of spaces counts as nothing
// typed.
bool estBlanc(const QString &t)
{
    return t.trimmed().isEmpty();
}

} // namespace

// The fonts must be set before construire, which reads m_policeTexte and m_policeRuban, and the
// timer only exists once construire has run. Its timeout calls presenterenonce after the
// constructor returns and the event loop runs again.
Feuille4::Feuille4(QWidget *parent)
    : QWidget(parent)
    , m_activite([](int n) { return notesinfo()[static_cast<size_t>(n)].textenote; })
{
    setObjectName(QStringLiteral("Feuille4"));
    etatsession &s = session();
    s.ecrancourant = ecran::problemes;
    echelonner(this);
    fond(this, s.eleve.couleurfond);
    m_policeTexte = policeEcran(arial, 12, true);
    m_policeRuban = policeEcran(arial, 12, false);
    setFont(policeEcran(arial, 10, true));
    construire();
    regleMenus();
    m_activite.ouvrir();
    m_minuterie3->start();
}

void Feuille4::construire()
{
    m_page = pagecentree(this);

    // The design area, from the top: the text panel on the left and the circles on
    // the right (to y 2450); the band of the instruction, the estimation question
    // and the blue and red boxes (2500 to 3560); the calculator's panel below.
    // The light-green panel of the problem's text.
    m_forme1_0 = Forme::encadree(m_page, QStringLiteral("Forme1_0"), 0xC0FFC0, 0x000000, 15);
    // placer takes design units: x, y, width and height.
    placer(m_forme1_0, 120, 150, 6380, 2300);

    // The twenty circles, five a row, with their numbers.
    const QFont policeCercles = policeEcran(arial, 9, true);
    for (int j = 0; j < 20; ++j) {
        // Five per row, 480 apart, rows 500 apart. For j = 7: column 2 and row 1 give x = 7560 and
        // y = 930, so the circle sits at 7477, 840, 420 square.
        const double x = (j % 5) * 480 + 6600;
        const double y = (j / 5) * 500 + 430;
        // One of the twenty circles of the lesson: blue once filled.
        auto *c = new Cercle(StyleCercle{0x800000, 0xFFFFFF, 0xFF0000, 28.0, false}, m_page);
        c->setObjectName(QStringLiteral("Forme4_%1").arg(j));
        placer(c, x - 83, y - 90, 420, 420);
        m_forme4[static_cast<size_t>(j)] = c;
        QLabel *n = etiquette(m_page, QStringLiteral("Etiquette4_%1").arg(j), policeCercles, 0xFFFFFF);
        n->setText(QString::number(j + 1));
        n->setAlignment(Qt::AlignCenter);
        // The number lets clicks through to whatever lies under it.
        n->setAttribute(Qt::WA_TransparentForMouseEvents);
        placer(n, x, y, 255, 240);
        m_etiquette4[static_cast<size_t>(j)] = n;
    }

    m_etiquette3_1 = etiquette(m_page, QStringLiteral("Etiquette3_1"), policeEcran(arial, 10, true), 0x800000);
    m_etiquette3_1->setAutoFillBackground(true);
    fond(m_etiquette3_1, 0xFFFFFF);
    // Under the circles, clear of the text panel's right border (6500).
    placer(m_etiquette3_1, 6600, 2440);

    // The blue box is shared by the information note and the final answer's frame; the red box
    // holds only the unit message.
    m_forme3_0 = Forme::encadree(m_page, QStringLiteral("Forme3_0"), 0x800000, 0xFFFFFF, 30);
    m_forme3_0->hide();
    m_forme3_1 = Forme::encadree(m_page, QStringLiteral("Forme3_1"), rougeavis, 0xFFFFFF, 30);
    m_forme3_1->hide();

    construireCalculatrice();

    // The seven lines of the text and the underlines above them.
    for (int k = 0; k < 7; ++k)
        m_etiquette1[static_cast<size_t>(k)] =
            etiquette(m_page, QStringLiteral("Etiquette1_%1").arg(k), m_policeTexte, 0x000000);
    // Twenty underline frames. afficherTexte gives them their geometry from the layout's segments
    // and hides the ones it does not use.
    for (int u = 0; u < 20; ++u) {
        auto *l = new QFrame(m_page);
        l->setObjectName(QStringLiteral("Ligne1_%1").arg(u));
        fond(l, 0x0000FF);
        l->hide();
        m_ligne1[static_cast<size_t>(u)] = l;
    }

    m_etiquette5 = etiquette(m_page, QStringLiteral("Etiquette5"), policeEcran(arial, 10, true), 0x00FFFF);
    m_etiquette5->setAutoFillBackground(true);
    fond(m_etiquette5, rougeavis);
    m_etiquette6 = etiquette(m_page, QStringLiteral("Etiquette6"), policeEcran(arial, 10, false), 0xFFFFFF);

    m_texte2 = new QLineEdit(m_page);
    m_texte2->setObjectName(QStringLiteral("Texte2"));
    m_texte2->setFont(m_policeTexte);
    m_texte2->setContextMenuPolicy(Qt::NoContextMenu);
    RegleSaisie reponse;
    // An estimation is one key, judged as it is pressed; nothing else enters then.
    reponse.convertir = [this](QChar c, const QString &, int) {
        // While an estimation is awaited, every typed character is dropped here. The key press
        // itself is judged earlier, by toucheBoiteReponse through the event filter installed
        // below.
        if (m_genreReponse != GenreReponse::finale)
            return QChar();
        return toucheReponse(c, GenreReponse::finale).value_or(QChar());
    };
    filtrer(m_texte2, reponse);
    // Lets eventFilter see the box's key presses before the box does.
    m_texte2->installEventFilter(this);
    m_texte2->hide();

    const QFont policeBoutons = policeEcran(arial, 9, true);
    m_commande2[0] = bouton(m_page, QStringLiteral("Commande2_0"), QStringLiteral("&Annuler"), policeBoutons);
    m_commande2[1] = bouton(m_page, QStringLiteral("Commande2_1"), QStringLiteral("&Vérifier"), policeBoutons);
    // "&Vérifier" stands left of "&Annuler"; both stay hidden until fincalculs.
    placer(m_commande2[1], 7380, 2980, 940, 400);
    placer(m_commande2[0], 8380, 2980, 960, 400);
    for (QPushButton *b : m_commande2) {
        // With autoDefault, Enter on a focused button clicks it.
        b->setAutoDefault(true);
        b->hide();
    }
    connect(m_commande2[0], &QPushButton::clicked, this, &Feuille4::annuler);
    connect(m_commande2[1], &QPushButton::clicked, this, &Feuille4::verifierreponse);

    m_commande3 = bouton(m_page, QStringLiteral("Commande3"), QStringLiteral("&Continuer"),
                         policeEcran(arial, 12, true));
    m_commande3->setAutoDefault(true);
    // As the default button, "&Continuer" also answers Enter when the focus is elsewhere in the
    // window.
    m_commande3->setDefault(true);
    m_commande3->resize(pixels(1600), pixels(480));
    m_commande3->hide();
    connect(m_commande3, &QPushButton::clicked, this, &Feuille4::continuer);

    m_etiquette3_0 = etiquette(m_page, QStringLiteral("Etiquette3_0"), policeEcran(arial, 12, true), marine);
    m_etiquette3_0->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // The ink is adjusted to the pupil's background colour; changercouleur does it again whenever
    // that colour changes.
    encreLisible(m_etiquette3_0, marine, session().eleve.couleurfond);

    // Sibling widgets created later are drawn on top, so the circles and their numbers are raised
    // above the labels and underlines made after them.
    for (int j = 0; j < 20; ++j) {
        m_forme4[static_cast<size_t>(j)]->raise();
        m_etiquette4[static_cast<size_t>(j)]->raise();
    }

    // Started by the constructor, by montrerIssue for return code 9 and by continuer for code 1.
    // Each timeout presents a new statement.
    m_minuterie3 = new QTimer(this);
    m_minuterie3->setObjectName(QStringLiteral("Minuterie3"));
    m_minuterie3->setSingleShot(true);
    m_minuterie3->setInterval(1);
    connect(m_minuterie3, &QTimer::timeout, this, &Feuille4::presenterenonce);

    // Must come last: the reading buttons are anchored to m_etiquette1[0], m_forme3_0 and
    // m_commande3, which must already exist.
    construireLecture();
}

void Feuille4::construireLecture()
{
    // The reader's general text comes from texteDuMoment, so it follows whatever the screen shows
    // when it is asked.
    m_ecouter = new Ecouter(this, [this] { return texteDuMoment(); });
    // The problem's button stands right of the circles, in the column the design
    // leaves free, so that it covers no line of the text at any size.
    m_ecouterTexte = m_ecouter->bouton(m_page, QStringLiteral("EcouterTexte"), [this] { return m_presentation.texte; },
                                       m_etiquette1[0]);
    placer(m_ecouterTexte, 9080, 170, Ecouter::taille, Ecouter::taille);
    m_ecouterTexte->setAccessibleDescription(QStringLiteral("Lit le problème à voix haute."));
    // The question's button stands after the reply box, on the instruction's line.
    m_ecouterQuestion = m_ecouter->bouton(m_page, QStringLiteral("EcouterQuestion"), [this] { return texteQuestion(); });
    m_ecouterQuestion->setAccessibleDescription(QStringLiteral("Lit la question à voix haute."));
    // The box's button stands left of the blue box: the information note, or the
    // final answer's title, or the unit message of the red box when it is there.
    m_ecouterBoite = m_ecouter->bouton(m_page, QStringLiteral("EcouterBoite"), [this] { return texteBoite(); },
                                       m_forme3_0, Ecouter::Place::gauche);
    m_ecouterBoite->setAccessibleDescription(QStringLiteral("Lit le message de l'encadré à voix haute."));
    m_ecouterIssue = m_ecouter->bouton(m_page, QStringLiteral("EcouterMessage"), [this] { return m_etiquette3_0->text(); },
                                       m_commande3, Ecouter::Place::droite);
    m_ecouterIssue->setAccessibleDescription(QStringLiteral("Lit le message à voix haute."));
}

QString Feuille4::texteQuestion() const
{
    // The question is read first, then the instruction, with a line break between them.
    return m_etiquette6->text() + QStringLiteral("\n") + m_etiquette3_0->text();
}

QString Feuille4::texteBoite() const
{
    // The red box goes first: while it shows, m_etiquette6 holds the unit message.
    if (!m_forme3_1->isHidden())
        return m_etiquette6->text();
    // Compares with the exact title montrerInformation sets, two spaces on each side included;
    // both places must change together.
    if (m_etiquette5->text() == QLatin1String("  Information  "))
        return m_etiquette6->text();
    return m_etiquette5->text();
}

// The checks run in order of priority, so a verdict hides every other text and an open estimation
// question hides the problem.
QString Feuille4::texteDuMoment() const
{
    // The verdict under which "&Continuer" waits, the unit message, the question
    // once it is asked; otherwise the problem.
    if (!m_commande3->isHidden())
        return m_etiquette3_0->text();
    if (!m_forme3_1->isHidden())
        return m_etiquette6->text();
    if (!m_texte2->isHidden() && m_genreReponse != GenreReponse::finale)
        return texteQuestion();
    return m_presentation.texte;
}

void Feuille4::construireCalculatrice()
{
    // A dark grey box 60 units right of and below the grey panel. Created first, it lies under the
    // panel and shows as its shadow.
    m_forme2_1 = Forme::encadree(m_page, QStringLiteral("Forme2_1"), 0x404040, 0x404040, 15);
    placer(m_forme2_1, 240, 3640, 9300, 2400);
    m_forme1_1 = Forme::encadree(m_page, QStringLiteral("Forme1_1"), 0xC0C0C0, 0x000000, 15);
    placer(m_forme1_1, 180, 3580, 9300, 2400);

    m_image1 = Forme::encadree(m_page, QStringLiteral("Image1"), 0xFFFFFF, 0x000000, 15);
    placer(m_image1, 300, 3700, 7020, 2220);
    // The tape area is watched so that a click on it, even through a disabled line, can leave the
    // final-answer box.
    m_image1->installEventFilter(this);
    m_image1->setAccessibleName(QStringLiteral("Ruban de la calculatrice"));
    const QFont policeResultats = policeEcran(arial, 12, true);
    for (int i = 0; i < 6; ++i) {
        auto *l = new QLineEdit(m_image1);
        l->setObjectName(QStringLiteral("Texte1_%1").arg(i));
        l->setFont(m_policeRuban);
        l->setContextMenuPolicy(Qt::NoContextMenu);
        RegleSaisie ruban;
        // Typed characters are mapped by toucheCalculatrice. accepte refuses any content wider
        // than largeurMaxRuban, whereas the keypad in toucheClavier refuses one step earlier.
        ruban.convertir = [](QChar c, const QString &, int) { return toucheCalculatrice(c); };
        ruban.accepte = [this](const QString &t) { return largeurRuban(t) <= largeurMaxRuban; };
        filtrer(l, ruban);
        placer(l, 60, 60 + 360 * i, 4095, 330);
        // The line is as wide as the text it takes: 4150 twips of text plus its
        // frame, its inner margins and the caret, so that a full line still shows
        // its first digit. The result label starts just after it, its right edge
        // where the design puts it.
        l->resize(largeurLigneRuban(l), l->height());
        l->installEventFilter(this);
        l->setAccessibleName(QStringLiteral("Calculatrice, ligne %1").arg(i + 1));
        m_texte1[static_cast<size_t>(i)] = l;
        QLabel *r = etiquette(m_image1, QStringLiteral("Etiquette2_%1").arg(i), policeResultats, 0xFF0000);
        r->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        placer(r, 4215, 60 + 360 * i, 2745, 330);
        // The result label starts at least 60 pixels after the widened line, but its right edge
        // stays where the design placed it, so only its width shrinks.
        const int gauche = std::max(r->x(), l->x() + l->width() + pixels(60));
        r->setGeometry(gauche, r->y(), r->x() + r->width() - gauche, r->height());
        m_etiquette2[static_cast<size_t>(i)] = r;
    }

    const QFont policeTouches = policeEcran(arial, 12, true);
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c) {
            // rangees gives the key for each grid cell. Key 15, at row 3 and column 3, lands at
            // 8880, 5020.
            const int i = rangees[r][c];
            QPushButton *b = bouton(m_page, QStringLiteral("Commande1_%1").arg(i), legendeTouche(i), policeTouches);
            placer(b, 7560 + c * 440, 3700 + r * 440, 400, 400);
            if (!nomTouche(i).isEmpty())
                b->setAccessibleName(nomTouche(i));
            m_commande1[static_cast<size_t>(i)] = b;
        }
    }
    // The end key spans the grid's width on a fifth row: 3700 + 4 × 440 = 5460.
    m_commande1[16] = bouton(m_page, QStringLiteral("Commande1_16"), legendeTouche(16), policeEcran(arial, 10, true));
    placer(m_commande1[16], 7560, 5460, 1720, 400);
    for (int i = 0; i < 17; ++i) {
        QPushButton *b = m_commande1[static_cast<size_t>(i)];
        // The keys leave the focus on the tape, with its caret where it was.
        b->setFocusPolicy(Qt::NoFocus);
        // i is captured by value, so each button calls touche with its own index.
        connect(b, &QPushButton::clicked, this, [this, i] { touche(i); });
    }
    // "Fin des calculs" is reached with Tab from the tape, so the keyboard alone can
    // end the calculations; a click on it still leaves the focus where it was.
    m_commande1[16]->setFocusPolicy(Qt::TabFocus);
    // Tab from the last tape line lands on "Fin des calculs".
    setTabOrder(m_texte1[5], m_commande1[16]);
    // The calculator stays hidden until ouvrircalculatrice shows it.
    montrerCalculatrice(false);
}

void Feuille4::regleMenus()
{
    declarermenusactivite();
}

// The second argument is not used. The question's black ink is re-adjusted only while the
// estimation question shows; otherwise m_etiquette6 carries white text on a coloured box.
void Feuille4::changercouleur(qint32 bgr, int)
{
    fond(this, bgr);
    encreLisible(m_etiquette3_0, marine, bgr);
    if (m_genreReponse != GenreReponse::finale && !m_texte2->isHidden())
        encreLisible(m_etiquette6, noir, bgr);
}

void Feuille4::mousePressEvent(QMouseEvent *e)
{
    // Any press on the screen itself closes the summary before the usual handling.
    fermerbilan();
    QWidget::mousePressEvent(e);
}

bool Feuille4::attendre(double secondes)
{
    // Callers take false as a sign to stop at once and touch no widget afterwards.
    return attendreecran(this, secondes);
}

// ---- The problem --------------------------------------------------------------

void Feuille4::presenterenonce()
{
    // Every new statement starts the tape on its first line.
    m_lignecourante = 0;
    m_presentation = m_activite.presenter();
    const Presentation &p = m_presentation;
    // False means the screen went away or the wait stopped during an animated writing, so nothing
    // else may be done.
    if (!afficherTexte(p.texte, p.anime, p.guide))
        return;
    QString information;
    // The information note appears only in guided mode.
    if (p.guide && p.information) {
        montrerInformation(*p.information);
        information = QStringLiteral("Information : ") + *p.information;
    }
    montrerValeur(m_activite.valeur());
    remplirCercles(session().eleve.cerclesremplis);
    // A question step asks the estimation first; otherwise the calculator opens straight away,
    // with its tape cleared.
    if (p.etape == Etape::question) {
        poserQuestion();
        annoncer(m_texte2, texteEcrit() + QLatin1Char(' ') + information + QLatin1Char(' ') + m_etiquette6->text()
                               + QLatin1Char(' ') + m_etiquette3_0->text());
    } else {
        ouvrircalculatrice(true);
        m_etiquette3_0->show();
        annoncer(m_texte1[0], texteEcrit() + QLatin1Char(' ') + information + QLatin1Char(' ')
                                  + m_etiquette3_0->text());
    }
}

QString Feuille4::texteEcrit() const
{
    QStringList lignes;
    // Only visible, non-blank lines count, trimmed and joined by single spaces: what the pupil
    // sees at that moment.
    for (const QLabel *e : m_etiquette1)
        if (!e->isHidden() && !e->text().trimmed().isEmpty())
            lignes << e->text().trimmed();
    return lignes.join(QLatin1Char(' '));
}

bool Feuille4::afficherTexte(const QString &texte, bool anime, bool guide)
{
    // The underline thickness in pixels, never below 1. A factor of 1.25 gives 2.5, which lround
    // takes to 3; a factor of 0.3 gives 0.6, which becomes 1.
    const double epaisseur = std::max(1, static_cast<int>(std::lround(2 * session().facteurecran)));
    const auto placerTexte = [this, epaisseur](const Disposition &d) {
        for (int k = 0; k < 7; ++k) {
            QLabel *e = m_etiquette1[static_cast<size_t>(k)];
            e->setText(d.lignes[static_cast<size_t>(k)]);
            placer(e, 320, d.yLigne(k), 6240, 300);
            e->setVisible(k <= d.L);
        }
        for (int u = 0; u < 20; ++u) {
            const Segment &s = d.segments[static_cast<size_t>(u)];
            QFrame *l = m_ligne1[static_cast<size_t>(u)];
            if (!s.visible) {
                l->hide();
                continue;
            }
            // Ordering the ends gives a segment drawn from right to left a positive width; the
            // width is kept at one pixel or more.
            const int x1 = pixels(std::min(s.x1, s.x2));
            const int x2 = pixels(std::max(s.x1, s.x2));
            l->setGeometry(x1, pixels(s.y), std::max(1, x2 - x1), static_cast<int>(epaisseur));
            l->show();
            l->raise();
        }
    };

    // The previous statement's lines and underlines are hidden and cleared before anything new is
    // laid out.
    cacherTexte();
    for (QLabel *e : m_etiquette1)
        e->clear();
    // While the text is written no box may take keys: the focus goes to the screen
    // itself, which has no use for them.
    if (anime)
        setFocus(Qt::OtherFocusReason);
    const QFont police = m_policeTexte;
    const MesureLargeur largeur = [police](const QString &t) {
        return twips(QFontMetricsF(police).horizontalAdvance(t));
    };
    // The QPointer becomes null if the screen is deleted during a wait. vivant records the wait's
    // result; once it is false, later pauses do nothing and the function returns false without
    // touching any widget.
    QPointer<Feuille4> garde(this);
    bool vivant = true;
    const PauseLecture pause = [&](const Disposition &d, double secondes) {
        if (!vivant || !garde) {
            vivant = false;
            return;
        }
        placerTexte(d);
        vivant = attendre(secondes);
    };
    // An unanimated text gets no pause callback, and only the final layout is drawn.
    const Disposition d = affichertexte(texte, anime, guide, largeur, anime ? pause : PauseLecture{});
    if (!vivant || !garde)
        return false;
    placerTexte(d);
    return true;
}

void Feuille4::cacherTexte()
{
    for (QLabel *e : m_etiquette1)
        e->hide();
    for (QFrame *l : m_ligne1)
        l->hide();
}

void Feuille4::montrerValeur(int valeur)
{
    const QString t = ActiviteEcrite::texteValeur(valeur);
    m_etiquette3_1->setText(t);
    // The white box holds the text with its blank at each end: a label leaves the
    // trailing blank out of its own size.
    m_etiquette3_1->adjustSize();
    // The width is the larger of the label's own size and the full advance of the text plus both
    // margins, because the advance counts the trailing blank.
    m_etiquette3_1->resize(std::max(m_etiquette3_1->width(),
                                    static_cast<int>(std::ceil(QFontMetricsF(m_etiquette3_1->font()).horizontalAdvance(t)))
                                        + 2 * m_etiquette3_1->margin()),
                           m_etiquette3_1->height());
    // An empty value hides the white box.
    m_etiquette3_1->setVisible(!t.isEmpty());
}

void Feuille4::remplirCercles(int nombre)
{
    // Out-of-range counts are clamped: 25 fills all twenty circles and -3 fills none. A number
    // shows only on a filled circle.
    const int n = std::clamp(nombre, 0, 20);
    for (int j = 0; j < 20; ++j) {
        m_forme4[static_cast<size_t>(j)]->setRempli(j < n);
        m_etiquette4[static_cast<size_t>(j)]->setVisible(j < n);
    }
    decrireCercles(QList<Cercle *>(m_forme4.begin(), m_forme4.end()), n);
}

void Feuille4::montrerInformation(const QString &texte)
{
    // A long note is folded to stay on the screen, and the box rises so as to stay
    // above the calculator's tape.
    const double largeurMax = 9500 - 4200 - 100;
    m_etiquette6->setFont(policeEcran(arial, 10, false));
    encre(m_etiquette6, 0xFFFFFF);
    m_etiquette6->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_etiquette6->setText(pourEcran(texte));
    const double naturelle = largeurTexte(m_etiquette6->font(), texte);
    double largeur = naturelle;
    if (naturelle > largeurMax) {
        m_etiquette6->setWordWrap(true);
        largeur = largeurMax;
    } else {
        m_etiquette6->setWordWrap(false);
    }
    m_etiquette6->setFixedWidth(pixels(largeur) + 2);
    // Without word wrap, QLabel gives no height for a width (a value of zero or less), so the size
    // hint is used instead.
    const double hauteur = twips(m_etiquette6->heightForWidth(m_etiquette6->width()) > 0
                                     ? m_etiquette6->heightForWidth(m_etiquette6->width())
                                     : m_etiquette6->sizeHint().height());
    m_etiquette6->setFixedHeight(pixels(hauteur) + 1);
    // 165 units above the text and 135 below it.
    const double hauteurBoite = 165 + hauteur + 135;
    // The box's bottom stays at 3560 while its top stays between 2500 and 2760. A 300-unit text
    // gives a box of 600 and 3560 - 600 = 2960, held to 2760; a 1000-unit text gives 2260, raised
    // to 2500.
    const double haut = std::max(2500.0, std::min(2760.0, 3560.0 - hauteurBoite));
    // The box is never narrower than 1600, whatever the note's width.
    const double largeurBoite = std::max(1600.0, largeur + 200);
    placer(m_forme3_0, 4100, haut, largeurBoite, hauteurBoite);
    placer(m_etiquette6, 4200, haut + 165);
    m_etiquette5->setText(QStringLiteral("  Information  "));
    m_etiquette5->adjustSize();
    const double largeurTitre = twips(m_etiquette5->width());
    // The title is centred on the box and sits across its top edge, half above and half below.
    placer(m_etiquette5, 4100 + (largeurBoite - largeurTitre) / 2, haut - twips(m_etiquette5->height()) / 2);
    m_forme3_0->show();
    m_etiquette6->show();
    m_etiquette5->show();
    m_etiquette6->raise();
    m_etiquette5->raise();
}

// ---- The estimation question and the reply box -----------------------------------

void Feuille4::poserQuestion()
{
    const QuestionEstimation q = m_activite.question();
    // Decides how the reply box treats keys, in toucheBoiteReponse and in the box's filter.
    m_genreReponse = q.genre;
    m_etiquette6->setFont(policeEcran(arial, 12, false));
    encreLisible(m_etiquette6, noir, session().eleve.couleurfond);
    m_etiquette6->setWordWrap(false);
    m_etiquette6->setText(pourEcran(q.question));
    // Clears the fixed size montrerInformation may have set, which would otherwise hold the
    // question to the note's dimensions.
    m_etiquette6->setMinimumSize(0, 0);
    m_etiquette6->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    double x = 0;
    double y = 0;
    // A choice question is centred across 100 to 9500 at y 3000, and its instruction and reply go
    // at 2600, 5000. Any other question sits at 2900, 3500, with its instruction at 3500, 4500.
    if (q.choix) {
        m_etiquette6->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        m_etiquette6->adjustSize();
        placer(m_etiquette6, 100, 3000, 9400, twips(m_etiquette6->height()));
        x = 2600;
        y = 5000;
    } else {
        m_etiquette6->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        m_etiquette6->adjustSize();
        placer(m_etiquette6, 2900, 3500);
        x = 3500;
        y = 4500;
    }
    m_etiquette6->show();
    m_etiquette6->raise();
    montrerInstruction(q.instruction, x, y);
    m_etiquette3_0->show();
    // The reply box, 300 wide and one character long, starts right after the instruction, at x
    // plus the instruction's width in design units.
    placerReponse(x + twips(m_etiquette3_0->width()), y, 300, 1);
    // The listen button sits 100 units right of the reply box, centred on it vertically.
    m_ecouterQuestion->move(m_texte2->geometry().right() + 1 + pixels(100),
                            m_texte2->y() + (m_texte2->height() - m_ecouterQuestion->height()) / 2);
    m_ecouter->montrer(m_ecouterQuestion, true);
    m_texte2->setAccessibleName(QStringLiteral("Ton estimation"));
}

void Feuille4::placerReponse(double x, double y, double largeur, int longueur)
{
    placer(m_texte2, x, y - 30, largeur, 360);
    m_texte2->clear();
    // The length is 1 for an estimation and 28 for the final answer.
    limiterChamp(m_texte2, longueur);
    m_texte2->setEnabled(true);
    m_texte2->show();
    m_texte2->raise();
    m_texte2->setFocus();
}

bool Feuille4::toucheBoiteReponse(QKeyEvent *k)
{
    // Enter is always consumed. It verifies only a final answer; during an estimation it does
    // nothing.
    if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
        if (m_genreReponse == GenreReponse::finale)
            verifierreponse();
        return true;
    }
    if (m_genreReponse == GenreReponse::finale)
        return false; // the box's filter takes what the key types
    const QString t = k->text();
    // Keys with no single character, such as arrows or Tab, and characters saisie::interdit flags
    // go on to the box.
    if (t.size() != 1 || saisie::interdit(t[0]))
        return false;
    // A key that maps to no reply is swallowed without any verdict.
    if (const std::optional<QChar> c = toucheReponse(t[0], m_genreReponse))
        jugerEstimation(*c);
    return true;
}

void Feuille4::jugerEstimation(QChar touche)
{
    // The question, its button and the reply box go before the verdict shows, so no second key can
    // be judged.
    m_ecouter->montrer(m_ecouterQuestion, false);
    m_texte2->hide();
    m_texte2->setEnabled(false);
    m_etiquette6->clear();
    m_etiquette6->hide();
    m_etiquette3_0->clear();
    QString avis;
    if (m_activite.repondreEstimation(touche)) {
        avis = QStringLiteral("Ton estimation est bonne.");
        montrerInstruction(avis, 3200, 3500);
        annoncer(m_etiquette3_0, avis);
        // A right estimation shows its verdict for three seconds; a stopped wait ends everything
        // here.
        if (!attendre(3.0))
            return;
    } else {
        cacherTexte();
        // A wrong estimation writes the problem again, animated and unguided, under this
        // instruction.
        avis = QStringLiteral("R E L I S    L E    P R O B L È M E.");
        montrerInstruction(avis, 2900, 4000);
        annoncer(m_etiquette3_0, avis);
        montrerValeur(m_activite.valeur());
        if (!afficherTexte(m_presentation.texte, true, false))
            return;
        // The announcement goes on with the text just written again.
        avis += QLatin1Char(' ') + texteEcrit();
    }
    // ouvrircalculatrice hides the instruction label and puts "Résous le problème." in it, so the
    // label must be shown again afterwards.
    ouvrircalculatrice(true);
    m_etiquette3_0->show();
    annoncer(m_texte1[0], avis + QLatin1Char(' ') + m_etiquette3_0->text());
}

// ---- The calculator ---------------------------------------------------------------

void Feuille4::montrerInstruction(const QString &texte, double x, double y)
{
    m_etiquette3_0->setText(pourEcran(texte));
    nommerPourOreille(m_etiquette3_0, m_etiquette3_0->text());
    m_etiquette3_0->adjustSize();
    placer(m_etiquette3_0, x, y);
    m_etiquette3_0->show();
    m_etiquette3_0->raise();
}

void Feuille4::montrerCalculatrice(bool visible)
{
    // The tape lines are children of m_image1 and follow its visibility; all seventeen keys follow
    // too.
    for (QWidget *w : {static_cast<QWidget *>(m_forme2_1), static_cast<QWidget *>(m_forme1_1),
                       static_cast<QWidget *>(m_image1)})
        w->setVisible(visible);
    for (QPushButton *b : m_commande1)
        b->setVisible(visible);
}

void Feuille4::ouvrircalculatrice(bool vider)
{
    m_etiquette3_0->hide();
    m_texte2->hide();
    m_commande2[0]->hide();
    m_commande2[1]->hide();
    for (QPushButton *b : m_commande1)
        b->setEnabled(true);
    montrerCalculatrice(true);
    for (int i = 0; i < 6; ++i) {
        QLineEdit *l = m_texte1[static_cast<size_t>(i)];
        if (vider) {
            l->clear();
            m_etiquette2[static_cast<size_t>(i)]->clear();
            l->hide();
        } else if (!l->text().isEmpty()) {
            l->setEnabled(true);
            l->show();
        }
        m_etiquette2[static_cast<size_t>(i)]->show();
    }
    m_texte1[0]->setEnabled(true);
    m_texte1[0]->show();
    // Coming back after "&Vérifier" disabled the tape, the line the keypad works on
    // must take input again even while it is still empty.
    QLineEdit *courante = m_texte1[static_cast<size_t>(m_lignecourante)];
    courante->setEnabled(true);
    courante->show();
    m_etiquette3_0->setText(QStringLiteral("Résous le problème."));
    nommerPourOreille(m_etiquette3_0, m_etiquette3_0->text());
    m_etiquette3_0->adjustSize();
    placer(m_etiquette3_0, 480, 3120);
    m_etiquette3_0->raise();
    // The FocusIn this sends goes through eventFilter to focusRuban(0).
    m_texte1[0]->setFocus();
}

bool Feuille4::evaluerLigne(int ligne)
{
    const Evaluation e = evaluer(m_texte1[static_cast<size_t>(ligne)]->text(), ModeEvaluation::calcul,
                                 session().leconcourante);
    // A refused line keeps whatever result it showed before.
    if (!e.accepte)
        return false;
    m_etiquette2[static_cast<size_t>(ligne)]->setText(QStringLiteral("= ") + e.texte);
    return true;
}

// The failing line's text follows the message after the session's line break.
void Feuille4::refus()
{
    QLineEdit *l = m_texte1[static_cast<size_t>(m_lignecourante)];
    // The box takes the focus and gives it back: that is no move of the pupil's.
    const bool avant = m_dansFocus;
    m_dansFocus = true;
    message(QStringLiteral("La calculatrice refuse d'effectuer l'opération") + session().sautligne + l->text());
    l->setFocus();
    m_dansFocus = avant;
}

int Feuille4::largeurLigneRuban(const QLineEdit *ligne) const
{
    // QLineEdit lays its text between the style's frame and a margin of 2 pixels on
    // each side, and keeps one pixel for the caret.
    const int cadre = ligne->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, ligne);
    const QMargins marges = ligne->textMargins();
    // The limit in design units times the screen factor, over 15, gives pixels: a limit of 3000 at
    // a factor of 1.5 gives 300.
    const int texte = static_cast<int>(std::ceil(largeurMaxRuban * session().facteurecran / 15.0));
    return std::max(ligne->width(), texte + 1 + 2 * cadre + 2 * 2 + marges.left() + marges.right() + 1);
}

double Feuille4::largeurRuban(const QString &texte) const
{
    // The same measure accepte uses, in design units and in the tape's font.
    return twips(QFontMetricsF(m_policeRuban).horizontalAdvance(texte));
}

void Feuille4::toucheClavier(QLineEdit *ligne, const QString &texte)
{
    // The keypad stops one step before the typed keys: a key's text must leave the
    // line short of the limit.
    QString nouveau = ligne->text();
    if (ligne->hasSelectedText())
        nouveau.replace(ligne->selectionStart(), ligne->selectedText().size(), texte);
    else
        nouveau.insert(ligne->cursorPosition(), texte);
    if (largeurRuban(nouveau) < largeurMaxRuban)
        ligne->insert(texte);
}

void Feuille4::touche(int indice)
{
    // "=" and the end key act; every other key types.
    if (indice == 11) {
        egal();
        return;
    }
    if (indice == 16) {
        fincalculs();
        return;
    }
    QString t = legendeTouche(indice);
    // The caption "X" is typed as a lowercase "x".
    if (t == QLatin1String("X"))
        t = QStringLiteral("x");
    // The four operators, keys 12 to 15, get a blank on each side; digits and the comma go in
    // bare.
    if (indice >= 12)
        t = QLatin1Char(' ') + t + QLatin1Char(' ');
    QLineEdit *l = m_texte1[static_cast<size_t>(m_lignecourante)];
    toucheClavier(l, t);
    l->setFocus();
}

void Feuille4::egal()
{
    QLineEdit *l = m_texte1[static_cast<size_t>(m_lignecourante)];
    // On a blank line, "=" only gives the focus back.
    if (estBlanc(l->text())) {
        l->setFocus();
        return;
    }
    if (!evaluerLigne(m_lignecourante)) {
        refus();
        return;
    }
    if (m_lignecourante == 5) {
        for (size_t i = 0; i < 5; ++i) {
            m_texte1[i]->setText(m_texte1[i + 1]->text());
            m_etiquette2[i]->setText(m_etiquette2[i + 1]->text());
        }
        m_texte1[5]->clear();
        m_etiquette2[5]->clear();
        m_lignecourante = 4;
    }
    ++m_lignecourante;
    QLineEdit *suivante = m_texte1[static_cast<size_t>(m_lignecourante)];
    suivante->setEnabled(true);
    suivante->show();
    suivante->setFocus();
}

void Feuille4::fincalculs()
{
    // A line refused here stays refused without any message.
    if (!estBlanc(m_texte1[static_cast<size_t>(m_lignecourante)]->text()))
        evaluerLigne(m_lignecourante); // a refusal is not announced here
    for (QPushButton *b : m_commande1)
        b->setEnabled(false);
    // Blue box at 3620, 2760, 5800 by 740, with its title across the top edge; the reply box goes
    // at 3740, 3030 and takes up to 28 characters.
    placer(m_forme3_0, 3620, 2760, 5800, 740);
    m_forme3_0->show();
    m_etiquette5->setText(QStringLiteral(" Écris la réponse finale. "));
    m_etiquette5->adjustSize();
    placer(m_etiquette5, 3800, 2760 - twips(m_etiquette5->height()) / 2);
    m_etiquette5->show();
    m_etiquette5->raise();
    m_etiquette6->clear();
    m_etiquette6->hide();
    m_forme3_1->hide();
    m_genreReponse = GenreReponse::finale;
    placerReponse(3740, 3030, 3535, 28);
    m_texte2->setAccessibleName(QStringLiteral("Réponse finale"));
    annoncer(m_texte2, m_etiquette5->text());
    m_commande2[1]->show();
    // Enter in the reply box is already handled by toucheBoiteReponse; as the default button,
    // "&Vérifier" also takes Enter when the focus is elsewhere.
    m_commande2[1]->setDefault(true);
    m_commande2[0]->show();
    m_commande2[1]->raise();
    m_commande2[0]->raise();
}

bool Feuille4::toucheRuban(int ligne, QKeyEvent *k)
{
    // Return, Enter and Down all act like "=" on the current line, whichever line holds the focus.
    switch (k->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Down:
        egal();
        return true;
    case Qt::Key_Up:
        if (ligne > 0) {
            m_lignecourante = ligne;
            if (!estBlanc(m_texte1[static_cast<size_t>(ligne)]->text()) && !evaluerLigne(ligne)) {
                refus();
                return true;
            }
            m_lignecourante = ligne - 1;
            m_texte1[static_cast<size_t>(m_lignecourante)]->setFocus();
        }
        return true;
    default:
        break;
    }
    // A typed "=" evaluates instead of entering the line.
    if (k->text() == QLatin1String("=")) {
        egal();
        return true;
    }
    return false; // the line's filter takes what the key types
}

void Feuille4::focusRuban(int ligne)
{
    // Guards against re-entry while a refusal message moves the focus.
    if (m_dansFocus)
        return;
    m_dansFocus = true;
    // The keys hidden means the calculator is hidden, so it is shown again.
    if (m_commande1[0]->isHidden())
        montrerCalculatrice(true);
    // Leaving a non-blank line for another one evaluates it, and a refusal shows the message.
    if (ligne != m_lignecourante && !estBlanc(m_texte1[static_cast<size_t>(m_lignecourante)]->text())
        && !evaluerLigne(m_lignecourante))
        refus();
    m_dansFocus = false;
}

bool Feuille4::eventFilter(QObject *objet, QEvent *evenement)
{
    const QEvent::Type type = evenement->type();
    // A box that is hidden or inactive takes no key and no text, whatever holds the
    // focus.
    if (type == QEvent::KeyPress || type == QEvent::InputMethod || type == QEvent::Drop) {
        // m_image1 is left out, so clicks and other events on the tape area still reach it.
        if (auto *w = qobject_cast<QWidget *>(objet); w && w != m_image1 && (!w->isVisible() || !w->isEnabled()))
            return true;
    }
    if (objet == m_texte2 && type == QEvent::KeyPress)
        return toucheBoiteReponse(static_cast<QKeyEvent *>(evenement));
    for (int i = 0; i < 6; ++i) {
        if (objet != m_texte1[static_cast<size_t>(i)])
            continue;
        if (type == QEvent::KeyPress)
            return toucheRuban(i, static_cast<QKeyEvent *>(evenement));
        if (type == QEvent::FocusIn) {
            const auto raison = static_cast<QFocusEvent *>(evenement)->reason();
            // Coming back to the window, or out of a menu, is no move on the tape.
            if (raison != Qt::ActiveWindowFocusReason && raison != Qt::PopupFocusReason)
                focusRuban(i);
        }
        // A click on a line while the reply box is open leaves the final answer and goes back to
        // the tape, and the click still reaches the line.
        if (type == QEvent::MouseButtonPress && !m_texte2->isHidden())
            retourCalcul();
        return QWidget::eventFilter(objet, evenement);
    }
    // A disabled line lets the click through to the tape.
    if (objet == m_image1 && type == QEvent::MouseButtonPress && !m_texte2->isHidden())
        retourCalcul();
    return QWidget::eventFilter(objet, evenement);
}

void Feuille4::retourCalcul()
{
    // Leaving the final answer by a click does the same as "&Annuler".
    annuler();
}

// ---- The final answer and its outcome -------------------------------------------

void Feuille4::annuler()
{
    // The tape keeps its lines; only the boxes of the final answer go.
    ouvrircalculatrice(false);
    m_etiquette3_0->show();
    m_forme3_0->hide();
    m_etiquette5->hide();
    m_etiquette6->hide();
    // The unit message goes too: the instruction takes its place.
    m_forme3_1->hide();
}

void Feuille4::verifierreponse()
{
    // An empty or blank answer cancels instead of being judged.
    if (estBlanc(m_texte2->text())) {
        annuler();
        return;
    }
    // The tape is frozen while the answer is judged; ouvrircalculatrice enables it again.
    for (QLineEdit *l : m_texte1)
        l->setEnabled(false);
    const Issue issue = m_activite.verifier(m_texte2->text());
    if (issue.verdict == Verdict::uniteRefusee) {
        const QFont mesure = policeEcran(arial, 10, true);
        // messageUnite receives a width measure, in design units, for the bold 10-point font.
        const QString texte = messageUnite(issue.jugement.uniteAttendue, [&mesure](const QString &t) {
            return twips(QFontMetricsF(mesure).horizontalAdvance(t));
        });
        m_etiquette6->setFont(policeEcran(arial, 10, false));
        encre(m_etiquette6, 0xFFFFFF);
        m_etiquette6->setWordWrap(false);
        m_etiquette6->setMinimumSize(0, 0);
        m_etiquette6->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        m_etiquette6->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        m_etiquette6->setText(pourEcran(texte));
        m_etiquette6->adjustSize();
        placer(m_etiquette6, 300, 2925);
        // The red box starts 100 left of the text and is 200 wider than it. Its height leaves 165
        // above the text, from 2760 to 2925, and 120 below.
        placer(m_forme3_1, 200, 2760, largeurTexte(m_etiquette6->font(), texte) + 200,
               twips(m_etiquette6->height()) + 285);
        m_forme3_1->show();
        m_etiquette6->show();
        m_etiquette6->raise();
        m_etiquette3_0->clear();
        // The reply box stays open for a corrected unit, but "&Annuler" goes.
        m_commande2[0]->hide();
        annoncer(m_texte2, texte);
        m_texte2->setFocus();
        return;
    }
    montrerIssue(issue);
}

void Feuille4::montrerIssue(const Issue &issue)
{
    m_etiquette3_1->hide();
    // Every box, button and the reply box are hidden before the verdict.
    for (QWidget *w : {static_cast<QWidget *>(m_forme3_0), static_cast<QWidget *>(m_forme3_1),
                       static_cast<QWidget *>(m_etiquette5), static_cast<QWidget *>(m_etiquette6),
                       static_cast<QWidget *>(m_commande2[0]), static_cast<QWidget *>(m_commande2[1]),
                       static_cast<QWidget *>(m_texte2)})
        w->hide();
    m_texte2->setEnabled(false);
    montrerCalculatrice(false);
    m_etiquette3_0->clear();
    // The problem's text stays on screen only for return codes 2 and 9.
    if (issue.coderetour != 2 && issue.coderetour != 9)
        cacherTexte();
    if (issue.verdict == Verdict::juste)
        remplirCercles(issue.finLecon ? 20 : session().eleve.cerclesremplis);

    m_etiquette3_0->setText(pourEcran(issue.message));
    nommerPourOreille(m_etiquette3_0, m_etiquette3_0->text());
    m_etiquette3_0->adjustSize();
    // The verdict is centred in the 9600 by 7000 design area, and "&Continuer" goes 500 units
    // below it.
    const int x = (pixels(9600) - m_etiquette3_0->width()) / 2;
    const int y = (pixels(7000) - m_etiquette3_0->height()) / 2;
    m_etiquette3_0->move(x, y);
    m_etiquette3_0->show();
    m_etiquette3_0->raise();
    m_commande3->move((pixels(9600) - m_commande3->width()) / 2, y + m_etiquette3_0->height() + pixels(500));
    // continuer reads the code kept here.
    m_suite = issue.coderetour;
    QString verdict = issue.message;
    if (issue.verdict == Verdict::juste)
        verdict += QLatin1Char(' ') + m_forme4[0]->accessibleName() + QLatin1Char('.');
    annoncer(issue.coderetour == 9 ? static_cast<QWidget *>(m_etiquette3_0) : m_commande3, verdict);
    // Code 9 shows no button: the timer starts the next statement at once.
    if (issue.coderetour == 9) {
        m_minuterie3->start();
    } else {
        m_commande3->show();
        m_commande3->raise();
        m_commande3->setFocus();
    }
}

void Feuille4::continuer()
{
    m_commande3->hide();
    // 1 starts a new statement, 2 reopens the calculator with its lines kept, 3 moves the sequence
    // on, and any other code only hides the button.
    switch (m_suite) {
    case 1:
        m_minuterie3->start();
        break;
    case 2:
        ouvrircalculatrice(false);
        m_etiquette3_0->show();
        break;
    case 3:
        sequence().suivante();
        break;
    default:
        break;
    }
}
