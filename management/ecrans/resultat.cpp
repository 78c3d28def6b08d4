/*
 * Shows a results report as a card over the screen beneath, filled from the session's pupil record
 * and the bilan module's calculations. The constructor builds the widgets, takes pupil or
 * management mode from session().bilaneleve, and starts a one-millisecond single-shot timer whose
 * tick, afficher, fills the card; in management mode etape moves through the registrations marked
 * choisie and restarts the same timer. session().bilanouvert is true while the report is open and
 * is cleared by fermer and by the destructor. Printing goes through imprimante(): commencer, then
 * the bilan printing calls, then terminer or terminerimpression.
 */
#include "management/ecrans/resultat.h"

#include "core/etatsession.h"
#include "core/fichiereleve.h"
#include "core/imprimante.h"
#include "core/messages.h"
#include "core/navigation.h"
#include "management/impressionbilan.h"
#include "management/inscriptions.h"
#include "shell/ecrans/accessibilite.h"
#include "shell/ecrans/echelonner.h"

#include <QApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QTimer>

namespace {

const QString arial = QStringLiteral("Arial");
// Colour values are passed to couleurBGR, fond and encre, which take them in blue-green-red order.
constexpr qint32 bleufonce = 0x800000;
constexpr qint32 blanc = 0xFFFFFF;
constexpr qint32 jaune = 0x00FFFF;
constexpr qint32 grisclair = 0xC0C0C0;

// The card's design size in each mode.
constexpr double largeurgestion = 7965;
constexpr double hauteurgestion = 5955;
constexpr double largeureleve = 8085;
constexpr double hauteureleve = 5500;

// The grid of the lessons' letters, drawn as a picture: boxes, numbers, letters.
class GrilleBilan final : public QWidget {
public:
    // Holds a reference to the list, not a copy: it is resultat::m_cellules, which afficher
    // replaces before calling actualiser, so the grid must not outlive its resultat. Mouse events
    // pass through the grid to the card beneath it.
    GrilleBilan(const QList<bilan::Cellule> &cellules, QWidget *parent)
        : QWidget(parent), m_cellules(cellules)
    {
        setObjectName(QStringLiteral("Grille"));
        setFont(policeEcran(arial, 9.75, true));
        setAccessibleName(QStringLiteral("Niveau de réussite de chaque leçon"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

    // Rebuilds the accessible description from the current cells, for example "leçon 12 : B, leçon
    // 13 : D", and schedules a repaint; it must be called after every change to the referenced
    // list, since the grid has no other way to notice one.
    void actualiser()
    {
        QStringList description;
        for (const bilan::Cellule &c : m_cellules)
            description << QStringLiteral("leçon %1 : %2").arg(c.numero.trimmed(), QString(c.lettre));
        setAccessibleDescription(description.join(QStringLiteral(", ")));
        update();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setFont(font());
        for (const bilan::Cellule &c : m_cellules) {
            // Each box sits at its column and row times the spacing; a vertical line at
            // bilan::separation splits it into the lesson number, right-aligned within its
            // margins, and the letter, centred in the rest.
            const QRect boite(pixels(c.colonne * bilan::ecartcolonnes), pixels(c.rangee * bilan::ecartrangees),
                              pixels(bilan::largeurcellule), pixels(bilan::hauteurcellule));
            p.setPen(couleurBGR(grisclair));
            p.drawRect(boite);
            const int separation = boite.left() + pixels(bilan::separation);
            p.drawLine(separation, boite.top(), separation, boite.bottom());
            p.setPen(couleurBGR(blanc));
            const QRect numero(boite.left() + pixels(bilan::margenumero), boite.top(),
                               pixels(bilan::separation - 2 * bilan::margenumero), boite.height());
            p.drawText(numero, Qt::AlignRight | Qt::AlignVCenter, c.numero.trimmed());
            const QRect lettre(separation, boite.top(), boite.right() - separation, boite.height());
            p.drawText(lettre, Qt::AlignCenter, QString(c.lettre));
        }
    }

private:
    const QList<bilan::Cellule> &m_cellules;
};

// Makes a bold 9.75-point Arial label with the given object name, text and ink colour; callers set
// a smaller font afterwards where they need one.
QLabel *etiquette(QWidget *parent, const QString &nom, const QString &texte, qint32 couleur)
{
    auto *e = new QLabel(texte, parent);
    e->setObjectName(nom);
    e->setFont(policeEcran(arial, 9.75, true));
    encre(e, couleur);
    return e;
}

} // namespace

resultat::resultat(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("resultat"));
    setWindowTitle(QStringLiteral("Bilan des apprentissages"));
    etatsession &s = session();
    // The mode must be known before centrer, which sizes and places the card from it.
    m_eleve = s.bilaneleve;
    construire();
    s.bilanouvert = true;

    if (m_eleve) {
        for (QPushButton *b : m_commande1)
            b->hide();
        m_commande2->show();
        m_commande2->setEnabled(true);
        m_commande2->setDefault(true);
        // In pupil mode only Continuer remains. It is placed at the left when the report opens
        // over the enquetes screen, and otherwise near the middle: 3300 plus half of 1500 is 4050,
        // close to half the 8085-wide card.
        placer(m_commande2, s.ecrancourant == ecran::enquetes ? 250 : 3300, 4400, 1500, 420);
    } else {
        // Choosing other registrations is offered only when more than one entry of the group has a
        // path; entries with an empty path are not counted.
        int inscrites = 0;
        for (const EntreeInscription &e : std::as_const(s.inscriptionsgroupe))
            inscrites += e.chemin.isEmpty() ? 0 : 1;
        m_commande1[3]->setEnabled(inscrites > 1);
    }
    // Tab goes round the card's buttons: leaving the card would close it.
    garderTab(this);
    centrer();
    // Closing when the focus goes to the screen beneath; boxes and other windows
    // do not count.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *maintenant) {
        if (maintenant && maintenant->window() == window() && !isAncestorOf(maintenant) && isVisible())
            fermer();
    });
    // The first tick shows the first chosen registration: with m_index at -1 and m_enavant true,
    // afficher searches forward from index 0.
    m_minuterie1->start();
}

