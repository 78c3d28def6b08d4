/*
 * Runs the constructions activity's screen: the model board and the pupil's board, the legend and
 * scales, the command box and two buttons, all built once by construire. Minuterie1 shows each
 * drawing through presenterdessin; typing goes through eventFilter and changementTexte to
 * executercommande, which hands the box's text to m_eleve and reacts to the outcome. "Vérifier le
 * dessin" switches m_etat to controle and lets Minuterie2 call passe at each tick until
 * passescontrole gives a verdict, which leads to reussite or echec. m_etat gates every action:
 * commands only run in Etat::dessin, and the first button means Dessiner, Continuer after a
 * success or Continuer at the end depending on it. The logic layer (controle.h) keeps the points,
 * time and pupil file; this screen only shows them.
 */
#include "constructions/ecrans/feuille5.h"

#include "constructions/description.h"
#include "constructions/ecrans/tableau.h"
#include "core/contraste.h"
#include "core/etatsession.h"
#include "core/horloge.h"
#include "core/messages.h"
#include "core/navigation.h"
#include "core/sequence.h"
#include "core/texte.h"
#include "shell/ecrans/accessibilite.h"
#include "shell/ecrans/attente.h"
#include "shell/ecrans/champfiltre.h"
#include "shell/ecrans/echelonner.h"
#include "shell/ecrans/ecouter.h"

#include <QFontMetricsF>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

namespace {

const QString arial = QStringLiteral("Arial");

// Design geometry (twips at scale 1).
constexpr double xmodele = 600;
constexpr double xeleve = 5280;
constexpr double ytableaux = 1920;
// Once the scale's text in the current font reaches this width in twips, the font stops growing.
constexpr double largeurlegende = 2900; // the axis label grows below this width

// Colours in BGR order, low byte red: 0x0000FF is red and 0x00FFFF yellow.
constexpr qint32 noir = 0x000000;
constexpr qint32 blanc = 0xFFFFFF;
constexpr qint32 jaune = 0x00FFFF;
constexpr qint32 rouge = 0x0000FF;

// The command box: accented small letters lose their accent, letters go to upper
// case, seven characters at most. The shared filter applies it to keys, paste,
// drop and input methods alike (in place of a validator of this screen's own).
RegleSaisie reglecommande()
{
    RegleSaisie r;
    // Each character goes through pliercommande alone; the text so far and the position are
    // ignored.
    r.convertir = [](QChar c, const QString &, int) { return pliercommande(c); };
    r.longueurmax = 7;
    return r;
}

// The logic layer joins message lines with CR LF; the labels get plain LF line breaks instead.
QString pourEcran(QString t)
{
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return t;
}

QLabel *etiquette(QWidget *parent, const QString &nom, const QString &texte, const QFont &police)
{
    auto *e = new QLabel(texte, parent);
    e->setObjectName(nom);
    // Plain text, so a message or command echoed in a label is never read as rich text.
    e->setTextFormat(Qt::PlainText);
    e->setFont(police);
    encre(e, noir);
    return e;
}

// The model's lines and the check's lines as the model board shows them.
contenutableau contenu(const QList<QLine> &bleues, const QList<QLine> &epaisses, QPoint cercle)
{
    // The thin blue lines, the thick red lines and the start circle; the check swaps which set is
    // blue and which is thick red between its two passes.
    contenutableau c;
    c.bleues = bleues;
    c.rougesepaisses = epaisses;
    c.cercle = cercle;
    return c;
}

} // namespace

Feuille5::Feuille5(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("Feuille5"));
    etatsession &s = session();
    s.ecrancourant = ecran::constructions;
    echelonner(this);
    setFont(policeEcran(arial, 10, true));
    construire();
    couleurMessage();
    regleMenus();
    fond(this, s.eleve.couleurfond);
    // A tempsrestant of 0 gives a fresh activity its 420 seconds; a nonzero value is time left
    // from earlier and is kept.
    if (s.eleve.tempsrestant == 0)
        s.eleve.tempsrestant = tempsactivite;
    m_etiquette3->setText(pourEcran(invitecommande()));
    // The single-shot timer shows the first drawing from the event loop, after the constructor has
    // returned and the screen is set up.
    m_minuterie1->start();
}

