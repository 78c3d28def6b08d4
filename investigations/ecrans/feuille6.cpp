/*
 * Builds and drives the investigations screen: the clue panel with up to six sentences and their
 * object bullets, up to four child cards each with a number box, the worth line, the message box
 * with the Vérifier and Continuer buttons, the ten-circle score bar and the read-aloud buttons.
 * Every decision comes from m_activite. The single-shot timer Minuterie1 calls preparer, which
 * hides everything and asks for a Situation, then shows it, shows the appraisal or hands over to
 * the sequencer. Vérifier passes the boxes' texts to the activity and shows its verdict. Continuer
 * then returns to the boxes, restarts the timer or ends. Widgets are placed in design units on a
 * centred page.
 */
#include "investigations/ecrans/feuille6.h"

#include "core/dossier.h"
#include "core/etatsession.h"
#include "core/navigation.h"
#include "core/sequence.h"
#include "investigations/ecrans/dessinsobjets.h"
#include "investigations/ecrans/peintremetafichier.h"
#include "investigations/situation.h"
#include "shell/ecrans/accessibilite.h"
#include "shell/ecrans/cercle.h"
#include "shell/ecrans/champfiltre.h"
#include "shell/ecrans/echelonner.h"
#include "shell/ecrans/forme.h"
#include "shell/ecrans/ecouter.h"

#include <QFontMetricsF>
#include <QFrame>
#include <QKeyEvent>
#include <QCursor>
#include <QLabel>
#include <QToolButton>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTimer>

#include <algorithm>

namespace {

const QString arial = QStringLiteral("Arial");
constexpr qint32 marine = 0x800000;
// The red of a clue to correct: a little darker than pure red, so that it reads at
// 4.5 to 1 on the pale yellow panel.
constexpr qint32 rouge = 0x0000EC;

// The geometry of a card beyond what the text fixes: the card runs from 5450 to
// 9450, the picture on its left, the lines of text from 6620.
constexpr double gauchecarte = 5450;
constexpr double largeurcarte = 4000;
constexpr double hauteurcarte = 1380;
constexpr double gaucheimage = 5540;
constexpr double largeurimage = 960;
constexpr double hauteurimage = 1152;
constexpr double gauchelignes = 6620;
constexpr double hauteurligne = 300;

// The left of the clue sentences and of their bullets in the panel.
constexpr double gaucheindice = 760;
constexpr double largeurindice = 4440;
constexpr double gauchepuce = 300;
constexpr double taillepuce = 360;
// The reading buttons of the panel's title row stay above the first clue.
constexpr double cotetitre = 280;

// Texts from the activity may break lines with CR LF. Reducing these to LF gives the label plain
// line breaks, and lets largeurTexte split lines without a CR left at their end.
QString pourEcran(QString t)
{
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return t;
}

QLabel *etiquette(QWidget *parent, const QString &nom, const QFont &police, qint32 couleur)
{
    // Plain text, so a name or clue containing markup characters is shown as written. Each label
    // starts hidden and is shown only by the step that fills it.
    auto *e = new QLabel(parent);
    e->setObjectName(nom);
    e->setTextFormat(Qt::PlainText);
    e->setFont(police);
    encre(e, couleur);
    e->hide();
    return e;
}

QFrame *forme(QWidget *parent, const QString &nom, qint32 couleur, qint32 bord, double epaisseur)
{
    QFrame *f = Forme::encadree(parent, nom, couleur, bord, epaisseur);
    f->hide();
    return f;
}

// The width of a text in design units, its widest line when it has several.
double largeurTexte(const QFont &police, const QString &texte)
{
    // Each line is measured with horizontalAdvance, the widest one is kept, and twips converts
    // that width from pixels to design units.
    const QFontMetricsF m(police);
    double l = 0;
    for (const QString &ligne : pourEcran(texte).split(QLatin1Char('\n')))
        l = std::max(l, m.horizontalAdvance(ligne));
    return twips(l);
}

// A caption that sizes itself to its text, and the value label right after it.
void placerLigne(QLabel *legende, QLabel *valeur, double haut)
{
    // adjustSize makes the caption exactly as wide as its text. The value label starts at the
    // caption's right edge and runs to 60 units short of the card's right edge (9450 - 60 = 9390).
    // Example: a caption 600 units wide puts the value at 7220, with a width of 9390 - 7220 =
    // 2170.
    legende->adjustSize();
    placer(legende, gauchelignes, haut);
    const double apres = gauchelignes + twips(legende->width());
    placer(valeur, apres, haut, gauchecarte + largeurcarte - 60 - apres, hauteurligne);
}

} // namespace