resultat::~resultat()
{
    session().bilanouvert = false;
}

void resultat::construire()
{
    m_carte = new QFrame(this);
    m_carte->setObjectName(QStringLiteral("carte"));
    // m_carte is held as a QWidget pointer, so the frame settings need a cast back to the QFrame
    // created just above.
    static_cast<QFrame *>(m_carte)->setFrameShape(QFrame::Panel);
    static_cast<QFrame *>(m_carte)->setFrameShadow(QFrame::Raised);
    static_cast<QFrame *>(m_carte)->setLineWidth(2);
    fond(m_carte, bleufonce);
    m_carte->setAccessibleName(QStringLiteral("Bilan des apprentissages"));

    const QString legendes[4] = {QStringLiteral("Nom : "), QStringLiteral("Nombre de leçons terminées : "),
                                 QStringLiteral("Niveau moyen de réussite : "),
                                 QStringLiteral("Niveau de réussite de chaque leçon")};
    // Tops of the four captions in design units, from top to bottom.
    const double hauts[4] = {240, 600, 960, 1440};
    for (int k = 0; k < 4; ++k) {
        m_etiquette1[static_cast<size_t>(k)] =
            etiquette(m_carte, QStringLiteral("Etiquette1_%1").arg(k), legendes[k], blanc);
        placer(m_etiquette1[static_cast<size_t>(k)], 240, hauts[k]);
        m_etiquette1[static_cast<size_t>(k)]->adjustSize();
    }
    // Each value just right of its caption.
    for (int k = 0; k < 3; ++k) {
        QLabel *legende = m_etiquette1[static_cast<size_t>(k)];
        QLabel *valeur = etiquette(m_carte, QStringLiteral("Etiquette2_%1").arg(k), QString(), jaune);
        // The geometry is read after adjustSize in the previous loop, so each value starts one
        // pixel past its caption's actual text width and shares its top and height.
        valeur->setGeometry(legende->geometry().right() + 1, legende->y(), pixels(4200), legende->height());
        legende->setBuddy(valeur);
        m_etiquette2[static_cast<size_t>(k)] = valeur;
    }
    const QString saut = QStringLiteral("\n");
    // The fifth caption is the key to the letters, two lines joined by a newline; the runs of
    // blanks line the ranges up in columns.
    m_etiquette1[4] = etiquette(m_carte, QStringLiteral("Etiquette1_4"),
                                QStringLiteral("A-C : très bien             G-I : assez bien              M-Z : échec")
                                    + saut + QStringLiteral("D-F : bien                    J-L : insuffisant"),
                                blanc);
    m_etiquette1[4]->setFont(policeEcran(arial, 8.25, true));
    placer(m_etiquette1[4], 1200, 3720, 6500, 480);

    m_etiquette4 = etiquette(m_carte, QStringLiteral("Etiquette4"), QString(), blanc);
    m_etiquette4->setFont(policeEcran(arial, 8.25, true));
    m_etiquette4->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    placer(m_etiquette4, 4560, 240, 3300, 1100);

    // The grid receives m_cellules by reference; the list stays empty until the first afficher
    // fills it.
    m_grille = new GrilleBilan(m_cellules, m_carte);
    // Sized for ten columns and seven rows: the last cell starts 9 column spacings across and 6
    // row spacings down, plus one cell and a 15-unit border.
    placer(m_grille, 260, 1740, 9 * bilan::ecartcolonnes + bilan::largeurcellule + 15,
           6 * bilan::ecartrangees + bilan::hauteurcellule + 15);

    const QString boutons[7] = {
        QStringLiteral("Lire l'inscription &suivante   "), QStringLiteral("Lire l'inscription &précédente"),
        QStringLiteral("&Choisir un autre groupe      "),   QStringLiteral("Choisir d'&autres inscriptions"),
        QStringLiteral("&Imprimer le bilan ci-dessus"),    QStringLiteral("Imprimer &toutes les inscriptions choisies"),
        QStringLiteral("&Quitter")};
    // Two columns: reading on the left, choosing again on the right, then printing.
    const double places[7][2] = {{120, 4290}, {120, 4680}, {4000, 4290}, {4000, 4680},
                                 {120, 5070}, {4000, 5070}, {2060, 5460}};
    for (int k = 0; k < 7; ++k) {
        auto *b = new QPushButton(boutons[k], m_carte);
        b->setObjectName(QStringLiteral("Commande1_%1").arg(k));
        b->setFont(policeEcran(arial, 8.25, true));
        // With autoDefault, Enter presses whichever button has the focus.
        b->setAutoDefault(true);
        placer(b, places[k][0], places[k][1], 3840, 360);
        // Every button's keys go through eventFilter, so Page Up, Page Down and Space behave the
        // same whichever button has the focus.
        b->installEventFilter(this);
        // The blanks that line the captions up are not read out.
        b->setAccessibleName(QString(boutons[k]).remove(QLatin1Char('&')).trimmed());
        m_commande1[static_cast<size_t>(k)] = b;
    }
    connect(m_commande1[0], &QPushButton::clicked, this, [this] { etape(true); });
    connect(m_commande1[1], &QPushButton::clicked, this, [this] { etape(false); });
    connect(m_commande1[2], &QPushButton::clicked, this, [this] {
        // The report closes first, then inscriptions::apresbilan is told which step of the
        // registration screen to return to.
        fermer();
        inscriptions::apresbilan(inscriptions::RetourBilan::ListerGroupes);
    });
    connect(m_commande1[3], &QPushButton::clicked, this, [this] {
        // Every choice is cleared before returning, so the registration screen starts with none
        // chosen.
        for (EntreeInscription &e : session().inscriptionsgroupe)
            e.choisie = false;
        fermer();
        inscriptions::apresbilan(inscriptions::RetourBilan::ChoisirAutres);
    });
    connect(m_commande1[4], &QPushButton::clicked, this, &resultat::imprimerci);
    connect(m_commande1[5], &QPushButton::clicked, this, &resultat::imprimertout);
    connect(m_commande1[6], &QPushButton::clicked, this, &resultat::quitter);

    m_commande2 = new QPushButton(QStringLiteral("&Continuer"), m_carte);
    m_commande2->setObjectName(QStringLiteral("Commande2"));
    m_commande2->setFont(policeEcran(arial, 9.75, true));
    m_commande2->hide();
    m_commande2->setEnabled(false);
    m_commande2->installEventFilter(this);
    connect(m_commande2, &QPushButton::clicked, this, &resultat::fermer);

    m_etiquette3 = etiquette(m_carte, QStringLiteral("Etiquette3"), QString(), blanc);
    m_etiquette3->setFrameShape(QFrame::Box);
    m_etiquette3->setAlignment(Qt::AlignCenter);
    m_etiquette3->setFont(policeEcran(arial, 12, true));
    placer(m_etiquette3, 1200, 4290, 5565, 1200);
    m_etiquette3->hide();

    m_minuterie1 = new QTimer(this);
    m_minuterie1->setObjectName(QStringLiteral("Minuterie1"));
    m_minuterie1->setSingleShot(true);
    // A one-millisecond single-shot timer defers afficher to the event loop, after the constructor
    // or key press that started it has returned.
    m_minuterie1->setInterval(1);
    connect(m_minuterie1, &QTimer::timeout, this, &resultat::afficher);
}

