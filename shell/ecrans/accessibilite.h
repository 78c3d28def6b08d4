#pragma once
// What a screen reader is told beyond the widgets' own texts: the texts that appear
// (verdicts, notices, questions), and what the pictures painted by hand show.

#include <QString>

class QWidget;

// Tells a screen reader a text that has just appeared. The control that takes or
// holds the focus carries it as its accessible description, so that it is read
// with that control, and an alert is raised on it. Letters spaced for the eye are
// given as words. Only the last control announced keeps its description: the one
// before is cleared, so that no old verdict is read again later.
void annoncer(QWidget *controle, const QString &texte);
// Takes back what was announced on the control, once its text is gone from the
// screen.
void retirerAnnonce(QWidget *controle);

// The text of a label as the ear should get it: its own text unless it is spaced
// letter by letter, then the words. Call it after each change of a label's text
// that may be spaced.
void nommerPourOreille(QWidget *etiquette, const QString &texte);

// Marks a widget painted by hand as a picture (its accessible role is a graphic)
// and gives it the name and the description a screen reader reads.
void decrireImage(QWidget *image, const QString &nom, const QString &description);

// Marks a plain widget that holds a row of controls as a group with its name.
void nommerGroupe(QWidget *groupe, const QString &nom);

// While the frame is shown, Tab and Shift+Tab go round its own controls instead of
// leaving it for the screen behind. Call it once the frame's controls are made.
void garderTab(QWidget *cadre);

// Inks a text with its colour (0x00BBGGRR) or, when that colour is not readable on
// the background fond (contrast 4.5), with the nearest lightness of the same hue
// that is. For texts laid on a background the pupil chooses.
void encreLisible(QWidget *texte, qint32 couleur, qint32 fond);
