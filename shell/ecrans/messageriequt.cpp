#include "shell/ecrans/messageriequt.h"

#include "shell/ecrans/echelonner.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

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
