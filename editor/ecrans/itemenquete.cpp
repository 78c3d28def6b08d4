/*
 * The editor of one investigation item: a sentence with three number boxes (children, then a low
 * and a high count), a multi-selection list of clues loaded for the number of children, a frame
 * listing the chosen clues, and a button that asks the solver whether they fit. montrer decodes
 * the item's code from session().tableenonces, fills the boxes and reselects its clues. Any edit
 * of a box or of the selection clears m_verifie, so a save runs the check again. enregistrer
 * validates everything, encodes the item, and writes both investigations of the lesson together.
 * m_selectionauto keeps the selection handler silent while the list is changed by code.
 */
#include "editor/ecrans/itemenquete.h"

#include "core/dossier.h"
#include "core/etatsession.h"
#include "core/messages.h"
#include "core/texte.h"
#include "editor/ecrans/controlesediteur.h"
#include "editor/editionenquete.h"
#include "editor/editionlecon.h"
#include "investigations/enquetes.h"
#include "investigations/indices.h"
#include "problems/lecons.h"
#include "shell/ecrans/champfiltre.h"
#include "shell/ecrans/echelonner.h"

#include <QDir>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <algorithm>

using namespace controlesediteur;
namespace ee = editionenquete;

namespace {

const QString arial = QStringLiteral("Arial");

// Every refusal and warning of this editor is shown as an exclamation message.
void avertir(const QString &texte)
{
    message(texte, Icone::Exclamation);
}

} // namespace

ItemEnquete::ItemEnquete(QWidget *page, QLabel *etiquette7, QLabel *etiquette5, QLabel *information)
    : ItemEditeur(page)
    , m_etiquette7(etiquette7)
    , m_etiquette5(etiquette5)
    , m_information(information)
{
    // All controls start hidden; montrer shows them.
    construire(page);
    cacher();
}

void ItemEnquete::construire(QWidget *page)
{
    // The sentence, in two lines with their boxes under them.
    struct Morceau {
        const char *texte;
        double x, y, l;
    };
    // Text, x, y and width of each piece of the sentence, in design units.
    const Morceau morceaux[5] = {
        {"L'élève devra compléter la fiche de", 220, 780, 3600},
        {"Chaque individu possèdera entre", 220, 1260, 3600},
        {"  individus.", 640, 1020, 1600},
        {"  et   ", 700, 1500, 560},
        {"  jeux.", 1780, 1500, 1200},
    };
    for (int i = 0; i < 5; ++i) {
        const Morceau &m = morceaux[i];
        m_etiquette10[static_cast<size_t>(i)] =
            etiquette(page, QStringLiteral("Etiquette10_%1").arg(i), QString::fromUtf8(m.texte), m.x, m.y, m.l, 240, 10, true);
    }
    // x, y and width of the children box, the low box and the high box, in that order.
    const double boites[3][3] = {{220, 1010, 380}, {220, 1490, 460}, {1280, 1490, 460}};
    for (int b = 0; b < 3; ++b) {
        auto *t = new QLineEdit(page);
        t->setObjectName(QStringLiteral("Texte10_%1").arg(b));
        t->setFont(policeEcran(arial, 10, true));
        // Digits only, however they arrive (the shared filter, in place of a
        // validator of this screen's own).
        filtrer(t, saisie::chiffres(b == 0 ? 1 : 2));
        placer(t, boites[b][0], boites[b][1], boites[b][2], 270);
        t->installEventFilter(this);
        // The solver's verdict holds for the numbers it was given: new ones must be
        // tried again before the investigation is saved.
        connect(t, &QLineEdit::textEdited, this, [this] {
            m_verifie = false;
            effacer(m_etiquette7);
        });
        m_texte10[static_cast<size_t>(b)] = t;
    }

    m_etiquette3 = etiquette(page, QStringLiteral("Etiquette3"), QStringLiteral("Choisir entre 1 et 6 des indices ci-dessous."),
                             3900, 550, 5000, 230, 9, true);

    m_liste2 = new QListWidget(page);
    m_liste2->setObjectName(QStringLiteral("Liste2"));
    // A click toggles an entry, so several clues can be chosen without modifier keys.
    m_liste2->setSelectionMode(QAbstractItemView::MultiSelection);
    m_liste2->setFont(policeEcran(arial, 8.25, false));
    placer(m_liste2, 3920, 780, 5575, 4700);
    m_liste2->installEventFilter(this);
    connect(m_liste2, &QListWidget::itemSelectionChanged, this, [this] { changementselection(); });

    m_cadre1_7 = cadre(page, QStringLiteral("Cadre1_7"), QStringLiteral("Liste des indices choisis"), 220, 1800, 3600, 3440);
    m_etiquette1 = etiquette(m_cadre1_7, QStringLiteral("Etiquette1"), QString(), 50, 320, 3500, 2900, 9, false);
    m_etiquette1->setWordWrap(true);
    m_etiquette1->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    // Qualified because the member bouton(int) inherited from ItemEditeur hides the namespace
    // function inside members.
    m_commande2 = controlesediteur::bouton(page, QStringLiteral("Commande2"), QStringLiteral("&Vérifier le choix de ces indices"), 220, 5300,
                         3600, 380);
    connect(m_commande2, &QPushButton::clicked, this, [this] { verifier(); });

    QWidget::setTabOrder(m_texte10[0], m_texte10[1]);
    QWidget::setTabOrder(m_texte10[1], m_texte10[2]);
    QWidget::setTabOrder(m_texte10[2], m_liste2);
    QWidget::setTabOrder(m_liste2, m_commande2);
}

