#pragma once
// The controls of the lesson editor as its shell and its two item editors make
// them: named as the form names them, placed in design units, in the editor's
// fonts; and the two looks of the help and message line Etiquette7.

#include <QString>

class QGroupBox;
class QLabel;
class QPushButton;
class QWidget;

namespace controlesediteur {

// The editor's background, 0x00BBGGRR.
inline constexpr qint32 fondediteur = 0xE0FFFF;

QLabel *etiquette(QWidget *parent, const QString &nom, const QString &texte, double x, double y, double l,
                  double h, double points = 9, bool gras = true);
QGroupBox *cadre(QWidget *parent, const QString &nom, const QString &titre, double x, double y, double l, double h);
QPushButton *bouton(QWidget *parent, const QString &nom, const QString &texte, double x, double y, double l,
                    double h);

// Multi-line texts are built with CR LF; widgets break lines at LF.
QString pourecran(QString t);
// A widget's text back with CR LF line breaks.
QString depuisecran(QString t);

// Etiquette7 as a help line (blue, not bold) or as a refusal (white and bold, on a
// dark red band so that it reads on the editor's light background).
void aide(QLabel *etiquette7, const QString &texte);
void refus(QLabel *etiquette7, const QString &texte);
// Etiquette7 emptied.
void effacer(QLabel *etiquette7);

} // namespace controlesediteur
