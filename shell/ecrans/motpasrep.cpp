/*
 * Builds the password prompt, a framed panel placed as a child of the inner area, with a masked
 * field filtered by the access rules and the buttons OK and Annuler. Its one signal, repondu,
 * carries the typed text and true from OK, or an empty text and false from Annuler. Enter typed in
 * the field goes through the event filter to a click on OK. The owner shows the panel, then calls
 * prendreFocus to clear the field and put the focus there.
 */
#include "shell/ecrans/motpasrep.h"

#include "shell/accesmenus.h"
#include "shell/ecrans/champfiltre.h"
#include "shell/ecrans/echelonner.h"
#include "shell/ecrans/masquemotdepasse.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

motpasrep::motpasrep(QWidget *parent)
    : QFrame(parent)
{
    setObjectName(QStringLiteral("motpasrep"));
    setFrameShape(QFrame::Box);
    fond(this, 0xC00000);
    placer(this, 2265, 1620, 4995, 2400);

    auto *e2 = new QLabel(QStringLiteral("Pour accéder au menu choisi, il faut écrire un mot de passe."), this);
    e2->setObjectName(QStringLiteral("Etiquette2"));
    e2->setWordWrap(true);
    e2->setFont(policeEcran(QStringLiteral("Arial"), 9.75, true));
    encre(e2, 0x00C0C0);
    placer(e2, 240, 120, 4575, 495);

    auto *e1 = new QLabel(QStringLiteral("Mot de passe :"), this);
    e1->setObjectName(QStringLiteral("Etiquette1"));
    e1->setFont(policeEcran(QStringLiteral("Arial"), 12, true));
    encre(e1, 0xE0E0E0);
    placer(e1, 360, 960, 1750, 420);

    m_texte1 = new QLineEdit(this);
    m_texte1->setObjectName(QStringLiteral("Texte1"));
    m_texte1->setFont(policeEcran(QStringLiteral("Arial"), 12, true));
    // The mask is set before the filter is applied to the same field.
    masquermotdepasse(m_texte1);
    filtrer(m_texte1, accesmenus::reglemotdepasse());
    placer(m_texte1, 2160, 960, 2415, 420);
    // This frame watches the field's keys, so Enter is caught there by eventFilter below.
    m_texte1->installEventFilter(this);

    m_ok = new QPushButton(QStringLiteral("&OK"), this);
    m_ok->setObjectName(QStringLiteral("Commande1_0"));
    // Default button; pressing Enter inside the field goes through eventFilter, not through this
    // flag.
    m_ok->setDefault(true);
    placer(m_ok, 960, 1800, 1095, 375);
    m_annuler = new QPushButton(QStringLiteral("&Annuler"), this);
    m_annuler->setObjectName(QStringLiteral("Commande1_1"));
    placer(m_annuler, 2880, 1800, 1095, 375);
    for (QPushButton *b : {m_ok, m_annuler})
        b->setFont(policeEcran(QStringLiteral("Arial"), 9, true));

    // The text is read at the moment of the click.
    connect(m_ok, &QPushButton::clicked, this, [this] { emit repondu(m_texte1->text(), true); });
    connect(m_annuler, &QPushButton::clicked, this, [this] { emit repondu(QString(), false); });
}

void motpasrep::prendreFocus()
{
    m_texte1->clear();
    m_texte1->setFocus();
}

bool motpasrep::eventFilter(QObject *objet, QEvent *evenement)
{
    if (objet == m_texte1 && evenement->type() == QEvent::KeyPress) {
        auto *k = static_cast<QKeyEvent *>(evenement);
        // Both the main Return key and the keypad Enter click OK. Returning true keeps the key
        // from reaching the field.
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            m_ok->click();
            return true;
        }
    }
    return QFrame::eventFilter(objet, evenement);
}
