/*
 * The lesson editor's shell screen, which keeps its progress in session(): leconcourante is the
 * chosen number and tableenonces holds the lesson's items. The constructor builds every control
 * hidden except the counting label, and a 1 ms one-shot timer (Minuterie2) then reserves the
 * lessons' lock, starts its refresh and recounts the lessons. Minuterie1 then fills the number
 * list. Choosing a number loads the lesson and puts the focus in the level box; Enter there shows
 * the current item through an ItemEnquete or ItemProbleme, picked by the mode. Item buttons 1 to 5
 * have the item editor save before anything moves, and button 6 leaves without saving.
 */
#include "editor/ecrans/creerexercice.h"

#include "core/etatsession.h"
#include "core/menus.h"
#include "core/messages.h"
#include "core/navigation.h"
#include "editor/ecrans/controlesediteur.h"
#include "editor/ecrans/itemenquete.h"
#include "editor/ecrans/itemprobleme.h"
#include "editor/editionlecon.h"
#include "investigations/enquetes.h"
#include "problems/lecons.h"
#include "shell/ecrans/echelonner.h"
#include "shell/ecrans/champfiltre.h"
#include "shell/ecrans/entreebouton.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

using namespace controlesediteur;

namespace {

const QString arial = QStringLiteral("Arial");

// The range of lesson numbers; the list holds one entry per number, so an entry's index is its
// number minus one.
constexpr int premierelecon = 1;
constexpr int dernierelecon = 150;

// Indexed by button number, 1 to 6; entry 0 is never used, so k picks its caption directly.
const char *const legendes3[7] = {
    "",
    "Présenter l'item &suivant",
    "Présenter l'item &précédent",
    "&Choisir une autre leçon",
    "S&upprimer  cette leçon",
    "&Enregistrer et quitter",
    "&Quitter sans enregistrer",
};

// Each single-shot timer with a 1 ms interval runs its work from the event loop once the
// constructor has returned, not inside it.
QTimer *minuterie(QObject *parent, const QString &nom)
{
    auto *t = new QTimer(parent);
    t->setObjectName(nom);
    t->setSingleShot(true);
    t->setInterval(1);
    return t;
}

} // namespace

creerexercice::creerexercice(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("creerexercice"));
    // Enter presses the focused button here as in every window, whoever opens the
    // screen.
    installerEntreeBouton();
    etatsession &s = session();
    s.ecrancourant = ecran::editeur;
    // Any screen mode other than investigations is edited as problems.
    m_mode = s.modeecran == editionlecon::modeenquetes ? editionlecon::modeenquetes : editionlecon::modeproblemes;
    echelonner(this);
    fond(this, fondediteur);
    construire();
    regleMenus();
    // With no current lesson, listelecons later selects index 0, that is lesson 1.
    s.leconcourante = 0;
    s.eleve.indexlecon = 0;
    // The lock, the recount and the list filling all run after construction, chained by the two
    // timers.
    m_minuterie2->start();
}

creerexercice::~creerexercice()
{
    // Closing the window moves the focus out of the lesson box, and the combo box then
    // commits its text and signals a change: by then this screen is being destroyed and
    // must hear nothing more from its own controls.
    for (QObject *enfant : findChildren<QObject *>()) {
        enfant->disconnect(this);
        enfant->removeEventFilter(this);
    }
}