void Feuille5::construire()
{
    m_page = pagecentree(this);
    const float f = session().facteurecran;

    // The two boards.
    m_modeleTableau = new Tableau(m_page);
    m_modeleTableau->setObjectName(QStringLiteral("Image1_2"));
    m_modeleTableau->setFacteur(f);
    placer(m_modeleTableau, xmodele, ytableaux, largeurtableau, hauteurtableau);
    m_eleveTableau = new Tableau(m_page);
    m_eleveTableau->setObjectName(QStringLiteral("Image1_1"));
    m_eleveTableau->setFacteur(f);
    placer(m_eleveTableau, xeleve, ytableaux, largeurtableau, hauteurtableau);

    const QFont police = policeEcran(arial, 10, true);
    // Slots 7, 8 and 9 are left without a label.
    for (int i = 0; i < 11; ++i) {
        if (i >= 7 && i <= 9)
            continue;
        m_etiquette1[static_cast<size_t>(i)] = etiquette(m_page, QStringLiteral("Etiquette1_%1").arg(i), QString(), police);
    }
    // The drawing's number above the model, the total above the pupil's board, the
    // drawing's points under it.
    placer(m_etiquette1[0], xmodele, 1560, 3000, 330);
    placer(m_etiquette1[6], xeleve, 1560, 3000, 330);
    placer(m_etiquette1[10], xeleve, 4620, 3000, 330);

    // The columns' scale under the model: its font grows while the text stays
    // narrower than the dots' spread.
    QLabel *echelle = m_etiquette1[1];
    echelle->setText(QStringLiteral("0     20    40    60    80   100"));
    double points = 8;
    const auto largeur = [&echelle](double taille) {
        return twips(QFontMetricsF(policeEcran(arial, taille, true)).horizontalAdvance(echelle->text()));
    };
    // The font grows one point at a time from 8, stopping at the width limit or at 40 points,
    // whichever comes first.
    while (largeur(points) < largeurlegende && points < 40)
        points += 1;
    const QFont pe = policeEcran(arial, points, true);
    echelle->setFont(pe);
    echelle->adjustSize();
    // The first dot's centre is 14.3 units from the board's edge.
    placer(echelle, xmodele + 14.3 * twipsparunitex - 60, ytableaux + hauteurtableau + 30);
    // The rows' scale left of the model.
    const char *rangs[4] = {"60", "40", "20", "0"};
    for (int j = 0; j < 4; ++j) {
        QLabel *e = m_etiquette1[static_cast<size_t>(2 + j)];
        e->setText(QString::fromLatin1(rangs[j]));
        e->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // Row j sits (15.3 + 20j) board units down; the 165 twips are half the 330-twip label
        // height, so the label centres on its row: for "60", 1920 + 15.3 x 29.16667 - 165 =
        // 2201.25 twips.
        placer(e, 100, ytableaux + (15.3 + 20 * j) * twipsparunitey - 165, 450, 330);
    }

    // The legend.
    const char *legendes[7] = {"AV = Avancer ", "RE = Reculer ", "EF = Effacer ",
                               "GA = Tourner vers la gauche ", "DR = Tourner vers la droite",
                               "Reproduis le dessin ci-dessous.",
                               "La distance entre chaque point est de 20 unités."};
    for (int i = 0; i < 7; ++i) {
        QLabel *e = etiquette(m_page, QStringLiteral("Etiquette2_%1").arg(i), QString::fromUtf8(legendes[i]), police);
        e->adjustSize();
        m_etiquette2[static_cast<size_t>(i)] = e;
    }
    placer(m_etiquette2[0], xmodele, 150);
    placer(m_etiquette2[1], xmodele, 480);
    placer(m_etiquette2[2], xmodele, 810);
    placer(m_etiquette2[3], 3600, 250);
    placer(m_etiquette2[4], 3600, 650);
    // The distance note takes the pupil's board's width, in a smaller font.
    m_etiquette2[6]->setFont(policeEcran(arial, 8, true));
    m_etiquette2[6]->setWordWrap(true);
    placer(m_etiquette2[6], xeleve, 1150, largeurtableau, 400);
    placer(m_etiquette2[5], xmodele, 1200);
    m_image2 = new FlechesRotation(m_page);
    m_image2->setObjectName(QStringLiteral("Image2"));
    // Just right of the legend of GA, the arrows' frame at its design height.
    const QRectF cadre = FlechesRotation::cadre();
    // x is 3600 plus the GA legend's width in twips plus a 60-twip gap.
    placer(m_image2, 3600 + twips(m_etiquette2[3]->width()) + 60, 80 + cadre.top(), cadre.width(), cadre.height());
    decrireImage(m_image2, QStringLiteral("Flèches de rotation"),
                 QStringLiteral("GA tourne vers la gauche, DR tourne vers la droite."));

    // The prompt area, the command box and the buttons.
    m_etiquette3 = etiquette(m_page, QStringLiteral("Etiquette3"), QString(), police);
    m_etiquette3->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    placer(m_etiquette3, xmodele, 5040, 4800, 700);

    m_texte1 = new QLineEdit(m_page);
    m_texte1->setObjectName(QStringLiteral("Texte1"));
    m_texte1->setFont(policeEcran(arial, 12, true));
    filtrer(m_texte1, reglecommande());
    // Disabled until presenterdessin shows a drawing.
    m_texte1->setEnabled(false);
    // The filter catches Enter before the line edit sees it.
    m_texte1->installEventFilter(this);
    placer(m_texte1, 5640, 5040, 1500, 400);
    m_texte1->setAccessibleName(QStringLiteral("Commande"));
    // Each change of the text runs executercommande, so a command is carried out as soon as it is
    // complete, without Enter.
    connect(m_texte1, &QLineEdit::textChanged, this, &Feuille5::changementTexte);

    m_commande1 = new QPushButton(QStringLiteral("&Dessiner"), m_page);
    m_commande1->setObjectName(QStringLiteral("Commande1"));
    m_commande1->setFont(police);
    placer(m_commande1, 5640, 5520, 1400, 420);
    connect(m_commande1, &QPushButton::clicked, this, &Feuille5::dessiner);
    m_commande2 = new QPushButton(QStringLiteral("&Vérifier le dessin"), m_page);
    m_commande2->setObjectName(QStringLiteral("Commande2"));
    m_commande2->setFont(police);
    placer(m_commande2, 7200, 5520, 1900, 420);
    connect(m_commande2, &QPushButton::clicked, this, &Feuille5::verifierdessin);

    m_etiquette4 = etiquette(m_page, QStringLiteral("Etiquette4"), QString(), police);
    replacerMessage();

    m_minuterie1 = new QTimer(this);
    m_minuterie1->setObjectName(QStringLiteral("Minuterie1"));
    // One shot of 1 ms: presenterdessin runs once per start, from the event loop.
    m_minuterie1->setSingleShot(true);
    m_minuterie1->setInterval(1);
    connect(m_minuterie1, &QTimer::timeout, this, &Feuille5::presenterdessin);
    m_minuterie2 = new QTimer(this);
    m_minuterie2->setObjectName(QStringLiteral("Minuterie2"));
    // Repeating: each tick runs one pass of the check on the board as the previous step changed
    // it, until passe or terminer stops it.
    m_minuterie2->setInterval(1);
    connect(m_minuterie2, &QTimer::timeout, this, &Feuille5::passe);

    construireLecture();
}