Feuille6::Feuille6(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Feuille6"));
    etatsession &s = session();
    // The session is told which screen is current before anything is built.
    s.ecrancourant = ecran::enquetes;
    echelonner(this);
    fond(this, s.eleve.couleurfond);
    setFont(policeEcran(arial, 10, true));
    construire();
    regleMenus();
    // ouvrir puts the progress back in its bounds before dessinerScore reads cerclesremplis from
    // the session.
    m_activite.ouvrir();
    dessinerScore();
    // The first set-up runs from the event loop once the constructor has returned, not inside it.
    m_minuterie1->start();
}

void Feuille6::construire()
{
    m_page = pagecentree(this);
    const QFont policeCarte = policeEcran(arial, 10, true);

    // The panel of the clues and its shadow.
    m_forme4[1] = forme(m_page, QStringLiteral("Forme4_1"), 0x404040, 0x404040, 15);
    m_forme4[0] = forme(m_page, QStringLiteral("Forme4_0"), 0xE0FFFF, 0x000000, 15);
    m_etiquette11 = etiquette(m_page, QStringLiteral("Etiquette11"), policeEcran(arial, 12, true), marine);
    m_etiquette11->setText(QStringLiteral("INDICES"));
    m_etiquette11->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    const QFont policeIndices = policeEcran(arial, 10, true);
    // Six clue rows, each a bullet picture and a wrapped label; montrerSituation shows only the
    // first k of them.
    for (int i = 0; i < 6; ++i) {
        auto *d = new ImageDessinee(m_page);
        d->setObjectName(QStringLiteral("Dessin3_%1").arg(i));
        d->hide();
        m_dessin3[static_cast<size_t>(i)] = d;
        QLabel *e = etiquette(m_page, QStringLiteral("Etiquette8_%1").arg(i), policeIndices, marine);
        e->setWordWrap(true);
        e->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        m_etiquette8[static_cast<size_t>(i)] = e;
    }
    m_etiquette9 = etiquette(m_page, QStringLiteral("Etiquette9"), policeEcran(arial, 10, true), 0x000080);
    m_etiquette10 = etiquette(m_page, QStringLiteral("Etiquette10"), policeEcran(arial, 11, true), marine);
    m_etiquette10->setWordWrap(true);
    m_etiquette10->setAlignment(Qt::AlignCenter);
    // The instruction lies on the colour the pupil chooses.
    encreLisible(m_etiquette10, marine, session().eleve.couleurfond);

    // The cards, from the top.
    for (int i = 0; i < 4; ++i) {
        const auto u = static_cast<size_t>(i);
        // dispositioncarte gives the vertical positions for card i. The shadow sits 60 units to
        // the right of the card.
        const situation::DispositionCarte d = situation::dispositioncarte(i);
        m_forme2[u] = forme(m_page, QStringLiteral("Forme2_%1").arg(i), 0x404040, 0x404040, 15);
        placer(m_forme2[u], gauchecarte + 60, d.hautombre, largeurcarte, hauteurcarte);
        m_forme1[u] = forme(m_page, QStringLiteral("Forme1_%1").arg(i), 0xFFFFFF, 0x000000, 15);
        placer(m_forme1[u], gauchecarte, d.hautcarte, largeurcarte, hauteurcarte);
        m_dessin1[u] = new ImageMetafichier(m_page);
        m_dessin1[u]->setObjectName(QStringLiteral("Dessin1_%1").arg(i));
        placer(m_dessin1[u], gaucheimage, d.hautimage, largeurimage, hauteurimage);
        m_dessin1[u]->hide();

        // Builds a caption and its value for card u. Their object names follow Etiquette<n>_<i>;
        // card 2's name value, for example, is Etiquette4_2.
        auto ligne = [&](std::array<QLabel *, 4> &legendes, std::array<QLabel *, 4> &valeurs, int nl, int nv,
                         const QString &texte, double haut) {
            legendes[u] = etiquette(m_page, QStringLiteral("Etiquette%1_%2").arg(nl).arg(i), policeCarte, 0x000000);
            legendes[u]->setText(texte);
            valeurs[u] = etiquette(m_page, QStringLiteral("Etiquette%1_%2").arg(nv).arg(i), policeCarte, marine);
            placerLigne(legendes[u], valeurs[u], haut);
        };
        ligne(m_etiquette1, m_etiquette4, 1, 4, QStringLiteral("Nom :  "), d.hautnom);
        ligne(m_etiquette6, m_etiquette7, 6, 7, QStringLiteral("Prénom :  "), d.hautprenom);
        ligne(m_etiquette2, m_etiquette5, 2, 5, QStringLiteral("Sexe :  "), d.hautsexe);
        // Odd cards start as "féminin" and even ones as "masculin"; montrerSituation replaces this
        // with the sex of each card's child.
        m_etiquette5[u]->setText(i % 2 ? QStringLiteral("féminin") : QStringLiteral("masculin"));

        // The object line's text and position are set for each situation, in montrerSituation and
        // placerLigneObjet.
        m_etiquette3[u] = etiquette(m_page, QStringLiteral("Etiquette3_%1").arg(i), policeCarte, 0x000000);
        m_texte1[u] = new QLineEdit(m_page);
        QLineEdit *t = m_texte1[u];
        t->setObjectName(QStringLiteral("Texte1_%1").arg(i));
        t->setFont(policeEcran(arial, 11, true));
        t->setAlignment(Qt::AlignRight);
        // Digits only, three at most, however they arrive (the shared filter, in
        // place of a validator of this screen's own).
        filtrer(t, saisie::chiffres(3));
        t->setContextMenuPolicy(Qt::NoContextMenu);
        // Routes the box's keys and clicks through eventFilter.
        t->installEventFilter(this);
        t->hide();
    }

    // The detective's introduction, where the third and fourth cards would be.
    m_dessin4 = new ImageDessinee(m_page);
    m_dessin4->setObjectName(QStringLiteral("Dessin4"));
    m_dessin4->montrerdetective();
    decrireImage(m_dessin4, QStringLiteral("L'agent Tazmir"), QStringLiteral("Le détective de l'enquête."));
    placer(m_dessin4, 5500, 3420, 1200, 1500);
    m_dessin4->hide();
    m_etiquette12 = etiquette(m_page, QStringLiteral("Etiquette12"), policeEcran(arial, 10, true), marine);
    m_etiquette12->setText(QStringLiteral("Je suis l'agent Tazmir.\nLis les indices que j'ai\nnotés pendant mon "
                                          "enquête.\nPuis, aide-moi à remplir\nchaque fiche."));
    m_etiquette12->setAlignment(Qt::AlignCenter);
    m_etiquette12->setAutoFillBackground(true);
    fond(m_etiquette12, 0xFFFFFF);
    m_etiquette12->setFrameShape(QFrame::Box);
    placer(m_etiquette12, 6700, 3520, 2800, 1500);

    // The buttons and the message.
    const QFont policeBoutons = policeEcran(arial, 11, true);
    m_commande1[0] = new QPushButton(QStringLiteral("&Vérifier"), m_page);
    m_commande1[1] = new QPushButton(QStringLiteral("&Continuer"), m_page);
    for (int j = 0; j < 2; ++j) {
        QPushButton *b = m_commande1[static_cast<size_t>(j)];
        b->setObjectName(QStringLiteral("Commande1_%1").arg(j));
        b->setFont(policeBoutons);
        // With autoDefault, Return on a focused button clicks it.
        b->setAutoDefault(true);
        b->hide();
    }
    // Both buttons share the same left edge, and only one of them is shown at a time; terminer
    // moves Continuer under the appraisal.
    placer(m_commande1[0], 2140, 5300, 1200, 420);
    placer(m_commande1[1], 2140, 5380, 1200, 420);
    connect(m_commande1[0], &QPushButton::clicked, this, &Feuille6::verifier);
    // Called through a lambda, so the box argument of continuer stays null and the focus goes back
    // to the first box.
    connect(m_commande1[1], &QPushButton::clicked, this, [this] { continuer(); });

    m_etiquette13 = etiquette(m_page, QStringLiteral("Etiquette13"), policeEcran(arial, 12, true), 0x000080);
    m_etiquette13->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_etiquette13->setAutoFillBackground(true);
    fond(m_etiquette13, 0xFFFFFF);
    m_etiquette13->setFrameShape(QFrame::Box);
    m_etiquette13->setMargin(pixels(60));

    // The score bar.
    for (int j = 0; j < 10; ++j) {
        // One of the ten circles of the score bar: dotted and empty as designed, solid
        // and yellow once earned.
        auto *c = new Cercle(StyleCercle{0x000000, 0xF0F0F0, 0x00FFFF, 22.0, true}, m_page);
        c->setObjectName(QStringLiteral("Forme3_%1").arg(j));
        // gauchecercle gives the left edge of circle j; all ten circles share the top 6240.
        placer(c, situation::gauchecercle(j), 6240, 360, 360);
        m_forme3[static_cast<size_t>(j)] = c;
    }

    // The message and the buttons stay above the panel and the cards.
    m_etiquette13->raise();
    m_commande1[0]->raise();
    m_commande1[1]->raise();

    // Single shot with a 1 ms interval: each start gives exactly one preparer call, run later from
    // the event loop rather than inside a click handler. toutCacher stops it, and continuer starts
    // it again.
    m_minuterie1 = new QTimer(this);
    m_minuterie1->setObjectName(QStringLiteral("Minuterie1"));
    m_minuterie1->setSingleShot(true);
    m_minuterie1->setInterval(1);
    connect(m_minuterie1, &QTimer::timeout, this, &Feuille6::preparer);

    construireLecture();
}