void resultat::centrer()
{
    const double largeur = m_eleve ? largeureleve : largeurgestion;
    const double hauteur = m_eleve ? hauteureleve : hauteurgestion;
    const int l = pixels(largeur);
    // The card is centred horizontally, at x 0 when this widget is narrower than the card, with
    // its top at 300 design units in pupil mode and 100 otherwise; resizeEvent calls this again so
    // the card stays centred.
    m_carte->setGeometry(std::max(0, (width() - l) / 2), pixels(m_eleve ? 300 : 100), l, pixels(hauteur));
}

void resultat::resizeEvent(QResizeEvent *e)
{
    QWidget::resizeEvent(e);
    centrer();
}

bool resultat::chercher(int depuis, int pas) const
{
    const QList<EntreeInscription> &liste = session().inscriptionsgroupe;
    // Scans from the entry after depuis (pas 1) or before it (pas -1) to the end of the list in
    // that direction; with depuis at -1 and pas 1 it starts at index 0. It only reads choisie and
    // never moves m_index.
    for (int i = depuis + pas; i >= 0 && i < liste.size(); i += pas)
        if (liste.at(i).choisie)
            return true;
    return false;
}

void resultat::etape(bool avant)
{
    m_enavant = avant;
    // Restarting a running timer delays its tick, so two quick presses before a tick move only one
    // step.
    m_minuterie1->start();
}