void Feuille5::construireLecture()
{
    // The general reading button reads texteDuMoment at the moment it is pressed.
    m_ecouter = new Ecouter(this, [this] { return texteDuMoment(); });
    // Right of "Reproduis le dessin ci-dessous.", above the boards.
    m_ecouterConsigne = m_ecouter->bouton(m_page, QStringLiteral("EcouterConsigne"), [this] { return texteConsigne(); },
                                          m_etiquette2[5], Ecouter::Place::droite);
    m_ecouterConsigne->setAccessibleDescription(QStringLiteral("Lit la consigne à voix haute."));
    // Left of the prompt, under the rows' scale.
    m_ecouterInvite = m_ecouter->bouton(m_page, QStringLiteral("EcouterInvite"),
                                        [this] { return m_etiquette3->text(); }, m_etiquette3, Ecouter::Place::gauche);
    m_ecouterInvite->setAccessibleDescription(QStringLiteral("Lit la question à voix haute."));
    // Left of the message, whichever place it takes.
    m_ecouterMessage = m_ecouter->bouton(m_page, QStringLiteral("EcouterMessage"),
                                         [this] { return m_etiquette4->text(); }, m_etiquette4, Ecouter::Place::gauche);
    m_ecouterMessage->setAccessibleDescription(QStringLiteral("Lit le message à voix haute."));
}