void Feuille6::construireLecture()
{
    // The general reader speaks texteDuMoment; each button has its own text source, read at click
    // time, so it speaks the current text.
    m_ecouter = new Ecouter(this, [this] { return texteDuMoment(); });
    // The instruction's button and the clues' one stand at the two ends of the
    // panel's title row, "INDICES" being centred between them; they are placed
    // with the panel at each situation.
    m_ecouterConsigne = m_ecouter->bouton(m_page, QStringLiteral("EcouterConsigne"),
                                          [this] { return m_etiquette10->text(); }, m_etiquette11,
                                          Ecouter::Place::ecran, cotetitre);
    m_ecouterConsigne->setAccessibleDescription(QStringLiteral("Lit la consigne à voix haute."));
    m_ecouterIndices = m_ecouter->bouton(m_page, QStringLiteral("EcouterIndices"), [this] { return texteIndices(); },
                                         m_etiquette11, Ecouter::Place::ecran, cotetitre);
    m_ecouterIndices->setAccessibleDescription(QStringLiteral("Lit les indices à voix haute."));
    // Under the detective's message, at the right of its box.
    m_ecouterDetective = m_ecouter->bouton(m_page, QStringLiteral("EcouterDetective"),
                                           [this] { return m_etiquette12->text(); }, m_etiquette12);
    // Placed flush with the right edge at 9500, just under the detective's message box, which ends
    // at 3520 + 1500 = 5020.
    placer(m_ecouterDetective, 9500 - Ecouter::taille, 5080, Ecouter::taille, Ecouter::taille);
    m_ecouterDetective->setAccessibleDescription(QStringLiteral("Lit le message de l'agent Tazmir à voix haute."));
    m_ecouterMessage = m_ecouter->bouton(m_page, QStringLiteral("EcouterMessage"),
                                         [this] { return m_etiquette13->text(); }, m_etiquette13,
                                         Ecouter::Place::gauche);
    m_ecouterMessage->setAccessibleDescription(QStringLiteral("Lit le message à voix haute."));
    // This button has no anchor widget; terminer places it and shows it next to the Continuer
    // button under the appraisal.
    m_ecouterAppreciation = m_ecouter->bouton(m_page, QStringLiteral("EcouterAppreciation"),
                                              [this] { return m_etiquette10->text(); });
    m_ecouterAppreciation->setAccessibleDescription(QStringLiteral("Lit le message à voix haute."));
}

