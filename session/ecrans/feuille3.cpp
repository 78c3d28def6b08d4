/*
 * Shows the lesson chooser for a nameless run. The constructor resets the run with
 * choixlecons::commencer, ticks the activity boxes from the default activities and fills the list
 * from choixlecons::elements. m_lecons runs parallel to the list's rows and turns them into lesson
 * numbers. Choisir gathers the selected lessons and the ticked boxes for choixlecons::choisir, and
 * on success hides the screen and hands over to suiteactivite. Annuler returns to the
 * identification screen.
 */
#include "session/ecrans/feuille3.h"

#include "core/activites.h"
#include "core/etatsession.h"
#include "core/menus.h"
#include "core/navigation.h"
#include "problems/lecons.h"
#include "session/choixlecons.h"
#include "session/sequenceur.h"
#include "shell/ecrans/cochesactivites.h"
#include "shell/ecrans/echelonner.h"
#include "shell/ecrans/forme.h"

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>

namespace {

const QString arial = QStringLiteral("Arial");

QPushButton *bouton(QWidget *parent, const QString &nom, const QString &texte)
{
    auto *b = new QPushButton(texte, parent);
    b->setObjectName(nom);
    b->setFont(policeEcran(arial, 12.75, true));
    return b;
}

} // namespace

Feuille3::Feuille3(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("Feuille3"));
    etatsession &s = session();
    // coderetour starts at 0 each time the chooser opens.
    s.coderetour = 0;
    echelonner(this);
    cochesAEchelle(this);
    fond(this, 0xC0C0C0);
    s.ecrancourant = ecran::choixlecons;
    declarermenus({{Menu::bilan, EtatMenu::inactif},
                   {Menu::lecons, EtatMenu::inactif},
                   {Menu::gestionnaire, EtatMenu::inactif},
                   {Menu::guide, EtatMenu::inactif},
                   {Menu::couleur, EtatMenu::inactif},
                   {Menu::aide, EtatMenu::actif}});
    construire();
    // commencer must run before the boxes are ticked, because it resets activiteseleve to the
    // default activities that depuischiffres reads next.
    choixlecons::commencer();
    const activites::Coches coches = activites::depuischiffres(s.eleve.activiteseleve);
    // Only entries 1 to 3 are passed to m_coches.
    m_coches->poser(coches[1], coches[2], coches[3]);
    if (!s.reglages.choixactivites) {
        // When the settings forbid choosing, all four boxes are disabled but keep their ticks,
        // which choisir still reads, and the notice is shown.
        for (QCheckBox *c : m_coche1)
            c->setEnabled(false);
        m_etiquette2->show();
    }
    // The list is filled after construire has created it.
    remplirliste();
    m_liste1->setFocus();
}