QWidget *ItemEnquete::premiereboite() const
{
    return m_texte10[0];
}

bool ItemEnquete::affiche() const
{
    // Box 0 stands for the whole item, since montrer and cacher show and hide all the controls
    // together.
    return !m_texte10[0]->isHidden();
}

void ItemEnquete::cacher()
{
    for (QLabel *e : m_etiquette10)
        e->hide();
    for (QLineEdit *t : m_texte10)
        t->hide();
    m_liste2->hide();
    m_etiquette3->hide();
    m_cadre1_7->hide();
    m_commande2->hide();
}

void ItemEnquete::viderchoix()
{
    m_choix.clear();
    m_etiquette1->clear();
    m_cadre1_7->hide();
    m_commande2->hide();
    m_verifie = false;
}

// The clue number is stored in each row's UserRole, so a selection can be mapped back to numbers
// whatever the rows' order.
void ItemEnquete::chargercatalogue(int enfants)
{
    chargerindices(enfants);
    m_enfants = enfants;
    // Clearing and filling the list would otherwise send selection changes to changementselection.
    m_selectionauto = true;
    m_liste2->clear();
    for (const ee::LigneIndice &l : ee::lignesindices()) {
        auto *entree = new QListWidgetItem(l.phrase, m_liste2);
        entree->setData(Qt::UserRole, l.numero);
    }
    m_nbselection = 0;
    m_selectionauto = false;
    viderchoix();
    m_liste2->show();
}

void ItemEnquete::montrer(int item)
{
    m_item = item;
    m_etiquette5->setFont(policeEcran(arial, 10, false));
    placer(m_etiquette5, 8000, 180);
    m_etiquette5->setText(QStringLiteral("Item #") + QString::number(item));
    m_etiquette5->adjustSize();
    m_etiquette5->show();

    for (QLineEdit *t : m_texte10)
        t->clear();
    m_etiquette3->hide();
    viderchoix();
    effacer(m_etiquette7);
    m_liste2->hide();
    m_liste2->clear();
    m_enfants = 0;
    m_nbselection = 0;

    // Item n is entry n - 1 of tableenonces; its text is turned back into ANSI bytes before it is
    // decoded.
    const ee::Champs c = ee::lirecode(texte::versAnsi(session().tableenonces[static_cast<size_t>(item - 1)].textebase));
    m_texte10[0]->setText(c.enfants);
    m_texte10[1]->setText(c.basse);
    m_texte10[2]->setText(c.haute);
    const int enfants = c.enfants.isEmpty() ? 0 : c.enfants.toInt();
    // Only 2 to 4 children have a catalogue; any other stored value leaves the list hidden and
    // empty.
    if (enfants >= 2 && enfants <= 4) {
        chargercatalogue(enfants);
        m_selectionauto = true;
        // Each stored clue number selects the row carrying it; numbers not found in the catalogue
        // select nothing.
        for (int n : c.indices)
            for (int r = 0; r < m_liste2->count(); ++r)
                if (m_liste2->item(r)->data(Qt::UserRole).toInt() == n)
                    m_liste2->item(r)->setSelected(true);
        m_selectionauto = false;
        // Called once after the silent reselection, to fill and show the chosen-clues frame.
        changementselection();
        m_verifie = false;
    }

    for (QLabel *e : m_etiquette10)
        e->show();
    for (QLineEdit *t : m_texte10)
        t->show();
    m_information->hide();
    // Buttons 1 to 4 are shown; previous is disabled on item 1 and next on item 2, the last
    // investigation.
    for (int k = 1; k <= 4; ++k)
        if (QPushButton *p = bouton(k))
            p->show();
    if (QPushButton *p = bouton(2))
        p->setEnabled(item != 1);
    if (QPushButton *p = bouton(1))
        p->setEnabled(item != 2);
}