QString Feuille6::texteIndices() const
{
    // isHidden checks only the label's own flag, so the result is the same whether or not the page
    // is on screen. A situation with k clues gives k lines.
    QStringList indices;
    for (const QLabel *e : m_etiquette8)
        if (!e->isHidden())
            indices << e->text();
    return indices.join(QLatin1Char('\n'));
}

QString Feuille6::texteDuMoment() const
{
    // The message after a check, the appraisal at the end; else the clue under the
    // mouse, else the instruction.
    if (!m_etiquette13->isHidden())
        return m_etiquette13->text();
    // Once the activity has ended, the instruction label holds the appraisal.
    if (m_activite.terminee())
        return m_etiquette10->text();
    for (const QLabel *e : m_etiquette8)
        if (!e->isHidden() && e->rect().contains(e->mapFromGlobal(QCursor::pos())))
            return e->text();
    return m_etiquette10->text();
}

void Feuille6::regleMenus()
{
    // Declared through the logic layer, as every activity screen does: the screen
    // does not reach the main window.
    declarermenusactivite();
}

void Feuille6::changercouleur(qint32 bgr, int)
{
    // The second argument is not used.
    fond(this, bgr);
    encreLisible(m_etiquette10, marine, bgr);
}

void Feuille6::mousePressEvent(QMouseEvent *e)
{
    // Any press or double click on the screen itself calls fermerbilan first, then the normal
    // handling runs.
    fermerbilan();
    QWidget::mousePressEvent(e);
}