void resultat::afficher()
{
    etatsession &s = session();
    fichiereleve &e = s.eleve;
    bool lu = true;
    if (m_eleve) {
        // In pupil mode the session's record is already loaded, so the return code is set to 0 to
        // keep its results.
        s.coderetour = 0;
    } else {
        const QList<EntreeInscription> &liste = s.inscriptionsgroupe;
        const int pas = m_enavant ? 1 : -1;
        // Moves m_index to the next chosen entry in the set direction; when there is none it stays
        // put, so with nothing chosen the first tick leaves it at -1 and takes the empty branch
        // below.
        for (int i = m_index + pas; i >= 0 && i < liste.size(); i += pas) {
            if (liste.at(i).choisie) {
                m_index = i;
                break;
            }
        }
        m_commande1[0]->setEnabled(chercher(m_index, 1));
        m_commande1[1]->setEnabled(chercher(m_index, -1));
        // These placeholders remain as the name unless lirefiche overwrites them.
        e.prenom = QStringLiteral("?");
        e.nom = QStringLiteral("?");
        if (m_index >= 0 && m_index < liste.size()) {
            lirefiche(liste.at(m_index).chemin, false);
            // lirefiche reports through s.coderetour; any non-zero code marks the file as
            // unreadable and brings the warning below.
            lu = s.coderetour == 0;
        } else {
            // Nothing chosen: an empty report, with nothing to warn about.
            s.coderetour = 1;
        }
    }
    m_etiquette2[0]->setText(e.prenom + QStringLiteral("  ") + e.nom);
    // Any non-zero code, the empty case included, clears the lesson data, so the report shows no
    // results instead of those left in the session's record.
    if (s.coderetour != 0) {
        e.indexlecon = 0;
        e.activiteseleve.clear();
        e.listelecons.clear();
        e.resultatsecrits.clear();
        e.resultatsenquetes.clear();
        e.resultatsconstructions.clear();
    }
    // The weights come from the global weighting setting and the pupil's own activities; they are
    // kept in m_poids and also feed the activity list.
    m_poids = bilan::poids(s.reglages.ponderation, e.activiteseleve);
    const bilan::Resultat r = bilan::calculerbilan(e, m_poids);
    m_etiquette2[1]->setText(QString::number(r.nombre));
    m_etiquette2[2]->setText(r.moyenne);
    m_etiquette4->setText(bilan::activiteschoisies(e.activiteseleve, m_poids, QStringLiteral("\n")));
    m_cellules = bilan::grille(r);
    static_cast<GrilleBilan *>(m_grille)->actualiser();

    // The warning is given only for an unreadable file, not for the empty case, where lu stays
    // true.
    if (!lu)
        message(QStringLiteral("Le fichier de cet utilisateur est abîmé."));

    // Focus goes to the first usable button: Continuer in pupil mode, otherwise next, then
    // previous, and finally Choisir un autre groupe, which is never disabled here.
    if (m_eleve)
        m_commande2->setFocus();
    else if (m_commande1[0]->isEnabled())
        m_commande1[0]->setFocus();
    else if (m_commande1[1]->isEnabled())
        m_commande1[1]->setFocus();
    else
        m_commande1[2]->setFocus();
}