void creerexercice::construire()
{
    m_page = pagecentree(this);

    // Shows the reading notice while the lessons are counted; the investigation item editor later
    // reuses it for "Item #n".
    m_etiquette5 = etiquette(m_page, QStringLiteral("Etiquette5"), QStringLiteral("Lecture des leçons déjà créées"), 120,
                             150, 6000, 360, 12, true);
    m_etiquette6 = etiquette(m_page, QStringLiteral("Etiquette6"), QStringLiteral("Numéro des leçons"), 120, 20, 2600, 230);

    m_liste1 = new QComboBox(m_page);
    m_liste1->setObjectName(QStringLiteral("Liste1"));
    m_liste1->setEditable(true);
    // Typed numbers are never added as entries, so the list keeps exactly 150 entries and
    // listelecons can skip refilling it.
    m_liste1->setInsertPolicy(QComboBox::NoInsert);
    m_liste1->setMaxVisibleItems(15);
    m_liste1->setFont(policeEcran(arial, 10, true));
    m_liste1->lineEdit()->setFont(policeEcran(arial, 10, true));
    // A lesson number: digits only, three at most, however they arrive (the shared
    // filter, in place of a validator of this screen's own).
    filtrer(m_liste1->lineEdit(), saisie::chiffres(3));
    placer(m_liste1, 120, 250, 1400, 300);
    // Both the combo box and its line edit are filtered, because key and focus events may reach
    // either one.
    m_liste1->installEventFilter(this);
    m_liste1->setAccessibleName(m_etiquette6->text());
    m_liste1->lineEdit()->setAccessibleName(m_etiquette6->text());
    m_etiquette6->setBuddy(m_liste1);
    m_liste1->lineEdit()->installEventFilter(this);
    // Both a picked entry and typed text lead to selectionliste; m_remplissage silences them while
    // the list is being refilled.
    connect(m_liste1, &QComboBox::currentIndexChanged, this, [this] { selectionliste(); });
    connect(m_liste1, &QComboBox::editTextChanged, this, [this] { selectionliste(); });

    m_commande1 = bouton(m_page, QStringLiteral("Commande1"), QStringLiteral("&Choisir"), 1640, 240, 1300, 320);
    m_commande1->setDefault(true);
    connect(m_commande1, &QPushButton::clicked, this, [this] { choisirlecon(); });

    m_etiquette2[0] = etiquette(m_page, QStringLiteral("Etiquette2_0"), QString(), 3100, 20, 3800, 230);
    m_texte1 = new QLineEdit(m_page);
    m_texte1->setObjectName(QStringLiteral("Texte1_0"));
    m_texte1->setMaxLength(15);
    m_texte1->setFont(policeEcran(arial, 10, true));
    placer(m_texte1, 3100, 250, 2400, 290);
    m_texte1->installEventFilter(this);
    // The label above tells the lesson's number once one is chosen; the box is named
    // by what it holds.
    m_texte1->setAccessibleName(QStringLiteral("Niveau scolaire de la leçon"));
    m_etiquette2[0]->setBuddy(m_texte1);

    // Holds the count sentence or the Enter prompt, and is handed to the item editor as its
    // information line.
    m_etiquette2[1] = etiquette(m_page, QStringLiteral("Etiquette2_1"), QString(), 120, 900, 9360, 320, 10, true);

    // The buttons sit in two rows of three: k = 5 gives i = 4, so x = xs[1] = 3280 and y = 6320
    // (second row).
    const double xs[3] = {120, 3280, 6440};
    for (int k = 1; k <= 6; ++k) {
        const int i = k - 1;
        auto *b = bouton(m_page, QStringLiteral("Commande3_%1").arg(k), QString::fromUtf8(legendes3[k]), xs[i % 3],
                         i < 3 ? 5990 : 6320, 3040, 300);
        connect(b, &QPushButton::clicked, this, [this, k] { commande3(k); });
        // Slot 0 of the array stays null; the item editor indexes it from 1 to 6.
        m_commande3[static_cast<size_t>(k)] = b;
    }

    m_etiquette7 = etiquette(m_page, QStringLiteral("Etiquette7"), QString(), 120, 4720, 9360, 1180, 9, false);
    m_etiquette7->setWordWrap(true);
    m_etiquette7->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    if (m_mode == editionlecon::modeenquetes) {
        // In investigation mode the help line is moved down and narrowed, clear of the item's
        // larger controls.
        placer(m_etiquette7, 5000, 5600, 5000, 360);
        m_item = new ItemEnquete(m_page, m_etiquette7, m_etiquette5, m_etiquette2[1]);
    } else {
        m_item = new ItemProbleme(m_page, m_etiquette7, m_etiquette2[1]);
    }
    // The item editor shows, enables and disables buttons 1 to 4 through this array.
    m_item->boutons(m_commande3.data());

    m_minuterie1 = minuterie(this, QStringLiteral("Minuterie1"));
    connect(m_minuterie1, &QTimer::timeout, this, [this] { listelecons(); });
    m_minuterie2 = minuterie(this, QStringLiteral("Minuterie2"));
    connect(m_minuterie2, &QTimer::timeout, this, [this] {
        // An editor already open on another computer: this one leaves before it
        // writes anything (the recount writes the catalogue).
        m_verrou = editionlecon::reserverlecons();
        // A null lock means the reservation failed.
        if (!m_verrou) {
            quitter();
            return;
        }
        m_entretien->start();
        recompter();
    });
    m_entretien = new QTimer(this);
    // The refresh period is given in seconds, and QTimer takes milliseconds.
    m_entretien->setInterval(static_cast<int>(verrou::rafraichissement * 1000));
    connect(m_entretien, &QTimer::timeout, this, [this] { m_verrou->rafraichir(); });

    // While the lessons are counted only the label shows.
    for (QWidget *w : std::initializer_list<QWidget *>{m_etiquette6, m_liste1, m_commande1, m_etiquette2[0], m_texte1,
                                                       m_etiquette2[1]})
        w->hide();
    for (int k = 1; k <= 6; ++k)
        m_commande3[static_cast<size_t>(k)]->hide();

    // The focus moves from the level box to the item's boxes, then to the buttons.
    setTabOrder(m_liste1, m_commande1);
    setTabOrder(m_commande1, m_texte1);
}