void Feuille6::mouseDoubleClickEvent(QMouseEvent *e)
{
    fermerbilan();
    QWidget::mouseDoubleClickEvent(e);
}

void Feuille6::toutCacher()
{
    // Stopping the timer drops any pending set-up, so preparer cannot run twice for one step.
    for (QPushButton *b : m_commande1)
        b->hide();
    m_minuterie1->stop();
    for (size_t i = 0; i < 6; ++i) {
        QLabel *e = m_etiquette8[i];
        e->hide();
        // Takes off the underline, the red ink and the spoken mark that verifier may have put on a
        // clue, so each new situation starts with no clue marked.
        QFont f = e->font();
        f.setUnderline(false);
        e->setFont(f);
        encre(e, marine);
        e->setAccessibleDescription(QString());
        m_dessin3[i]->hide();
    }
    for (size_t i = 0; i < 4; ++i) {
        for (QWidget *w : std::initializer_list<QWidget *>{m_forme1[i], m_forme2[i], m_dessin1[i], m_etiquette1[i],
                                                           m_etiquette2[i], m_etiquette3[i], m_etiquette4[i],
                                                           m_etiquette5[i], m_etiquette6[i], m_etiquette7[i],
                                                           m_texte1[i]})
            w->hide();
        // Empties the boxes, so the new children start with blank answers.
        m_texte1[i]->clear();
    }
    for (QWidget *w : std::initializer_list<QWidget *>{m_forme4[0], m_forme4[1], m_etiquette9, m_etiquette10,
                                                       m_etiquette11, m_etiquette12, m_etiquette13, m_dessin4})
        w->hide();
}

void Feuille6::preparer()
{
    // Everything from the previous situation is hidden first. The Situation is kept in
    // m_situation, because montrerSituation and terminer read it.
    toutCacher();
    m_situation = m_activite.preparer();
    switch (m_situation.issue) {
    case Situation::Issue::fin:
        terminer();
        return;
    case Situation::Issue::aucune:
        // No slot of the lesson can be shown: the sequencer goes on as for a lesson
        // without investigations.
        sequence().suivante();
        return;
    case Situation::Issue::situation:
        montrerSituation();
        return;
    }
}

