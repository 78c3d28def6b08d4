/*
 * Builds the class overview screen and drives it. The constructor marks the screen as current,
 * lays out the widgets, then lists the existing groups. Typing a number and pressing OK or Return
 * reads that group's files and hands the result to montrer. montrer stores it in m_groupe and
 * refreshes the summary, both charts, the text tab and the two buttons. The lesson chart, the
 * export and the print all read m_groupe, so they work on the last group montrer received. Quitter
 * hands control back to the identification screen.
 */
#include "management/ecrans/vuedensemble.h"

#include "core/etatsession.h"
#include "core/horloge.h"
#include "core/navigation.h"
#include "management/ecrans/graphiquesclasse.h"
#include "management/exportationvue.h"
#include "management/ficheinscription.h"
#include "management/impressionvue.h"
#include "management/inscriptions.h"
#include "core/imprimante.h"
#include "shell/ecrans/champfiltre.h"
#include "shell/ecrans/echelonner.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace vueensemble;

namespace {

// One font family name, shared by every font built on this screen.
const QString arial = QStringLiteral("Arial");

// Gives the button its object name and the common button font; the parent widget owns it through
// Qt's parent system.
QPushButton *bouton(const QString &texte, const QString &nom, QWidget *parent)
{
    auto *b = new QPushButton(texte, parent);
    b->setObjectName(nom);
    b->setFont(policeEcran(arial, 9, true));
    return b;
}

// A chart in a scroll area whose width follows the screen's.
QScrollArea *defilement(QWidget *graphique, QWidget *parent)
{
    auto *zone = new QScrollArea(parent);
    zone->setWidget(graphique);
    zone->setWidgetResizable(true);
    zone->setFrameShape(QFrame::NoFrame);
    // The scroll area stays out of the focus chain, so keyboard focus can go to the chart it
    // holds.
    zone->setFocusPolicy(Qt::NoFocus);
    return zone;
}

} // namespace

vuedensemble::vuedensemble(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("vuedensemble"));
    etatsession &s = session();
    // Recorded before any widget is built, so the session names this screen as the current one
    // from the start.
    s.ecrancourant = ecran::vueensemble;
    fond(this, 0xC0C0C0);
    construire();
    navigation().titre(QStringLiteral("QUENDRAL -- Vue d'ensemble de la classe"));
    // Called last because it uses m_groupes, m_ok, m_numero and the charts, which construire
    // creates.
    listergroupes();
}