QString Feuille5::texteConsigne() const
{
    // The instruction and the distance note, read as two lines.
    return m_etiquette2[5]->text() + QLatin1Char('\n') + m_etiquette2[6]->text();
}

QString Feuille5::texteDuMoment() const
{
    // The message when there is one, else the prompt of the command box, else the
    // instruction.
    if (!m_etiquette4->isHidden() && !m_etiquette4->text().trimmed().isEmpty())
        return m_etiquette4->text();
    if (!m_etiquette3->isHidden() && !m_etiquette3->text().trimmed().isEmpty())
        return m_etiquette3->text();
    return texteConsigne();
}

void Feuille5::regleMenus()
{
    // Declared through the logic layer, as every activity screen does: the screen
    // does not reach the main window.
    declarermenusactivite();
}

void Feuille5::changercouleur(qint32 bgr, int)
{
    // The second argument is not used here.
    fond(this, bgr);
    couleurMessage();
}

// Every text of this screen lies on the colour the pupil chooses: each keeps its
// colour's hue and takes the lightness that reads on it.
void Feuille5::couleurMessage()
{
    const qint32 fondecran = session().eleve.couleurfond;
    // Red on a white background, yellow on any other; accorderBGR adjusts its lightness, and a
    // negative result keeps the wanted colour as it is.
    const qint32 voulue = fondecran == blanc ? rouge : jaune;
    const qint32 lisible = contraste::accorderBGR(voulue, fondecran, contraste::texte);
    m_couleurmessage = lisible < 0 ? voulue : lisible;
    for (QLabel *e : findChildren<QLabel *>())
        if (e != m_etiquette4)
            encreLisible(e, noir, fondecran);
    // After a success or at the end the message is the result text, shown in readable black rather
    // than the message colour.
    if (m_etat != Etat::reussite && m_etat != Etat::fin)
        encre(m_etiquette4, m_couleurmessage);
    else
        encreLisible(m_etiquette4, noir, fondecran);
}

void Feuille5::montrerMessage(const QString &texte)
{
    encre(m_etiquette4, m_couleurmessage);
    m_etiquette4->setText(pourEcran(texte));
    nommerPourOreille(m_etiquette4, m_etiquette4->text());
    // Announced from the command box while it is visible, so the screen reader speaks it where the
    // focus is; else from the label.
    annoncer(m_texte1->isVisible() ? static_cast<QWidget *>(m_texte1) : m_etiquette4, texte);
}

void Feuille5::replacerMessage()
{
    // Restores the one-line centred message strip that reussite and terminer reshape.
    m_etiquette4->setFont(policeEcran(arial, 10, true));
    m_etiquette4->setWordWrap(false);
    m_etiquette4->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    placer(m_etiquette4, 0, 6080, 9600, 400);
    encre(m_etiquette4, m_couleurmessage);
    m_etiquette4->show();
}

void Feuille5::rafraichirTotal()
{
    const int total = session().eleve.totaldessins;
    // The total shows only once it exceeds 1.
    m_etiquette1[6]->setText(total > 1 ? QStringLiteral("Total :") + texte::nombreMessage(total) : QString());
}

void Feuille5::montrerPoints()
{
    m_etiquette1[10]->setText(QString::number(m_pointsdessin) + QStringLiteral(" points"));
}

void Feuille5::redessinerEleve()
{
    contenutableau c;
    // The pupil's lines in red, the turtle's arrow in blue and the circle at the turtle's place.
    c.rouges = m_eleve.lignes();
    c.bleues = dessinertortue(m_eleve.position());
    c.cercle = QPoint(m_eleve.position().x, m_eleve.position().y);
    m_eleveTableau->changer(c);
    decrireImage(m_eleveTableau, QStringLiteral("Ton dessin"),
                 decriretortue(m_eleve.position()) + QLatin1Char(' ') + decrirecommandes(m_eleve.mouvements()));
}