void creerexercice::regleMenus()
{
    navigation().titre(editionlecon::titreediteur(m_mode));
    // Declared through the logic layer: the screen does not reach the main window.
    declarermenusenseignant();
}

// Recounts the lessons, then shows the choosing controls and lets Minuterie1 fill the list from
// the event loop.
void creerexercice::recompter()
{
    editionlecon::recompterlecons();
    m_etiquette5->clear();
    for (QWidget *w : std::initializer_list<QWidget *>{m_etiquette2[0], m_texte1, m_liste1, m_commande1, m_etiquette6,
                                                       m_commande3[6]})
        w->show();
    m_minuterie1->start();
}

void creerexercice::listelecons()
{
    etatsession &s = session();
    // Only button 6 (leave) is usable until a lesson is chosen.
    for (int k = 1; k <= 5; ++k)
        m_commande3[static_cast<size_t>(k)]->hide();
    m_etiquette2[1]->clear();
    m_etiquette5->clear();
    m_item->cacher();
    effacer(m_etiquette7);
    m_remplissage = true;
    // Refills only when the list does not already hold the 150 numbers.
    if (m_liste1->count() != dernierelecon) {
        m_liste1->clear();
        for (int n = premierelecon; n <= dernierelecon; ++n)
            m_liste1->addItem(QString::number(n));
    }
    // Preselects the lesson after the current one: leconcourante 12 gives index 12, shown as "13";
    // 0 or 150 gives index 0, shown as "1".
    const int index = (s.leconcourante >= 1 && s.leconcourante <= 149) ? s.leconcourante : 0;
    m_liste1->setCurrentIndex(index);
    // The editable text is set to match, since setting the index alone may leave older typed text
    // in the box.
    m_liste1->setEditText(m_liste1->itemText(index));
    m_remplissage = false;
    m_liste1->show();
    m_commande1->show();
    m_commande1->setDefault(true);
    m_etiquette6->show();
    m_commande3[6]->show();
    m_liste1->setFocus(Qt::OtherFocusReason);
    // Called once here, because the signals fired during the refill were ignored.
    selectionliste();
}

// A new number selected or typed in the list.
void creerexercice::selectionliste()
{
    // Ignores changes made while the list is refilled, or while it is hidden after a lesson was
    // chosen.
    if (m_remplissage || m_liste1->isHidden())
        return;
    // Empty or partly typed text converts to 0 and is shown as lesson 0; range checking waits for
    // choisirlecon.
    session().leconcourante = m_liste1->currentText().trimmed().toInt();
    afficherlecon();
}

void creerexercice::afficherlecon()
{
    const int n = session().leconcourante;
    // Deletion stays disabled until a valid lesson is actually chosen.
    m_commande3[4]->setEnabled(false);
    m_etiquette2[0]->setText(QStringLiteral("Niveau scolaire de la leçon ") + QString::number(n));
    m_texte1->setText(niveaulecon(n));
    m_etiquette2[1]->setText(editionlecon::phrasecompte(m_mode, editionlecon::comptemode(m_mode, n)));
    m_etiquette2[1]->show();
}

void creerexercice::choisirlecon()
{
    etatsession &s = session();
    // The number is read again here, because choosing may happen without any change signal having
    // been sent.
    s.leconcourante = m_liste1->currentText().trimmed().toInt();
    afficherlecon();
    // The lesson's header is shown before this check, so an out-of-range number still appears
    // while the message asks for another.
    if (s.leconcourante < premierelecon || s.leconcourante > dernierelecon) {
        message(QStringLiteral("Choisir un numéro") + s.sautligne + QStringLiteral("entre 1 et 150."),
                Icone::Exclamation);
        m_liste1->setFocus(Qt::OtherFocusReason);
        return;
    }
    m_liste1->hide();
    m_commande1->hide();
    m_etiquette6->hide();
    // A lesson without a file starts with ten empty problems (or two empty
    // investigations).
    if (m_mode == 1)
        lirecodesenquetes();
    else
        lirelecon();
    // The delete button is enabled only when the logic layer says this lesson may be deleted.
    m_commande3[4]->setEnabled(editionlecon::leconsupprimable(s.leconcourante));
    m_itemedite = 1;
    // The focus change reaches focusniveau through the event filter; focusniveau is also called
    // directly below.
    m_texte1->setFocus(Qt::OtherFocusReason);
    focusniveau();
}