QList<int> ItemEnquete::selection() const
{
    // The numbers come in the list's row order, not in the order they were clicked.
    QList<int> numeros;
    for (int r = 0; r < m_liste2->count(); ++r)
        if (m_liste2->item(r)->isSelected())
            numeros.append(m_liste2->item(r)->data(Qt::UserRole).toInt());
    return numeros;
}

void ItemEnquete::changementselection()
{
    if (m_selectionauto)
        return;
    effacer(m_etiquette7);
    m_verifie = false;
    const QList<int> choisis = selection();
    if (choisis.isEmpty()) {
        m_choix.clear();
        m_cadre1_7->hide();
        m_commande2->hide();
    } else {
        const QString choix = ee::textechoix(choisis);
        // The frame is rewritten only when the choice text changed or the frame was hidden.
        if (choix != m_choix || m_cadre1_7->isHidden()) {
            m_choix = choix;
            m_etiquette1->setText(pourecran(choix));
            m_cadre1_7->show();
            m_commande2->show();
        }
    }
    const qsizetype nombre = choisis.size();
    // Warns only when the count is above the limit and differs from the last one: going from 6 to
    // 7 warns, and so does 8 back to 7.
    const bool avertissement = nombre > ee::indicesmax && nombre != m_nbselection;
    m_nbselection = nombre;
    if (avertissement)
        avertir(QStringLiteral("Vous avez choisi ") + QString::number(nombre) + QStringLiteral(" indices.")
                + session().sautligne + QStringLiteral("Seulement, les 6 premiers seront conservés."));
}

// Checks box b through the logic layer, which is also given the low box's text; a refusal keeps
// the focus in that box.
bool ItemEnquete::validerboite(int b)
{
    const QString texte = m_texte10[static_cast<size_t>(b)]->text();
    const QString refus = ee::refus(b, texte, m_texte10[ee::boitebasse]->text());
    if (!refus.isEmpty()) {
        avertir(refus);
        m_texte10[static_cast<size_t>(b)]->setFocus(Qt::OtherFocusReason);
        return false;
    }
    // A new number of children takes its own catalogue: the clues chosen for the
    // other one mean nothing for it.
    if (b == ee::boiteenfants && ee::valeurboite(texte) != m_enfants)
        chargercatalogue(ee::valeurboite(texte));
    return true;
}

// Both counts must be present; the number of children tried is that of the loaded catalogue.
bool ItemEnquete::verifier()
{
    const QString basse = m_texte10[ee::boitebasse]->text().trimmed();
    const QString haute = m_texte10[ee::boitehaute]->text().trimmed();
    if (basse.isEmpty() || haute.isEmpty()) {
        avertir(QStringLiteral("Écrire un nombre entre 0 et 99."));
        m_texte10[ee::boitebasse]->setFocus(Qt::OtherFocusReason);
        return false;
    }
    m_verifie = ee::verifierchoix(m_enfants, ee::valeurboite(basse), ee::valeurboite(haute), selection());
    if (m_verifie) {
        m_etiquette7->setFont(policeEcran(arial, 13, true));
        aide(m_etiquette7, ee::messagepossible());
        m_etiquette7->setFont(policeEcran(arial, 13, true));
    } else {
        effacer(m_etiquette7);
        avertir(ee::messageimpossible());
    }
    m_texte10[ee::boiteenfants]->setFocus(Qt::OtherFocusReason);
    return m_verifie;
}