void vuedensemble::construire()
{
    auto *principal = new QVBoxLayout(this);
    // One margin for all four sides, scaled through pixels like every size on this screen.
    const int m = pixels(120);
    principal->setContentsMargins(m, m, m, m);
    principal->setSpacing(pixels(90));

    auto *titre = new QLabel(QStringLiteral("Vue d'ensemble de la classe"), this);
    titre->setObjectName(QStringLiteral("Titre"));
    titre->setFont(policeEcran(arial, 12, true));
    encre(titre, 0x800000);
    principal->addWidget(titre);

    auto *ligne = new QHBoxLayout;
    auto *etiquette = new QLabel(QStringLiteral("&Numéro du groupe : "), this);
    etiquette->setObjectName(QStringLiteral("Etiquette2"));
    etiquette->setFont(policeEcran(arial, 9.75, true));
    m_numero = new QLineEdit(this);
    m_numero->setObjectName(QStringLiteral("Groupe"));
    m_numero->setFont(policeEcran(arial, 9.75, true));
    m_numero->setFixedWidth(pixels(600));
    filtrer(m_numero, saisie::chiffres(2));
    // The buddy makes the label's &N shortcut move focus to the number field.
    etiquette->setBuddy(m_numero);
    m_numero->setAccessibleName(QStringLiteral("Numéro du groupe"));
    m_ok = bouton(QStringLiteral("&OK"), QStringLiteral("Commande1"), this);
    m_ok->setDefault(true);
    m_groupes = new QLabel(this);
    m_groupes->setObjectName(QStringLiteral("Etiquette1"));
    m_groupes->setFont(policeEcran(arial, 9));
    m_groupes->setWordWrap(true);
    ligne->addWidget(etiquette);
    ligne->addWidget(m_numero);
    ligne->addWidget(m_ok);
    ligne->addSpacing(pixels(300));
    ligne->addWidget(m_groupes, 1);
    principal->addLayout(ligne);

    m_resume = new QLabel(this);
    m_resume->setObjectName(QStringLiteral("Resume"));
    m_resume->setFont(policeEcran(arial, 9.75, true));
    m_resume->setWordWrap(true);
    principal->addWidget(m_resume);

    m_onglets = new QTabWidget(this);
    m_onglets->setObjectName(QStringLiteral("Onglets"));
    m_onglets->setFont(policeEcran(arial, 9, true));
    auto *pageeleves = new QWidget(m_onglets);
    auto *dispositioneleves = new QVBoxLayout(pageeleves);
    dispositioneleves->setContentsMargins(0, pixels(60), 0, 0);
    QLabel *legende = legendetranches(pageeleves);
    legende->setFont(policeEcran(arial, 9));
    // Created without a parent because defilement hands it to a QScrollArea, which takes ownership
    // through setWidget.
    m_eleves = new GraphiqueEleves(nullptr);
    m_eleves->setFont(policeEcran(arial, 9));
    dispositioneleves->addWidget(legende);
    dispositioneleves->addWidget(defilement(m_eleves, pageeleves), 1);
    m_onglets->addTab(pageeleves, QStringLiteral("&Par élève"));

    auto *pagelecons = new QWidget(m_onglets);
    auto *disposition = new QVBoxLayout(pagelecons);
    disposition->setContentsMargins(0, pixels(60), 0, 0);
    m_difficiles = new QCheckBox(QStringLiteral("Les leçons les plus &difficiles d'abord"), pagelecons);
    m_difficiles->setObjectName(QStringLiteral("Difficiles"));
    m_difficiles->setFont(policeEcran(arial, 9));
    m_lecons = new GraphiqueLecons(nullptr);
    m_lecons->setFont(policeEcran(arial, 9));
    QLabel *legendelecons = legendetranches(pagelecons);
    legendelecons->setFont(policeEcran(arial, 9));
    disposition->addWidget(legendelecons);
    disposition->addWidget(m_difficiles);
    disposition->addWidget(defilement(m_lecons, pagelecons), 1);
    m_onglets->addTab(pagelecons, QStringLiteral("Par &leçon"));

    // A read-only copy of the figures whose text can still be selected and copied with the
    // keyboard or the mouse.
    m_texte = new QPlainTextEdit(m_onglets);
    m_texte->setObjectName(QStringLiteral("Texte"));
    m_texte->setReadOnly(true);
    m_texte->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    m_texte->setFont(policeEcran(arial, 9));
    m_texte->setAccessibleName(QStringLiteral("Les chiffres de la classe en texte"));
    m_onglets->addTab(m_texte, QStringLiteral("En &texte"));
    principal->addWidget(m_onglets, 1);

    auto *boutons = new QHBoxLayout;
    m_exporter = bouton(QStringLiteral("&Exporter"), QStringLiteral("Exporter"), this);
    m_exporter->setToolTip(QStringLiteral("Enregistrer les résultats du groupe pour un tableur (CSV)"));
    m_imprimer = bouton(QStringLiteral("&Imprimer"), QStringLiteral("Imprimer"), this);
    m_quitter = bouton(QStringLiteral("&Quitter"), QStringLiteral("Quitter"), this);
    boutons->addWidget(m_exporter);
    boutons->addWidget(m_imprimer);
    boutons->addStretch(1);
    boutons->addWidget(m_quitter);
    principal->addLayout(boutons);

    // OK and Return in the number field run the same check and the same reading.
    connect(m_ok, &QPushButton::clicked, this, &vuedensemble::choisirgroupe);
    connect(m_numero, &QLineEdit::returnPressed, this, &vuedensemble::choisirgroupe);
    // Ticking or unticking redraws only the lesson chart from the stored group; the rest of the
    // screen is left as it is.
    connect(m_difficiles, &QCheckBox::toggled, this, &vuedensemble::montrerlecons);
    connect(m_exporter, &QPushButton::clicked, this, &vuedensemble::exporter);
    connect(m_imprimer, &QPushButton::clicked, this, &vuedensemble::imprimer);
    connect(m_quitter, &QPushButton::clicked, this, &vuedensemble::quitter);
}

void vuedensemble::listergroupes()
{
    // An empty list disables OK, since there is no group to choose.
    const QList<int> liste = groupes();
    QStringList numeros;
    for (int g : liste)
        numeros << QString::number(g);
    m_groupes->setText(liste.isEmpty() ? QStringLiteral("Aucun groupe n'a été créé.")
                                       : QStringLiteral("Groupes déjà créés : ") + numeros.join(QStringLiteral(", ")));
    m_ok->setEnabled(!liste.isEmpty());
    // Passes a default-constructed Groupe through montrer, so every part of the display starts
    // from it and not from any earlier group.
    montrer(Groupe());
    m_numero->setFocus();
}