// The level box has the focus: the item is put away and the editor waits for Enter.
void creerexercice::focusniveau()
{
    effacer(m_etiquette7);
    m_item->cacher();
    m_commande3[1]->hide();
    m_commande3[2]->hide();
    // Buttons 3 to 5 need a chosen lesson, which is the case only once the list is hidden.
    if (m_liste1->isHidden()) {
        m_commande3[3]->show();
        m_commande3[4]->show();
        m_commande3[5]->show();
    }
    m_etiquette2[1]->setText(QStringLiteral("Pour continuer, appuyez sur la touche «ENTRÉE» («ENTER»)."));
    m_etiquette2[1]->show();
}

void creerexercice::montreritem()
{
    m_item->montrer(m_itemedite);
    m_item->premiereboite()->setFocus(Qt::OtherFocusReason);
}

QString creerexercice::niveau() const
{
    return m_texte1->text();
}

// Button 6 leaves without saving and button 4 deletes after confirmation; every other button saves
// through the item editor first.
void creerexercice::commande3(int k)
{
    etatsession &s = session();
    if (k == 6) {
        quitter();
        return;
    }
    if (k == 4) {
        // The default answer is No, so Enter alone never deletes.
        const int reponse = messagerie().afficher({s.titremessage, editionlecon::questionsuppression(m_mode),
                                                   Icone::Question, BoutonOui | BoutonNon, BoutonNon});
        if (reponse != BoutonOui) {
            // On a refusal the focus goes back to the investigation's first box if it is on
            // screen, and otherwise to the level box.
            if (m_mode == editionlecon::modeenquetes && m_item->affiche())
                m_item->premiereboite()->setFocus(Qt::OtherFocusReason);
            else
                m_texte1->setFocus(Qt::OtherFocusReason);
            return;
        }
        editionlecon::supprimerlecon(m_mode, niveau());
        m_itemedite = 1;
        m_texte1->setFocus(Qt::OtherFocusReason);
        focusniveau();
        return;
    }
    // A refused save leaves the item, its focus and the buttons as they are.
    if (m_item->enregistrer(k, m_itemedite, niveau()) == ItemEditeur::Issue::refuse)
        return;
    // Moving is clamped to the lesson's items: "next" on item 10 of a problem lesson stays on 10.
    const int dernier = m_mode == editionlecon::modeenquetes ? 2 : 10;
    switch (k) {
    case 1:
        m_itemedite = std::min(m_itemedite + 1, dernier);
        montreritem();
        break;
    case 2:
        m_itemedite = std::max(m_itemedite - 1, 1);
        montreritem();
        break;
    case 3:
        listelecons();
        break;
    // Only button 5 reaches here, since 4 and 6 have already returned: save, then leave.
    default:
        quitter();
        break;
    }
}

void creerexercice::quitter()
{
    // The identification screen is opened before this one closes.
    navigation().ouvrir(ecran::identification);
    navigation().fermer(ecran::editeur);
}

bool creerexercice::eventFilter(QObject *objet, QEvent *evenement)
{
    const QEvent::Type t = evenement->type();
    if (objet == m_texte1) {
        if (t == QEvent::FocusIn) {
            focusniveau();
        } else if (t == QEvent::MouseButtonPress && !m_commande1->isHidden()) {
            // Deferred until the click has been handled, so choosing (and hiding the list) does
            // not run inside the box's own mouse event.
            QTimer::singleShot(0, this, [this] { choisirlecon(); });
        } else if (t == QEvent::KeyPress) {
            const int cle = static_cast<QKeyEvent *>(evenement)->key();
            // Enter and Down show the item only once a lesson is chosen, and they are swallowed in
            // every case.
            if (cle == Qt::Key_Return || cle == Qt::Key_Enter || cle == Qt::Key_Down) {
                if (m_liste1->isHidden())
                    montreritem();
                return true;
            }
        }
        return false;
    }
    if (objet == m_liste1 || objet == m_liste1->lineEdit()) {
        if (t == QEvent::FocusIn) {
            // Returning to the list puts the item away.
            m_item->cacher();
        } else if (t == QEvent::KeyPress) {
            const int cle = static_cast<QKeyEvent *>(evenement)->key();
            // Enter chooses the lesson and is consumed, so it goes no further than this filter.
            if (cle == Qt::Key_Return || cle == Qt::Key_Enter) {
                choisirlecon();
                return true;
            }
        }
        return false;
    }
    return QWidget::eventFilter(objet, evenement);
}