// Returns vide for an empty item, refuse when the focus must stay, and enregistre otherwise.
ItemEditeur::Issue ItemEnquete::enregistrer(int bouton, int item, const QString &niveau)
{
    etatsession &s = session();
    // An item that is off screen records only the level and the lesson's current count; a stored
    // item with an empty children box and an empty low box counts as empty.
    if (!affiche()) {
        // An empty investigation off the screen is passed over, as on the screen.
        const ee::Champs c =
            ee::lirecode(texte::versAnsi(s.tableenonces[static_cast<size_t>(std::clamp(item, 1, 2) - 1)].textebase));
        if (c.enfants.trimmed().isEmpty() && c.basse.trimmed().isEmpty())
            return Issue::vide;
        ecrireentree(1, niveau, nbenquetes(s.leconcourante));
        return Issue::enregistre;
    }
    // An item whose first two boxes are empty is refused for "next", so the focus goes back to its
    // first box; the other buttons pass over it as empty.
    if (m_texte10[0]->text().trimmed().isEmpty() && m_texte10[1]->text().trimmed().isEmpty()) {
        if (bouton == 1) {
            m_texte10[0]->setFocus(Qt::OtherFocusReason);
            return Issue::refuse;
        }
        return Issue::vide;
    }
    // Boxes are checked in order, and the first one refused stops the save.
    for (int b = 0; b < 3; ++b)
        if (!validerboite(b))
            return Issue::refuse;
    // The selection is trimmed by the logic layer; the warning above says only the first 6 are
    // kept.
    const QList<int> choisis = ee::indicesgardes(selection());
    if (choisis.isEmpty()) {
        avertir(QStringLiteral("Choisir au moins UN indice dans la liste de droite."));
        m_liste2->setFocus(Qt::OtherFocusReason);
        return Issue::refuse;
    }
    if (!m_verifie && !verifier())
        return Issue::refuse;

    const QByteArray code = ee::codeenquete(ee::valeurboite(m_texte10[0]->text()), ee::valeurboite(m_texte10[1]->text()),
                                            ee::valeurboite(m_texte10[2]->text()), choisis);
    std::array<QByteArray, 2> codes = {texte::versAnsi(s.tableenonces[0].textebase),
                                       texte::versAnsi(s.tableenonces[1].textebase)};
    // Only the slot of the item last shown by montrer is replaced; the other investigation is
    // written back unchanged.
    codes[static_cast<size_t>(m_item - 1)] = code;
    if (!ecrireenquetes(s.leconcourante, codes[0], codes[1])) {
        // The record on disk is the old one: its count stays.
        message(QStringLiteral("Impossible d'enregistrer le fichier") + s.sautligne + QStringLiteral("« ")
                    + QDir::toNativeSeparators(dossier::fichierFixe(s.dossierdonnees, QStringLiteral("tazmir")))
                    + QStringLiteral(" »."),
                Icone::Exclamation);
        // The save still counts as made, so the shell moves on even though the write failed.
        ecrireentree(1, niveau, nbenquetes(s.leconcourante));
        return Issue::enregistre;
    }
    s.tableenonces[static_cast<size_t>(m_item - 1)].textebase = texte::depuisAnsi(code);
    // The recorded count is taken from the two codes just written.
    ecrireentree(1, niveau, editionlecon::compterenquetes(codes[0], codes[1]));
    return Issue::enregistre;
}

bool ItemEnquete::eventFilter(QObject *objet, QEvent *evenement)
{
    const QEvent::Type t = evenement->type();
    if (objet == m_liste2) {
        // The hint above the list shows only while the list has the focus, raised over any control
        // that overlaps it.
        if (t == QEvent::FocusIn) {
            m_etiquette3->show();
            m_etiquette3->raise();
        } else if (t == QEvent::FocusOut) {
            m_etiquette3->hide();
        } else if (t == QEvent::KeyPress) {
            const int cle = static_cast<QKeyEvent *>(evenement)->key();
            if (cle == Qt::Key_Return || cle == Qt::Key_Enter) {
                // Enter toggles the entry under the cursor, as the space bar does.
                if (QListWidgetItem *e = m_liste2->currentItem())
                    e->setSelected(!e->isSelected());
                return true;
            }
        }
        return false;
    }
    for (int b = 0; b < 3; ++b) {
        if (objet != m_texte10[static_cast<size_t>(b)] || t != QEvent::KeyPress)
            continue;
        const int cle = static_cast<QKeyEvent *>(evenement)->key();
        // Enter or Down moves on only when the box is accepted: to the next box, or from the last
        // box to the list if it is shown.
        if (cle == Qt::Key_Return || cle == Qt::Key_Enter || cle == Qt::Key_Down) {
            if (validerboite(b)) {
                if (b < 2)
                    m_texte10[static_cast<size_t>(b + 1)]->setFocus(Qt::OtherFocusReason);
                else if (!m_liste2->isHidden())
                    m_liste2->setFocus(Qt::OtherFocusReason);
            }
            return true;
        }
        // Up moves back one box; on the first box it is swallowed and does nothing.
        if (cle == Qt::Key_Up) {
            if (b > 0)
                m_texte10[static_cast<size_t>(b - 1)]->setFocus(Qt::OtherFocusReason);
            return true;
        }
        return false;
    }
    return ItemEditeur::eventFilter(objet, evenement);
}