// ---- Showing a drawing ----------------------------------------------------------

void Feuille5::presenterdessin()
{
    m_minuterie1->stop();
    // m_garder is set by echec so that its advice survives one showing; it is reset at once so it
    // lasts only that one.
    if (!m_garder)
        m_etiquette4->clear();
    m_garder = false;
    fichiereleve &e = session().eleve;
    // A numerodessin past nombredessins means every drawing was done: the activity ends instead.
    if (e.numerodessin > nombredessins) {
        terminer();
        return;
    }
    dessin d;
    if (!liredessin(e.numerodessin, d)) {
        // The message is given; the activity counts as done, without a result.
        e.indexactivite = 3;
        sequence().suivante();
        return;
    }
    m_dessin = d;
    m_etat = Etat::dessin;
    // Kept in m_modele, since both passes of the check redraw the model from it.
    m_modele = tracermodele(d);
    const QPoint depart(d.xdepart, d.ydepart);
    m_modeleTableau->changer(contenu(m_modele, {}, depart));
    decrireImage(m_modeleTableau, QStringLiteral("Modèle à reproduire"), decriremodele(d));
    m_eleve.commencer(depart);
    redessinerEleve();
    m_etiquette1[0]->setText(QStringLiteral(" Dessin") + texte::nombreMessage(d.numero));

    // The drawing's base value; reussirdessin adds the bonuses to it.
    m_pointsdessin = d.valeurdessin;
    montrerPoints();
    rafraichirTotal();

    // The message, cleared or kept above, is carried across the layout reset.
    const QString garde = m_etiquette4->text();
    replacerMessage();
    m_etiquette4->setText(garde);
    m_commande1->setText(QStringLiteral("&Dessiner"));
    m_commande1->setDefault(false);
    placer(m_commande1, 5640, 5520);
    m_commande1->show();
    m_commande2->show();
    m_etiquette3->show();

    // The showing time, from which both tempsecoule at the check and decompter at the verdict
    // count.
    m_debut = horloge().secondes();
    m_texte1->show();
    m_texte1->setEnabled(true);
    {
        // Emptying the box at a new drawing leaves a kept message in place.
        const QSignalBlocker bloque(m_texte1);
        m_texte1->clear();
    }
    m_etiquette3->setText(pourEcran(invitecommande()));
    annoncer(m_texte1, m_etiquette1[0]->text().trimmed() + QStringLiteral(". ") + m_etiquette2[5]->text()
                           + QLatin1Char(' ') + m_modeleTableau->accessibleDescription() + QLatin1Char(' ')
                           + m_etiquette3->text());
    m_texte1->setFocus();
}

// ---- Typing commands ------------------------------------------------------------

bool Feuille5::eventFilter(QObject *objet, QEvent *evenement)
{
    if (objet == m_texte1) {
        if (evenement->type() == QEvent::KeyPress) {
            const auto *k = static_cast<QKeyEvent *>(evenement);
            if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
                // m_entree tells executercommande that the command was confirmed with Enter.
                m_entree = true;
                executercommande();
                // Consumed: the line edit never receives Enter.
                return true;
            }
            // Any other key clears the flag, so only the key press that set it counts as Enter.
            m_entree = false;
        } else if (evenement->type() == QEvent::FocusIn) {
            // With fewer than two characters typed, the box is back at the start of a command, so
            // the command prompt returns.
            if (m_texte1->text().trimmed().size() < 2)
                m_etiquette3->setText(pourEcran(invitecommande()));
        } else if (evenement->type() == QEvent::MouseButtonPress) {
            fermerbilan();
        }
    }
    return QWidget::eventFilter(objet, evenement);
}

// A new prompt is told once, not at each key that keeps it.
void Feuille5::annoncerInvite(const QString &invite)
{
    const QString texte = pourEcran(invite);
    if (m_etiquette3->text() == texte)
        return;
    m_etiquette3->setText(texte);
    annoncer(m_texte1, texte);
}

