/*
 * A screen where the teacher types a first and a last lesson number and prints the problems of
 * that range through imprimerlecons. construire lays out the explanation, a row of two labels with
 * a three-digit box after each, a hidden busy label and two buttons. imprimer checks the range,
 * shows the busy label while the printing runs to its end inside the click, then empties the boxes
 * and reports the outcome; quitter goes back to the identification screen. The event filter lets
 * Return, Enter, Up and Down jump between the two boxes.
 */
#include "printing/ecrans/feuille8.h"

#include "core/etatsession.h"
#include "core/imprimante.h"
#include "core/menus.h"
#include "core/messages.h"
#include "core/navigation.h"
#include "printing/problemesimprimes.h"
#include "shell/ecrans/champfiltre.h"
#include "shell/ecrans/echelonner.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

const QString arial = QStringLiteral("Arial");

// The page width in twips, the unit placer and twips() use, against which the range row is
// centred.
constexpr double largeurpage = 9600;
constexpr double hautrangee = 2760;   // the labels and boxes of the range
constexpr double hauteurrangee = 420;
constexpr double largeurboite = 720;  // three digits and the box's margins
constexpr double hautboutons = 4440;

} // namespace

Feuille8::Feuille8(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("Feuille8"));
    echelonner(this);
    fond(this, 0xC0C0C0);
    construire();
    session().ecrancourant = ecran::impression;
    navigation().titre(QStringLiteral("Imprimer des problèmes "));
    declarermenusenseignant();
    // The first box takes the focus so the teacher can type at once.
    m_texte1[0]->setFocus();
}

void Feuille8::construire()
{
    QWidget *page = pagecentree(this);
    const QFont police = policeEcran(arial, 12, true);

    m_etiquette1 = new QLabel(QStringLiteral("Cette option permet d'imprimer trois problèmes d'un degré de "
                                             "difficulté moyen pour chacune des leçons."),
                              page);
    m_etiquette1->setObjectName(QStringLiteral("Etiquette1"));
    m_etiquette1->setFont(police);
    m_etiquette1->setWordWrap(true);
    m_etiquette1->setAlignment(Qt::AlignCenter);
    placer(m_etiquette1, 1200, 1200, 7200, 960);

    // Each box stands right after its label, which takes the width of its text;
    // the whole row is centred on the page.
    const QString legendes[2] = {QStringLiteral("Imprimer quelques problèmes des leçons  "),
                                 QStringLiteral("   à   ")};
    // The labels are measured in the bold 12-point font they show, so each box starts right where
    // its label's text ends.
    const QFontMetricsF mesure(police);
    double largeurs[2];
    for (int k = 0; k < 2; ++k)
        largeurs[k] = twips(mesure.horizontalAdvance(legendes[k])) + 30;
    // Example: labels of 4000 and 800 twips plus two boxes of 720 make 6240, so the row starts at
    // (9600 - 6240) / 2 = 1680.
    double x = (largeurpage - (largeurs[0] + largeurs[1] + 2 * largeurboite)) / 2;
    for (int k = 0; k < 2; ++k) {
        auto *e = new QLabel(legendes[k], page);
        e->setObjectName(QStringLiteral("Etiquette2_%1").arg(k));
        e->setFont(police);
        e->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        placer(e, x, hautrangee, largeurs[k], hauteurrangee);
        x += largeurs[k];
        m_etiquette2[static_cast<size_t>(k)] = e;

        auto *t = new QLineEdit(page);
        t->setObjectName(QStringLiteral("Texte1_%1").arg(k));
        t->setFont(police);
        t->setAlignment(Qt::AlignCenter);
        // At most three digits fit a box; an empty box fails toInt below and is refused.
        filtrer(t, saisie::chiffres(3));
        t->setAccessibleName(k == 0 ? QStringLiteral("Première leçon") : QStringLiteral("Dernière leçon"));
        // The buddy lets the label's text be read as the box's label.
        e->setBuddy(t);
        placer(t, x, hautrangee, largeurboite, hauteurrangee);
        x += largeurboite;
        t->installEventFilter(this);
        m_texte1[static_cast<size_t>(k)] = t;
    }

    // Shown only while imprimer runs, so the teacher sees the printing is in progress.
    m_etiquette3 = new QLabel(QStringLiteral("Impression en cours"), page);
    m_etiquette3->setObjectName(QStringLiteral("Etiquette3"));
    m_etiquette3->setFont(police);
    m_etiquette3->setAlignment(Qt::AlignCenter);
    encre(m_etiquette3, 0x000080);
    placer(m_etiquette3, 2400, 3540, 4800, hauteurrangee);
    m_etiquette3->hide();

    const QString boutons[2] = {QStringLiteral("&Imprimer"), QStringLiteral("&Quitter")};
    for (int k = 0; k < 2; ++k) {
        auto *b = new QPushButton(boutons[k], page);
        b->setObjectName(QStringLiteral("Commande1_%1").arg(k));
        b->setFont(policeEcran(arial, 9.75, true));
        placer(b, k == 0 ? 2760 : 5040, hautboutons, 1800, 480);
        m_commande1[static_cast<size_t>(k)] = b;
    }
    connect(m_commande1[0], &QPushButton::clicked, this, &Feuille8::imprimer);
    connect(m_commande1[1], &QPushButton::clicked, this, &Feuille8::quitter);

    // Tab goes through the first box, the second box, Imprimer, then Quitter.
    setTabOrder(m_texte1[0], m_texte1[1]);
    setTabOrder(m_texte1[1], m_commande1[0]);
    setTabOrder(m_commande1[0], m_commande1[1]);
}