// The line "Il a" or "Elle a", twelve blanks, the object and "(s).": the number
// box stands over the blanks, at its fixed left, so the line starts just before it.
void Feuille6::placerLigneObjet(int i)
{
    const auto u = static_cast<size_t>(i);
    const situation::DispositionCarte d = situation::dispositioncarte(i);
    // The label's text must already be set when this runs: montrerSituation sets it just before
    // calling, and adjustSize sizes the label to that text.
    QLabel *l = m_etiquette3[u];
    const QFont &police = l->font();
    const QString mots = i % 2 ? QStringLiteral("Elle a") : QStringLiteral("Il a");
    // avant is the width of "Il a" or "Elle a" plus two blanks. The label starts that far to the
    // left of the box's fixed left, gauchenombre, so the words end just before the box.
    const double avant = largeurTexte(police, mots + QStringLiteral("  "));
    const double blancs = largeurTexte(police, QString(12, QLatin1Char(' ')));
    l->adjustSize();
    placer(l, d.gauchenombre - avant, d.hautobjet);
    // The box covers the blanks, leaving one on each side, but is never narrower
    // than three digits.
    const double largeur = std::max(blancs - largeurTexte(police, QStringLiteral("   ")),
                                    largeurTexte(m_texte1[u]->font(), QStringLiteral("9999")));
    // The box starts 40 units above the text line and is 60 units taller than it, so it overlaps
    // the line above and below.
    placer(m_texte1[u], d.gauchenombre, d.hautobjet - 40, largeur, hauteurligne + 60);
}

void Feuille6::montrerSituation()
{
    const Situation &s = m_situation;
    const situation::Disposition d = situation::disposition(s.k);

    // The bound of 6 keeps the index inside the six clue rows. QStringList::value gives an empty
    // string for an index beyond the list.
    for (int i = 0; i < s.k && i < 6; ++i) {
        const auto u = static_cast<size_t>(i);
        QLabel *e = m_etiquette8[u];
        e->setText(s.indices.value(i));
        placer(e, gaucheindice, d.hautindice[u] - 60, largeurindice, 580);
        e->show();
        m_dessin3[u]->montrerobjet(s.objet);
        decrireImage(m_dessin3[u], QStringLiteral("Indice %1").arg(i + 1), s.nomobjet);
        placer(m_dessin3[u], gauchepuce, d.hautindice[u] + 50, taillepuce, taillepuce);
        m_dessin3[u]->show();
    }
    // disposition(k) gives the panel geometry for k clues. The two reading buttons sit inside the
    // panel's title row, 60 units in from each side.
    placer(m_etiquette11, d.gauchepanneau, d.hautentete, d.largeurpanneau, 400);
    placer(m_ecouterConsigne, d.gauchepanneau + 60, d.hautentete, cotetitre, cotetitre);
    placer(m_ecouterIndices, d.gauchepanneau + d.largeurpanneau - 60 - cotetitre, d.hautentete, cotetitre, cotetitre);
    placer(m_etiquette9, gaucheindice, d.hautvaleur, largeurindice, 330);
    placer(m_forme4[0], d.gauchepanneau, d.hautpanneau, d.largeurpanneau, d.hauteurpanneau);
    placer(m_forme4[1], d.gaucheombre, d.hautombre, d.largeurombre, d.hauteurombre);
    placer(m_etiquette10, 120, d.hautconsigne, 5175, 520);
    // The normal font is set back, because terminer enlarges it for the appraisal.
    m_etiquette10->setFont(policeEcran(arial, 11, true));
    m_etiquette10->setText(s.consigne);

    const QString donnees = session().dossierdonnees;
    for (int i = 0; i < 4; ++i) {
        const auto u = static_cast<size_t>(i);
        // Cards from enfants onward stay as toutCacher left them: hidden.
        if (i >= s.enfants)
            continue;
        const CarteEnquete &c = s.cartes[u];
        m_etiquette4[u]->setText(c.nom);
        m_etiquette7[u]->setText(c.prenom);
        m_etiquette5[u]->setText(c.sexe);
        m_etiquette3[u]->setText(c.ligneobjet);
        placerLigneObjet(i);
        // A missing or damaged picture leaves the card without picture.
        m_dessin1[u]->charger(dossier::fichierFixe(donnees, c.image));
        const QString enfant = c.prenom + QLatin1Char(' ') + c.nom;
        decrireImage(m_dessin1[u], enfant, c.fille ? QStringLiteral("Le dessin d'une fille.")
                                                   : QStringLiteral("Le dessin d'un garçon."));
        // The box's accessible name joins the child's full name with the object phrase, so a
        // screen reader says whose number is asked for.
        m_texte1[u]->setAccessibleName(enfant + QStringLiteral(" : ")
                                       + situation::avecobjet(QStringLiteral("nombre de jeux"), s.nomobjet));
        for (QWidget *w : std::initializer_list<QWidget *>{m_forme2[u], m_forme1[u], m_dessin1[u], m_etiquette1[u],
                                                           m_etiquette4[u], m_etiquette6[u], m_etiquette7[u],
                                                           m_etiquette2[u], m_etiquette5[u], m_etiquette3[u],
                                                           m_texte1[u]})
            w->show();
        m_texte1[u]->setReadOnly(false);
    }
    if (s.introduction) {
        m_dessin4->show();
        m_etiquette12->show();
    }
    m_etiquette9->setText(s.valeur);
    for (QWidget *w : std::initializer_list<QWidget *>{m_forme4[1], m_forme4[0], m_etiquette11, m_etiquette9,
                                                       m_etiquette10})
        w->show();
    // The clue labels, bullets, title and worth line are raised above the panel frames shown just
    // before, and the message above them all.
    for (QWidget *w : m_etiquette8)
        w->raise();
    for (QWidget *w : m_dessin3)
        w->raise();
    m_etiquette11->raise();
    m_etiquette9->raise();
    m_etiquette13->raise();
    dessinerScore();
    m_commande1[0]->show();
    m_commande1[0]->raise();
    QStringList indices;
    for (int i = 0; i < s.k && i < 6; ++i)
        indices << s.indices.value(i);
    // A single screen-reader announcement of the instruction and every clue, attached to the first
    // box, which then takes the focus.
    annoncer(m_texte1[0], s.consigne + QStringLiteral(" Indices : ") + indices.join(QLatin1Char(' ')));
    m_texte1[0]->setFocus();
}

