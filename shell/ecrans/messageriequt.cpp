#include "shell/ecrans/messageriequt.h"

#include "core/etatsession.h"
#include "core/navigation.h"
#include "shell/ecrans/echelonner.h"
#include "shell/ecrans/ecouter.h"

#include <QApplication>
#include <QGridLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QToolButton>

namespace {

struct Correspondance {
    int bouton;
    QMessageBox::StandardButton standard;
    const char *texte;
};

// The buttons carry French captions whatever the system's language is.
const Correspondance correspondances[] = {
    {BoutonOk, QMessageBox::Ok, "OK"},
    {BoutonOui, QMessageBox::Yes, "&Oui"},
    {BoutonNon, QMessageBox::No, "&Non"},
    {BoutonReessayer, QMessageBox::Retry, "&Réessayer"},
    {BoutonAnnuler, QMessageBox::Cancel, "Annuler"},
};

QMessageBox::Icon iconeQt(Icone i)
{
    switch (i) {
    case Icone::Exclamation: return QMessageBox::Warning;
    case Icone::Information: return QMessageBox::Information;
    case Icone::Question: return QMessageBox::Question;
    case Icone::Aucune: break;
    }
    return QMessageBox::NoIcon;
}

bool pendantActivite()
{
    const int e = session().ecrancourant;
    return e == ecran::problemes || e == ecran::enquetes || e == ecran::constructions;
}

// A box a pupil sees during an activity can be read aloud: a speaker button right
// of its text, and F2, as on the activity's screen. The button stands in the box's
// own grid, outside its row of answers, so that pressing it answers nothing.
void offrirLecture(QMessageBox &box)
{
    auto *grille = qobject_cast<QGridLayout *>(box.layout());
    if (!grille || !pendantActivite())
        return;
    auto *ecouter = new Ecouter(&box, [&box] { return box.text(); });
    if (!ecouter->possible())
        return;
    QToolButton *b = ecouter->bouton(&box, QStringLiteral("EcouterBoite"), [&box] { return box.text(); });
    grille->addWidget(b, 0, grille->columnCount(), Qt::AlignTop);
    ecouter->montrer(b, true);
}

} // namespace

int MessagerieQt::afficher(const Boite &boite)
{
    QMessageBox box(iconeQt(boite.icone), boite.titre, boite.texte, QMessageBox::NoButton,
                    QApplication::activeWindow());
    // Scaled with the screens: at 1920 x 1080 the pupil's mark must not be the
    // smallest text on the screen.
    box.setFont(policeMessage());
    for (const Correspondance &c : correspondances) {
        if (!(boite.boutons & c.bouton))
            continue;
        QPushButton *b = box.addButton(c.standard);
        b->setText(QString::fromUtf8(c.texte));
        if (boite.defaut == c.bouton)
            box.setDefaultButton(b);
    }
    offrirLecture(box);
    box.exec();
    const auto choisi = box.standardButton(box.clickedButton());
    for (const Correspondance &c : correspondances)
        if (c.standard == choisi)
            return c.bouton;
    // Closed with Escape or the window's button: the cancelling answer.
    if (boite.boutons & BoutonAnnuler)
        return BoutonAnnuler;
    if (boite.boutons & BoutonNon)
        return BoutonNon;
    return BoutonOk;
}
