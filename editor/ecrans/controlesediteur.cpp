/*
 * Builds the editor's controls (labels, group boxes, buttons) in Arial, with fonts from
 * policeEcran and positions from placer, all in the same scaled coordinates. It converts text
 * between the stored CRLF line endings and the screen's LF ones. It also switches one label
 * between a blue help message, a white-on-dark-red refusal and nothing, with the "refus" property
 * recording which one is shown.
 */
#include "editor/ecrans/controlesediteur.h"

#include "shell/ecrans/echelonner.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace controlesediteur {
namespace {

const QString arial = QStringLiteral("Arial");

} // namespace

QLabel *etiquette(QWidget *parent, const QString &nom, const QString &texte, double x, double y, double l,
                  double h, double points, bool gras)
{
    auto *e = new QLabel(texte, parent);
    e->setObjectName(nom);
    e->setTextFormat(Qt::PlainText);
    e->setFont(policeEcran(arial, points, gras));
    placer(e, x, y, l, h);
    return e;
}

QGroupBox *cadre(QWidget *parent, const QString &nom, const QString &titre, double x, double y, double l, double h)
{
    auto *c = new QGroupBox(titre, parent);
    c->setObjectName(nom);
    c->setFont(policeEcran(arial, 9, true));
    placer(c, x, y, l, h);
    return c;
}

QPushButton *bouton(QWidget *parent, const QString &nom, const QString &texte, double x, double y, double l,
                    double h)
{
    auto *b = new QPushButton(texte, parent);
    b->setObjectName(nom);
    b->setFont(policeEcran(arial, 9, true));
    placer(b, x, y, l, h);
    return b;
}

// Only CRLF pairs become LF; a lone CR is left as it is.
QString pourecran(QString t)
{
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return t;
}

QString depuisecran(QString t)
{
    // CRLF goes to LF first, so the last step does not double it. For example, "a\r\nb\rc\n"
    // becomes "a\r\nb\r\nc\r\n".
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    t.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    return t;
}

void aide(QLabel *etiquette7, const QString &texte)
{
    etiquette7->setFont(policeEcran(arial, 9, false));
    etiquette7->setAutoFillBackground(false);
    etiquette7->setStyleSheet(QStringLiteral("QLabel { color: #0000ff; }"));
    etiquette7->setProperty("refus", false);
    etiquette7->setText(pourecran(texte));
    etiquette7->show();
}

void refus(QLabel *etiquette7, const QString &texte)
{
    etiquette7->setFont(policeEcran(arial, 9, true));
    etiquette7->setStyleSheet(QStringLiteral("QLabel { color: #ffffff; background-color: #a00000; }"));
    etiquette7->setProperty("refus", true);
    etiquette7->setText(pourecran(texte));
    etiquette7->show();
}

void effacer(QLabel *etiquette7)
{
    // Clearing the style sheet restores the default colours, but the font stays as aide or refus
    // last set it.
    etiquette7->setStyleSheet(QString());
    etiquette7->setProperty("refus", false);
    etiquette7->clear();
}

} // namespace controlesediteur