void Feuille6::verifier()
{
    // Acts only while Vérifier is shown, so a second check cannot happen before Continuer.
    if (!m_commande1[0]->isVisible())
        return;
    m_commande1[0]->hide();
    std::array<QString, 4> cases;
    for (size_t i = 0; i < 4; ++i)
        cases[i] = m_texte1[i]->text();
    const Verification v = m_activite.verifier(cases);
    // When a shown box is empty, the clue marks from the previous try stay as they were.
    if (v.issue != Verification::Issue::casesvides) {
        for (size_t i = 0; i < 6; ++i) {
            QLabel *e = m_etiquette8[i];
            QFont f = e->font();
            f.setUnderline(v.soulignes[i]);
            e->setFont(f);
            encre(e, v.soulignes[i] ? rouge : marine);
            // Red and underlined for the eye; said in words for the ear.
            e->setAccessibleDescription(v.soulignes[i] ? QStringLiteral("Indice à corriger") : QString());
        }
    }
    // An empty worth string leaves the current worth line in place.
    if (!v.valeur.isEmpty())
        m_etiquette9->setText(v.valeur);
    dessinerScore();
    montrerMessage(v.message);
}

void Feuille6::montrerMessage(const QString &texte)
{
    m_etiquette13->setText(pourEcran(texte));
    const situation::Rectangle r =
        situation::rectanglemessage(static_cast<int>(largeurTexte(m_etiquette13->font(), texte) + 0.5));
    placer(m_etiquette13, r.gauche, r.haut, r.largeur, r.hauteur);
    m_commande1[0]->hide();
    m_commande1[1]->show();
    m_commande1[1]->raise();
    QString dit = texte;
    QStringList acorriger;
    // The clues to correct are found through the accessible description that verifier sets only on
    // marked clues and toutCacher clears.
    for (const QLabel *e : m_etiquette8)
        if (!e->isHidden() && !e->accessibleDescription().isEmpty())
            acorriger << e->text();
    if (!acorriger.isEmpty())
        dit += QStringLiteral(" Indices à corriger : ") + acorriger.join(QLatin1Char(' '));
    // The spoken message ends with the score, read from the accessible name that decrireCercles
    // gives the first circle.
    annoncer(m_commande1[1], dit + QLatin1Char(' ') + m_forme3[0]->accessibleName() + QLatin1Char('.'));
    m_commande1[1]->setFocus();
    // The message box is shown only while the activity has not ended.
    if (!m_activite.terminee())
        m_etiquette13->show();
}