void resultat::imprimerci()
{
    const etatsession &s = session();
    // Prints only the record on screen, s.eleve, starting at bilan::hautpremier; the print job is
    // named after the group code.
    imprimante().commencer(QStringLiteral("bilan groupe ") + s.codegroupe);
    policeimprimante(11, false);
    bilan::imprimerbilan(s.eleve, s.codegroupe, s.reglages.ponderation, bilan::hautpremier);
    terminerimpression();
}

void resultat::imprimertout()
{
    etatsession &s = session();
    QStringList chemins;
    for (const EntreeInscription &e : std::as_const(s.inscriptionsgroupe))
        if (e.choisie)
            chemins << e.chemin;
    imprimante().commencer(QStringLiteral("bilan groupe ") + s.codegroupe);
    policeimprimante(11, false);
    // The progress label replaces the six action buttons only for more than two reports; repaint
    // draws it at once, since the printing below runs before the event loop can paint.
    if (chemins.size() > 2) {
        for (int k = 0; k < 6; ++k)
            m_commande1[static_cast<size_t>(k)]->hide();
        m_etiquette3->setText(QStringLiteral("\nImpression du bilan\ndes")
                              + QStringLiteral(" %1").arg(chemins.size())
                              + QStringLiteral(" inscriptions choisies"));
        m_etiquette3->show();
        m_etiquette3->repaint();
    }
    // The reports are read one after the other into the session's record; the
    // report on the screen stays the one shown, for its own printing.
    const fichiereleve affiche = s.eleve;
    bilan::imprimerinscriptions(chemins, s.codegroupe, s.reglages.ponderation);
    s.eleve = affiche;
    const ResultatImpression r = imprimante().terminer();
    m_etiquette3->hide();
    for (int k = 0; k < 6; ++k)
        m_commande1[static_cast<size_t>(k)]->show();
    // The printing's outcome is announced only after the label is hidden and the buttons are back.
    annoncerimpression(r);
}

void resultat::quitter()
{
    // Resets the lesson index, opens the identification screen and closes the registration screen
    // before closing the report itself.
    session().eleve.indexlecon = 0;
    navigation().ouvrir(ecran::identification);
    navigation().fermer(ecran::inscription);
    fermer();
}

void resultat::fermer()
{
    // Returns at once when the report is already closed, so the focus handler, a click and the
    // buttons may all call this without closing the bilan screen twice.
    if (!session().bilanouvert && !isVisible())
        return;
    session().bilanouvert = false;
    hide();
    navigation().fermer(ecran::bilan);
}

void resultat::mousePressEvent(QMouseEvent *e)
{
    // A click around the report lands on the screen beneath it.
    QWidget::mousePressEvent(e);
    // The click position is in this widget's coordinates, the same ones as the card's geometry,
    // since the card is its child.
    if (!m_carte->geometry().contains(e->position().toPoint()))
        fermer();
}

bool resultat::eventFilter(QObject *objet, QEvent *evenement)
{
    // Page Up and Page Down step to the previous or next chosen registration only when that button
    // is enabled, and Space closes the report only while Continuer shows. All three keys are
    // consumed even when they do nothing, as is the release of Space, so Space never presses a
    // focused button.
    if (evenement->type() == QEvent::KeyPress) {
        const auto *k = static_cast<QKeyEvent *>(evenement);
        switch (k->key()) {
        case Qt::Key_PageUp:
            if (!m_eleve && m_commande1[1]->isEnabled())
                etape(false);
            return true;
        case Qt::Key_PageDown:
            if (!m_eleve && m_commande1[0]->isEnabled())
                etape(true);
            return true;
        case Qt::Key_Space:
            if (m_commande2->isVisible())
                fermer();
            return true;
        default:
            break;
        }
    } else if (evenement->type() == QEvent::KeyRelease
               && static_cast<QKeyEvent *>(evenement)->key() == Qt::Key_Space) {
        return true;
    }
    return QWidget::eventFilter(objet, evenement);
}