void Feuille5::changementTexte()
{
    // Each edit removes the previous message before the new text is judged.
    m_etiquette4->clear();
    if (m_texte1->text().trimmed().size() < 2)
        m_etiquette3->setText(pourEcran(invitecommande()));
    executercommande();
}

void Feuille5::dessiner()
{
    // After a success this button reads "&Continuer" and goes to the next drawing.
    if (m_etat == Etat::reussite) {
        continuer();
        return;
    }
    // At the end it reads "&Continuer" and leaves the activity.
    if (m_etat == Etat::fin) {
        m_commande1->hide();
        sequence().suivante();
        return;
    }
    // The button confirms the typed command as Enter would.
    m_entree = true;
    executercommande();
    if (!m_texte1->isHidden())
        m_texte1->setFocus();
}

void Feuille5::executercommande()
{
    // Outside Etat::dessin (during a check, after a success, at the end) typing changes nothing.
    if (m_etat != Etat::dessin)
        return;
    couleurMessage();
    const bool entree = m_entree;
    // The Enter flag is read once and cleared, so a later change of text is not taken as
    // confirmed.
    m_entree = false;
    switch (m_eleve.executercommande(m_texte1->text(), entree)) {
    case issuecommande::rien:
        break;
    case issuecommande::unelettre:
        montrerMessage(QStringLiteral("Écris une des commandes ci-dessous."));
        break;
    case issuecommande::inviteLongueur:
        annoncerInvite(invitelongueur());
        break;
    case issuecommande::inviteAngle:
        annoncerInvite(inviteangle());
        break;
    case issuecommande::inconnue:
        montrerMessage(QStringLiteral("Je ne comprends pas « ") + m_eleve.inconnue() + QStringLiteral(" »."));
        break;
    case issuecommande::nombrerefuse:
        montrerMessage(QStringLiteral("Écris l'un des nombres ci-dessus."));
        break;
    case issuecommande::sortie:
        montrerMessage(QStringLiteral("Cette ligne sortirait du tableau."));
        break;
    case issuecommande::tropdemouvements:
        // The board is redrawn before the modal message so the pupil sees the moves made.
        redessinerEleve();
        message(QStringLiteral("Tu as effectué trop de mouvements pour reproduire le dessin.") + session().sautligne
                + QStringLiteral("Tu devras refaire le dessin en MOINS d'étapes."));
        break;
    case issuecommande::executee:
    case issuecommande::effacee:
        redessinerEleve();
        // A carried-out or erased command empties the box for the next one.
        m_texte1->clear();
        annoncer(m_texte1, decriretortue(m_eleve.position()));
        break;
    }
}

// ---- The check ------------------------------------------------------------------

void Feuille5::verifierdessin()
{
    if (m_etat != Etat::dessin)
        return;
    // Etat::controle stops commands and a second check while the passes run.
    m_etat = Etat::controle;
    m_etiquette3->clear();
    couleurMessage();
    montrerMessage(QStringLiteral("JE  CORRIGE."));
    m_texte1->hide();
    m_commande1->hide();
    m_commande2->hide();
    // The pupil's drawing over the model, in thick red.
    m_modeleTableau->changer(contenu(m_modele, m_eleve.lignes(), QPoint(m_dessin.xdepart, m_dessin.ydepart)));
    // Time from showing to the check, used for the bonuses and the advice.
    m_tempscontrole = tempsecoule(m_debut, horloge().secondes());
    m_passes.commencer();
    m_minuterie2->start();
}

void Feuille5::passe()
{
    // Samples on the model board that still show pure blue.
    const int compte = m_modeleTableau->compterbleu();
    // The second pass is due only when the first found no uncovered model sample.
    if (m_passes.ajouter(compte) == passescontrole::suite::secondepasse) {
        // The roles swapped: the pupil's drawing thin blue under the model thick red.
        m_modeleTableau->changer(contenu(m_eleve.lignes(), m_modele, QPoint(m_dessin.xdepart, m_dessin.ydepart)));
        return;
    }
    m_minuterie2->stop();
    // The drawing's time runs to the verdict, a little past m_tempscontrole.
    decompter(m_debut, horloge().secondes());
    // Fewer than two samples found in the pass that ended the check means success.
    if (m_passes.reussi())
        reussite();
    else
        echec();
}