void Feuille3::construire()
{
    QWidget *page = pagecentree(this);

    m_forme1 = new Forme(page, QStringLiteral("Forme1"), 0x0000C0, 0, 0x000000, pixels(240));
    placer(m_forme1, 120, 240, 6615, 6255);

    m_etiquette1 = new QLabel(QStringLiteral("Choisir une ou plusieurs leçons."), page);
    m_etiquette1->setObjectName(QStringLiteral("Etiquette1"));
    m_etiquette1->setFont(policeEcran(arial, 12.75));
    encre(m_etiquette1, 0xFFFFFF);
    placer(m_etiquette1, 1320, 360, 5000, 420);

    m_liste1 = new QListWidget(page);
    m_liste1->setObjectName(QStringLiteral("Liste1"));
    m_liste1->setFont(policeEcran(arial, 9.75));
    // A click selects or unselects one item; the space bar does the same for the
    // item under the cursor.
    m_liste1->setSelectionMode(QAbstractItemView::MultiSelection);
    // Two columns that fill downwards.
    m_liste1->setFlow(QListView::TopToBottom);
    // With wrapping, items that pass the bottom of the list start a new column to the right.
    m_liste1->setWrapping(true);
    m_liste1->setUniformItemSizes(true);
    placer(m_liste1, 480, 840, 5892, 4830);
    m_liste1->installEventFilter(this);
    m_liste1->setAccessibleName(QStringLiteral("Leçons"));
    m_etiquette1->setBuddy(m_liste1);
    const int hauteurligne = QFontMetrics(m_liste1->font()).height() + 2;
    // placer has already sized the list, so each grid cell is half the inner width, giving two
    // columns; a row is the font's height plus 2. Example: 400 pixels wide with a 1-pixel frame
    // gives cells 199 wide.
    m_liste1->setGridSize(QSize((m_liste1->width() - 2 * m_liste1->frameWidth()) / 2, hauteurligne));

    m_cadre1 = new QGroupBox(QStringLiteral("Activités choisies"), page);
    m_cadre1->setObjectName(QStringLiteral("Cadre1"));
    m_cadre1->setFont(policeEcran(arial, 9.75, true));
    placer(m_cadre1, 6960, 960, 2415, 2055);
    const char *legendes[4] = {"Toutes les activités", "Problèmes écrits", "Agent Tazmir", "Constructions géom."};
    // The first box is indented 120 and the three below 240; each width, 2415 minus x minus 60,
    // ends 60 twips short of the frame's right edge.
    const double positions[4][2] = {{120, 360}, {240, 840}, {240, 1200}, {240, 1560}};
    for (int i = 0; i < 4; ++i) {
        auto *c = new QCheckBox(QString::fromUtf8(legendes[i]), m_cadre1);
        c->setObjectName(QStringLiteral("Coche1_%1").arg(i));
        c->setFont(policeEcran(arial, 9.75));
        // Boxes the settings lock stay readable on the grey: dark grey, not the
        // style's pale disabled text.
        QPalette p = c->palette();
        p.setColor(QPalette::Disabled, QPalette::WindowText, couleurBGR(0x505050));
        p.setColor(QPalette::Disabled, QPalette::Text, couleurBGR(0x505050));
        c->setPalette(p);
        placer(c, positions[i][0], positions[i][1], 2415 - positions[i][0] - 60, 330);
        c->installEventFilter(this);
        m_coche1[static_cast<size_t>(i)] = c;
    }
    // m_coches ties the first box to the other three.
    m_coches = new CochesActivites(m_coche1[0], {m_coche1[1], m_coche1[2], m_coche1[3]}, this);

    m_etiquette2 = new QLabel(QStringLiteral("L'option permettant le choix des activités a été annulée."), page);
    m_etiquette2->setObjectName(QStringLiteral("Etiquette2"));
    m_etiquette2->setFont(policeEcran(arial, 9.75, true));
    m_etiquette2->setWordWrap(true);
    placer(m_etiquette2, 6960, 3120, 2415, 900);
    m_etiquette2->hide();

    m_commande1 = bouton(page, QStringLiteral("Commande1"), QStringLiteral("&Choisir"));
    placer(m_commande1, 7320, 4440, 1215, 495);
    m_commande1->setDefault(true);
    connect(m_commande1, &QPushButton::clicked, this, &Feuille3::choisir);
    m_commande2 = bouton(page, QStringLiteral("Commande2"), QStringLiteral("&Annuler"));
    placer(m_commande2, 7320, 5280, 1575, 495);
    connect(m_commande2, &QPushButton::clicked, this, &Feuille3::annuler);

    // Escape cancels from anywhere on the screen.
    auto *echap = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    // The shortcut fires wherever the focus is inside this screen.
    echap->setContext(Qt::WidgetWithChildrenShortcut);
    connect(echap, &QShortcut::activated, m_commande2, &QPushButton::click);

    // Tab goes from the list through the four boxes to Choisir and then Annuler.
    setTabOrder(m_liste1, m_coche1[0]);
    for (size_t i = 0; i + 1 < m_coche1.size(); ++i)
        setTabOrder(m_coche1[i], m_coche1[i + 1]);
    setTabOrder(m_coche1[3], m_commande1);
    setTabOrder(m_commande1, m_commande2);
}

void Feuille3::remplirliste()
{
    lirecatalogue();
    // The list and m_lecons are cleared and filled together, so row i of the list always matches
    // m_lecons[i].
    m_liste1->clear();
    m_lecons.clear();
    for (const choixlecons::Element &e : choixlecons::elements()) {
        m_liste1->addItem(e.texte);
        m_lecons.append(e.lecon);
    }
}

// Enter on the list or a box presses the default button, "&Choisir".
bool Feuille3::eventFilter(QObject *objet, QEvent *evenement)
{
    if (evenement->type() == QEvent::KeyPress) {
        const auto *k = static_cast<QKeyEvent *>(evenement);
        // Auto-repeat is ignored, so holding Enter down presses Choisir once; the visibility test
        // stops Enter from acting after masquer has hidden the screen.
        if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) && !k->isAutoRepeat()
            && m_commande1->isVisible()) {
            m_commande1->click();
            return true;
        }
    }
    return QWidget::eventFilter(objet, evenement);
}

void Feuille3::choisir()
{
    QList<int> choisies;
    for (int i = 0; i < m_liste1->count(); ++i)
        if (m_liste1->item(i)->isSelected())
            choisies.append(m_lecons.value(i));
    activites::Coches coches{};
    // The ticks are read from the four boxes in their index order.
    for (size_t i = 0; i < coches.size(); ++i)
        coches[i] = m_coche1[i]->isChecked();
    // choixlecons::choisir has already shown its help or notice; this screen only moves the focus
    // to the list or to the first box.
    switch (choixlecons::choisir(choisies, coches)) {
    case choixlecons::Issue::aucunelecon:
        m_liste1->setFocus();
        return;
    case choixlecons::Issue::aucuneactivite:
        m_coche1[0]->setFocus();
        return;
    case choixlecons::Issue::lancee:
        break;
    }
    // The screen is hidden before suiteactivite runs.
    masquer();
    suiteactivite();
}

void Feuille3::annuler()
{
    masquer();
    // The identification screen is opened before this one is closed.
    navigation().ouvrir(ecran::identification);
    navigation().fermer(ecran::choixlecons);
}

void Feuille3::masquer()
{
    for (QWidget *w : {static_cast<QWidget *>(m_forme1), static_cast<QWidget *>(m_etiquette1),
                       static_cast<QWidget *>(m_liste1), static_cast<QWidget *>(m_cadre1),
                       static_cast<QWidget *>(m_etiquette2), static_cast<QWidget *>(m_commande1),
                       static_cast<QWidget *>(m_commande2)})
        w->hide();
}

void Feuille3::aide()
{
    // The help box comes from choixlecons::aide.
    choixlecons::aide();
}