void vuedensemble::choisirgroupe()
{
    const QString saisi = m_numero->text();
    // Field 0 of the registration form is the group number; an entry that fails its check shows
    // the field's notice, and nothing is read.
    if (!ficheinscription::champvalide(0, saisi)) {
        ficheinscription::avischamp(0);
        m_numero->setFocus();
        return;
    }
    const int numero = saisi.toInt();
    // Reads the files of that group's folder, giving the session's weighting for the letters.
    const Groupe g = lire(inscriptions::dossiergroupe(numero), numero, session().reglages.ponderation);
    // A group with neither pupils nor damaged files counts as empty. The notice is shown and the
    // text is selected so the next number replaces it. The group already on show stays.
    if (g.eleves.isEmpty() && g.abimes.isEmpty()) {
        inscriptions::groupevide(numero);
        m_numero->selectAll();
        m_numero->setFocus();
        return;
    }
    montrer(g);
    m_eleves->setFocus();
}

void vuedensemble::montrer(const Groupe &g)
{
    m_groupe = g;
    // A group counts as chosen when its number is zero or more. Otherwise the summary and the text
    // stay empty and both buttons are disabled.
    const bool choisi = g.numero >= 0;
    const auto n = g.eleves.size();
    const auto abimes = g.abimes.size();
    QString resume;
    if (choisi) {
        // %3 and %5 add the plural s. QString::arg fills every marker of the lowest number, so
        // both %5 get the same s. With 1 pupil and 3 lessons this gives "Groupe 4 : 1 élève, 3
        // leçons faites par le groupe".
        resume = QStringLiteral("Groupe %1 : %2 élève%3, %4 leçon%5 faite%5 par le groupe")
                     .arg(g.numero)
                     .arg(n)
                     .arg(n > 1 ? QStringLiteral("s") : QString())
                     .arg(g.lecons.size())
                     .arg(g.lecons.size() > 1 ? QStringLiteral("s") : QString());
        // Damaged files are mentioned only when there are some; 2 of them add ", 2 fichiers abîmés
        // (listés à part)".
        if (abimes > 0)
            resume += QStringLiteral(", %1 fichier%2 abîmé%2 (listé%2 à part)")
                          .arg(abimes)
                          .arg(abimes > 1 ? QStringLiteral("s") : QString());
        resume += QLatin1Char('.');
    }
    m_resume->setText(resume);
    m_eleves->montrer(g);
    // Drawn through montrerlecons so the lesson chart follows the current state of the
    // hardest-first box.
    montrerlecons();
    QStringList texte;
    if (choisi) {
        texte << resume << QString() << QStringLiteral("Par élève :") << texteeleves(g) << QString()
              << QStringLiteral("Par leçon :") << textelecons(g);
    }
    m_texte->setPlainText(texte.join(QLatin1Char('\n')));
    // Exporting needs at least one pupil. Printing needs only a chosen group, even one made of
    // damaged files alone.
    m_exporter->setEnabled(choisi && n > 0);
    m_imprimer->setEnabled(choisi);
}

void vuedensemble::montrerlecons()
{
    // Works on a copy, so m_groupe keeps its lessons in their stored order and unticking the box
    // brings that order back.
    Groupe g = m_groupe;
    if (m_difficiles->isChecked())
        g.lecons = parDifficulte(g.lecons);
    // The text is built from the same copy, so it lists the lessons in the order the chart shows.
    m_lecons->montrer(g.lecons, textelecons(g));
}

void vuedensemble::exporter()
{
    // The file goes in the session's data folder, dated with the clock's day, and the teacher is
    // told the outcome whether it succeeded or not.
    annoncerexportation(vueensemble::exporter(m_groupe, session().dossierdonnees, horloge().aujourdhui()));
    m_exporter->setFocus();
}

void vuedensemble::imprimer()
{
    // The job is named after the group's code; imprimervue draws on it and terminerimpression ends
    // it, in that order.
    imprimante().commencer(QStringLiteral("vue d'ensemble groupe ") + m_groupe.code);
    imprimervue(m_groupe);
    terminerimpression();
    m_imprimer->setFocus();
}

void vuedensemble::quitter()
{
    // The pupil record's lesson index goes back to 0 before the screen is left.
    session().eleve.indexlecon = 0;
    // The identification screen is opened before this one is closed.
    navigation().ouvrir(ecran::identification);
    navigation().fermer(ecran::vueensemble);
}