void Feuille5::reussite()
{
    m_etat = Etat::reussite;
    // Updates the pupil file and m_pointsdessin, then returns the message's lines.
    const QStringList lignes = reussirdessin(m_dessin, m_pointsdessin, m_tempscontrole);
    m_etiquette4->setText(lignes.join(QLatin1Char('\n')));
    encreLisible(m_etiquette4, noir, session().eleve.couleurfond);
    m_etiquette4->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_etiquette4->setWordWrap(true);
    // The fixed 5000-twip width makes adjustSize wrap the text and size its height.
    m_etiquette4->setFixedWidth(pixels(5000));
    m_etiquette4->setMinimumHeight(0);
    m_etiquette4->setMaximumHeight(QWIDGETSIZE_MAX);
    m_etiquette4->adjustSize();
    placer(m_etiquette4, 1000, 5000);
    // The width limits are lifted again so that replacerMessage can later reshape the label.
    m_etiquette4->setMinimumWidth(0);
    m_etiquette4->setMaximumWidth(QWIDGETSIZE_MAX);
    montrerPoints();
    rafraichirTotal();
    m_commande1->setText(QStringLiteral("&Continuer"));
    placer(m_commande1, 7500, 5520);
    m_commande1->setDefault(true);
    m_commande1->show();
    // The screen reader hears the lines joined by spaces rather than line breaks.
    annoncer(m_commande1, lignes.join(QLatin1Char(' ')));
    m_commande1->setFocus();
}

void Feuille5::continuer()
{
    m_commande1->hide();
    m_commande1->setDefault(false);
    // False when no drawing is left to show; the activity then ends.
    if (dessinsuivantpossible()) {
        m_etat = Etat::dessin;
        m_etiquette4->clear();
        // presenterdessin runs from the event loop and shows the next drawing.
        m_minuterie1->start();
    } else {
        terminer();
    }
}

void Feuille5::echec()
{
    m_etat = Etat::echec;
    const QString conseil = echouerdessin(m_dessin, m_tempscontrole);
    // Empty advice means time or drawings ran out, so the activity ends instead.
    if (conseil.isEmpty()) {
        terminer();
        return;
    }
    montrerMessage(conseil);
    // The advice stays for five seconds; when the wait returns false nothing more is done here.
    if (!attendreecran(this, 5.0))
        return;
    // The advice is kept through the next showing.
    m_garder = true;
    m_minuterie1->start();
}

void Feuille5::terminer()
{
    m_etat = Etat::fin;
    // Both timers stop so no showing or pass can follow the end.
    m_minuterie1->stop();
    m_minuterie2->stop();
    // Records the activity's result and returns the closing text.
    const QString texte = finconstructions();
    m_commande1->hide();
    m_commande2->hide();
    m_texte1->hide();
    m_etiquette3->hide();
    m_etiquette4->hide();
    m_etiquette4->setText(pourEcran(texte));
    m_etiquette4->setFont(policeEcran(arial, 13, true));
    encreLisible(m_etiquette4, noir, session().eleve.couleurfond);
    m_etiquette4->setWordWrap(true);
    m_etiquette4->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    placer(m_etiquette4, 500, 5040, 9500, 1000);
    m_etiquette4->show();
    // In Etat::fin this button leads dessiner to the next activity.
    m_commande1->setText(QStringLiteral("&Continuer"));
    placer(m_commande1, 4000, 5900);
    m_commande1->setDefault(true);
    m_commande1->show();
    annoncer(m_commande1, texte);
    m_commande1->setFocus();
}

// ---- Clicks on the screen -------------------------------------------------------

void Feuille5::mousePressEvent(QMouseEvent *e)
{
    // A click anywhere on the screen goes through fermerbilan before normal handling.
    fermerbilan();
    QWidget::mousePressEvent(e);
}

void Feuille5::mouseDoubleClickEvent(QMouseEvent *e)
{
    fermerbilan();
    QWidget::mouseDoubleClickEvent(e);
}