void Feuille8::refuser(const QString &texte)
{
    message(texte);
    m_texte1[0]->setFocus();
}

void Feuille8::imprimer()
{
    bool lu[2];
    // toInt reports through lu whether the box held a number; an empty box does not.
    const int premiere = m_texte1[0]->text().toInt(&lu[0]);
    const int derniere = m_texte1[1]->text().toInt(&lu[1]);
    if (!lu[0] || !lu[1]) {
        refuser(QStringLiteral("Écrire des numéros entre 1 et 150."));
        return;
    }
    // The order is checked before the upper bound, so a reversed range gets its own message.
    if (derniere < premiere) {
        refuser(QStringLiteral("Le numéro de gauche doit être plus petit que celui de droite."));
        return;
    }
    if (derniere > 150) {
        refuser(QStringLiteral("Écrire des numéros entre 1 et 150."));
        return;
    }

    m_etiquette3->show();
    // repaint draws the label at once, because imprimerlecons runs before control returns to the
    // event loop and a mere update would not show.
    m_etiquette3->repaint();
    // Disabled during the job so a second click cannot start another print.
    m_commande1[0]->setEnabled(false);
    const ImpressionLecons r = imprimerlecons(premiere, derniere);
    m_etiquette3->hide();
    for (QLineEdit *t : m_texte1)
        t->clear();
    m_commande1[0]->setEnabled(true);
    m_texte1[0]->setFocus();
    // No lesson of the range had problems to print; otherwise annoncerimpression tells the teacher
    // where the PDF went or why printing failed.
    if (r.lecons == 0)
        message(QStringLiteral("Aucune de ces leçons n'a de problèmes à imprimer."));
    else
        annoncerimpression(r.impression);
}

void Feuille8::quitter()
{
    // Printing runs from start to end inside "&Imprimer": no job is left open here.
    navigation().ouvrir(ecran::identification);
    navigation().fermer(ecran::impression);
}

bool Feuille8::eventFilter(QObject *objet, QEvent *evenement)
{
    if (evenement->type() == QEvent::KeyPress) {
        // Finds which box got the key; 1 - k is the other box, so both keys swap between just the
        // two.
        for (int k = 0; k < 2; ++k) {
            if (objet != m_texte1[static_cast<size_t>(k)])
                continue;
            switch (static_cast<QKeyEvent *>(evenement)->key()) {
            case Qt::Key_Return:
            case Qt::Key_Enter:
            case Qt::Key_Up:
            case Qt::Key_Down:
                m_texte1[static_cast<size_t>(1 - k)]->setFocus();
                return true;
            default:
                break;
            }
        }
    }
    // Other keys and objects go on as usual.
    return QWidget::eventFilter(objet, evenement);
}