void Feuille6::continuer(QLineEdit *caseCliquee)
{
    // Once the appraisal is shown, Continuer hands over to the sequencer. Otherwise a pending
    // retry returns to Vérifier with the focus in the clicked box, or the first one, and any other
    // case restarts the timer for the next set-up.
    if (m_activite.terminee()) {
        sequence().suivante();
        return;
    }
    m_etiquette13->hide();
    if (m_activite.acorriger()) {
        m_commande1[1]->hide();
        m_commande1[0]->show();
        (caseCliquee ? caseCliquee : m_texte1[0])->setFocus();
        return;
    }
    m_commande1[1]->hide();
    m_minuterie1->start();
}

void Feuille6::terminer()
{
    // The instruction label is reused for the appraisal, in a larger font and across the whole
    // width of the page.
    m_etiquette10->setText(pourEcran(m_situation.appreciation));
    m_etiquette10->setFont(policeEcran(arial, 13, true));
    placer(m_etiquette10, 0, 1700, 9500, 2500);
    m_etiquette10->show();
    placer(m_commande1[1], 4000, 3500, 1600, 480);
    // The reading button sits just to the right of Continuer, centred on it vertically: 3500 +
    // (480 - taille) / 2.
    placer(m_ecouterAppreciation, 5660, 3500 + (480 - Ecouter::taille) / 2, Ecouter::taille, Ecouter::taille);
    m_ecouter->montrer(m_ecouterAppreciation, true);
    m_commande1[1]->show();
    m_commande1[1]->raise();
    annoncer(m_commande1[1], m_situation.appreciation);
    m_commande1[1]->setFocus();
}

void Feuille6::dessinerScore()
{
    // Capped at 10, so a larger count fills all ten circles.
    const int cercles = std::min(session().eleve.cerclesremplis, 10);
    for (int j = 0; j < 10; ++j) {
        Cercle *c = m_forme3[static_cast<size_t>(j)];
        c->setRempli(j < cercles);
        c->show();
    }
    decrireCercles(QList<Cercle *>(m_forme3.begin(), m_forme3.end()), cercles);
}

bool Feuille6::eventFilter(QObject *objet, QEvent *evenement)
{
    const auto it = std::find(m_texte1.begin(), m_texte1.end(), objet);
    // Only the four number boxes are handled here; every other object goes to the base class.
    if (it == m_texte1.end())
        return QWidget::eventFilter(objet, evenement);
    const int i = static_cast<int>(it - m_texte1.begin());
    // Returns false, so the box still receives the press and the caret lands where the pupil
    // clicked.
    if (evenement->type() == QEvent::MouseButtonPress && m_commande1[1]->isVisible() && !m_activite.terminee()) {
        // A click into a box while a message is shown goes on as "&Continuer" would,
        // leaving the focus in the box clicked.
        continuer(*it);
        return false;
    }
    if (evenement->type() != QEvent::KeyPress)
        return false;
    const auto *k = static_cast<QKeyEvent *>(evenement);
    switch (k->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    // Moves to the next visible box and wraps to the first after the last one. With three
    // children, Down in box 2 finds box 3 hidden and goes to box 0. The key is consumed, so the
    // box does not handle it too.
    case Qt::Key_Down: {
        int suivante = i + 1;
        if (suivante > 3 || !m_texte1[static_cast<size_t>(suivante)]->isVisible())
            suivante = 0;
        m_texte1[static_cast<size_t>(suivante)]->setFocus();
        return true;
    }
    // Moves to the box above and stays put on the first one; the key is consumed either way.
    case Qt::Key_Up:
        if (i > 0)
            m_texte1[static_cast<size_t>(i - 1)]->setFocus();
        return true;
    default:
        return false;
    }
}
