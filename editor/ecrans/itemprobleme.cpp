#include "editor/ecrans/itemprobleme.h"

#include "core/etatsession.h"
#include "core/texte.h"
#include "editor/ecrans/controlesediteur.h"
#include "editor/editionlecon.h"
#include "editor/verificationenonce.h"
#include "problems/lecons.h"
#include "shell/ecrans/champfiltre.h"
#include "shell/ecrans/echelonner.h"

#include <QFontMetricsF>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBlock>

#include <algorithm>

using namespace controlesediteur;
namespace ve = verificationenonce;

namespace {

const QString arial = QStringLiteral("Arial");

// The width at which the editor measures a problem text, and the line height of
// its rules, in design units.
constexpr double largeurmesure = 4395;
constexpr double hauteurligne = 240;

// The lines each multi-line box holds before Down or Enter moves on.
int lignesboite(int b)
{
    switch (b) {
    case ve::boitetextebase: return 7;
    case ve::boitetexteaide: return 4;
    default: return 2;
    }
}

int longueurboite(int b)
{
    switch (b) {
    case ve::boitereponsebase:
    case ve::boitereponseaide: return 17;
    case ve::boiteestimation: return 40;
    case ve::boitereponseestimation: return 1;
    case ve::boiteinformation: return 100;
    default: return 32767;
    }
}

bool estmultiligne(int b)
{
    return b == ve::boitetextebase || b == ve::boitetexteaide || b == ve::boiteinformation;
}

// The height of a text measured as the editor's hidden label measures it: Arial
// 10 at its design size, wrapped at the measuring width, in design units.
double hauteurtexte(QString t)
{
    t = pourecran(t);
    if (t.endsWith(QLatin1Char('\n')))
        t += QLatin1Char(' '); // a final line break starts a line
    if (t.isEmpty())
        return 0;
    const QFontMetricsF m(policeDesign(arial, 10));
    const QRectF r = m.boundingRect(QRectF(0, 0, largeurmesure / 15.0, 1e6), Qt::TextWordWrap, t);
    return twipsDesign(r.height());
}

// Design places of the seven frames and of the note frame.
struct Place {
    double x, y, l, h;
};
constexpr Place places[8] = {
    {120, 800, 4700, 2060},  // base text
    {120, 2900, 4700, 620},  // its answer
    {120, 3560, 2300, 620},  // estimation
    {2520, 3560, 2300, 620}, // its reply
    {4900, 800, 4580, 1330}, // help text
    {4900, 2170, 4580, 620}, // its answer
    {4900, 2830, 4580, 900}, // information
    {4900, 3770, 4580, 900}, // the note named
};

QString legende(int b, int item)
{
    switch (b) {
    case ve::boitetextebase: return QStringLiteral("Problème de base #") + QString::number(item);
    case ve::boitereponsebase:
    case ve::boitereponseaide: return QStringLiteral("Réponse");
    case ve::boiteestimation: return QStringLiteral("Estimation de la réponse");
    case ve::boitereponseestimation: return QStringLiteral("Réponse de l'estimation");
    case ve::boitetexteaide: return QStringLiteral("Problème d'aide #") + QString::number(item);
    default: return QStringLiteral("Indice ou information");
    }
}

// The text of a multi-line box, no-break blanks kept (the lessons put one before
// "?", ":", ";" and "!"), with its paragraphs joined by LF.
QString textebrut(const QPlainTextEdit *m)
{
    QString t = m->document()->toRawText();
    t.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    t.replace(QChar::LineSeparator, QLatin1Char('\n'));
    return t;
}

QString enonce::*const champs[7] = {&enonce::textebase, &enonce::reponsebase, &enonce::estimation,
                                   &enonce::reponseestimation, &enonce::texteaide, &enonce::reponseaide,
                                   &enonce::information};

} // namespace

ItemProbleme::ItemProbleme(QWidget *page, QLabel *etiquette7, QLabel *information)
    : ItemEditeur(page)
    , m_etiquette7(etiquette7)
    , m_information(information)
{
    construire(page);
    cacher();
}

void ItemProbleme::construire(QWidget *page)
{
    const QFont policeboite = policeEcran(arial, 10, false);
    for (int b = 0; b < 8; ++b) {
        const Place &p = places[b];
        m_cadre1[static_cast<size_t>(b)] = cadre(page, QStringLiteral("Cadre1_%1").arg(b), legende(b, 1), p.x, p.y, p.l, p.h);
    }
    for (int b = 0; b < 7; ++b) {
        QGroupBox *c = m_cadre1[static_cast<size_t>(b)];
        const Place &p = places[b];
        QWidget *w = nullptr;
        if (estmultiligne(b)) {
            auto *m = new QPlainTextEdit(c);
            m->setTabChangesFocus(true);
            m->setLineWrapMode(QPlainTextEdit::WidgetWidth);
            m->setFrameShape(QFrame::Box);
            m->document()->setDocumentMargin(2);
            m_multiligne[static_cast<size_t>(b)] = m;
            connect(m, &QPlainTextEdit::textChanged, this, [this, b] {
                limiter(b);
                if (b == ve::boiteinformation)
                    majnote();
            });
            w = m;
        } else {
            auto *l = new QLineEdit(c);
            m_ligne[static_cast<size_t>(b)] = l;
            if (b == ve::boitereponsebase || b == ve::boitereponseaide) {
                // Answers are stored in capitals, however they arrive (the shared
                // filter, in place of a conversion of this screen's own).
                RegleSaisie r;
                r.convertir = [](QChar c, const QString &, int) { return texte::capitaleSaisie(c); };
                r.longueurmax = longueurboite(b);
                filtrer(l, r);
            } else {
                l->setMaxLength(longueurboite(b));
            }
            w = l;
        }
        w->setObjectName(QStringLiteral("Texte2_%1").arg(b));
        w->setFont(policeboite);
        // The multi-line boxes hold their lines at the measuring width, scroll bar
        // aside.
        placer(w, 90, 280, p.l - 180, p.h - 360);
        w->installEventFilter(this);
        if (auto *m = m_multiligne[static_cast<size_t>(b)])
            m->viewport()->installEventFilter(this);
        m_texte2[static_cast<size_t>(b)] = w;
    }
    for (int b = 0; b < 6; ++b)
        QWidget::setTabOrder(m_texte2[static_cast<size_t>(b)], m_texte2[static_cast<size_t>(b + 1)]);

    m_etiquette1 = etiquette(m_cadre1[7], QStringLiteral("Etiquette1"), QString(), 120, 280, 4340, 580, 10, false);
    m_etiquette1->setWordWrap(true);
    m_etiquette1->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    // The notes panel: the short titles of the information notes, in five groups.
    auto *image1 = new QFrame(page);
    image1->setObjectName(QStringLiteral("Image1"));
    image1->setFrameShape(QFrame::Box);
    image1->setAutoFillBackground(true);
    fond(image1, 0xFFFFFF);
    placer(image1, 120, 800, 4700, 3880);
    m_image1 = image1;
    etiquette(image1, QStringLiteral("Etiquette8"), QStringLiteral("LISTE DES INDICES"), 120, 40, 4400, 230, 9, true);
    double y = 290;
    for (int n = 0; n < 19; ++n) {
        if (n > 0 && n % 4 == 0)
            y += 100; // the empty line between groups
        etiquette(image1, QStringLiteral("Etiquette9_%1").arg(n), QString::number(n) + QLatin1Char('-'), 120, y, 380, 170,
                  7.5, true);
        etiquette(image1, QStringLiteral("Etiquette4_%1").arg(n), notesinfo()[static_cast<size_t>(n)].titrecourt, 520, y,
                  4100, 170, 7.5, false);
        y += 160;
    }
}

QWidget *ItemProbleme::premiereboite() const
{
    return m_texte2[0];
}

bool ItemProbleme::affiche() const
{
    return !m_cadre1[0]->isHidden();
}

void ItemProbleme::cacher()
{
    for (QGroupBox *c : m_cadre1)
        c->hide();
    m_image1->hide();
}

QString ItemProbleme::texteboite(int b) const
{
    if (auto *m = m_multiligne[static_cast<size_t>(b)])
        return depuisecran(textebrut(m));
    return m_ligne[static_cast<size_t>(b)]->text();
}

void ItemProbleme::mettretexte(int b, const QString &texte)
{
    if (auto *m = m_multiligne[static_cast<size_t>(b)])
        m->setPlainText(pourecran(texte));
    else
        m_ligne[static_cast<size_t>(b)]->setText(texte);
}

// A multi-line box holds only what a lesson file can keep: characters of its code
// page, and at most its length as the file stores it, where a line break takes two
// characters (CR LF, written as the two-character marker).
void ItemProbleme::limiter(int b)
{
    if (m_limitation)
        return;
    QPlainTextEdit *m = m_multiligne[static_cast<size_t>(b)];
    const QString avant = textebrut(m);
    QString apres;
    apres.reserve(avant.size());
    int stockes = 0;
    for (const QChar d : avant) {
        if (d != QLatin1Char('\n') && (d < QLatin1Char(' ') || !texte::representable(QString(d))))
            continue;
        stockes += d == QLatin1Char('\n') ? 2 : 1;
        if (stockes > longueurboite(b))
            break;
        apres += d;
    }
    if (apres == avant)
        return;
    m_limitation = true;
    QTextCursor curseur = m->textCursor();
    const int position = std::min<int>(curseur.position(), static_cast<int>(apres.size()));
    m->setPlainText(apres);
    curseur = m->textCursor();
    curseur.setPosition(position);
    m->setTextCursor(curseur);
    m_limitation = false;
}

void ItemProbleme::montrer(int item)
{
    m_item = item;
    const enonce &e = session().tableenonces[static_cast<size_t>(item - 1)];
    for (int b = 0; b < 7; ++b) {
        m_cadre1[static_cast<size_t>(b)]->setTitle(legende(b, item));
        mettretexte(b, e.*champs[b]);
        m_cadre1[static_cast<size_t>(b)]->show();
    }
    m_cadre1[7]->hide();
    m_etiquette1->clear();
    m_information->hide();
    for (int k = 1; k <= 4; ++k)
        if (QPushButton *p = bouton(k))
            p->show();
    for (int k = 1; k <= 2; ++k)
        if (QPushButton *p = bouton(k))
            p->setEnabled(true);
}

void ItemProbleme::majnote()
{
    const editionlecon::NoteAnnoncee note = editionlecon::noteaafficher(texteboite(ve::boiteinformation));
    if (note.titre.isEmpty()) {
        m_cadre1[7]->hide();
        return;
    }
    m_cadre1[7]->setTitle(note.titre);
    m_etiquette1->setText(pourecran(note.texte));
    m_cadre1[7]->show();
}

void ItemProbleme::focusboite(int b)
{
    aide(m_etiquette7, editionlecon::aidechamp(b, m_item, texteboite(ve::boiteestimation)));
    if (auto *m = m_multiligne[static_cast<size_t>(b)])
        m->moveCursor(QTextCursor::End);
    else
        m_ligne[static_cast<size_t>(b)]->end(false);
    if (b == ve::boiteinformation) {
        m_image1->show();
        m_image1->raise();
    } else {
        m_image1->hide();
    }
    if (b == ve::boitetextebase) {
        if (QPushButton *p = bouton(2))
            p->setEnabled(m_item != 1);
        if (QPushButton *p = bouton(1))
            p->setEnabled(m_item != 10);
        majnote();
    }
}

void ItemProbleme::allervers(int b, bool audebut)
{
    QWidget *w = m_texte2[static_cast<size_t>((b + 7) % 7)];
    w->setFocus(Qt::OtherFocusReason);
    if (audebut) {
        if (auto *m = qobject_cast<QPlainTextEdit *>(w))
            m->moveCursor(QTextCursor::Start);
        else if (auto *l = qobject_cast<QLineEdit *>(w))
            l->home(false);
    }
}

bool ItemProbleme::controlerchamp(int b, bool sauvegarde)
{
    const QString avant = texteboite(b);
    const QString propre = ve::nettoyer(avant);
    if (propre != avant)
        mettretexte(b, propre);
    const ve::Regle r = ve::verifierchamp(b, propre, texteboite(ve::boiteestimation));
    if (r == ve::Regle::aucune)
        return true;
    if (sauvegarde && vide())
        return false;
    m_image1->hide();
    m_texte2[static_cast<size_t>(b)]->setFocus(Qt::OtherFocusReason);
    // The message stays under the box, in place of its help line.
    refus(m_etiquette7, ve::messagerefus(b, r, propre.trimmed()));
    return false;
}

bool ItemProbleme::vide() const
{
    return texteboite(ve::boitetextebase).trimmed().isEmpty() && texteboite(ve::boitereponsebase).trimmed().isEmpty();
}

bool ItemProbleme::eventFilter(QObject *objet, QEvent *evenement)
{
    for (int b = 0; b < 7; ++b) {
        QWidget *w = m_texte2[static_cast<size_t>(b)];
        auto *m = m_multiligne[static_cast<size_t>(b)];
        const bool boite = objet == w;
        const bool vue = m && objet == m->viewport();
        if (!boite && !vue)
            continue;
        switch (evenement->type()) {
        case QEvent::FocusIn:
            if (boite)
                focusboite(b);
            break;
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
            // A click in a box validates it.
            controlerchamp(b, false);
            break;
        case QEvent::KeyPress:
            if (boite)
                return touche(b, evenement);
            break;
        default:
            break;
        }
        return false;
    }
    return ItemEditeur::eventFilter(objet, evenement);
}

bool ItemProbleme::touche(int b, QEvent *evenement)
{
    auto *k = static_cast<QKeyEvent *>(evenement);
    const int cle = k->key();
    const bool entree = cle == Qt::Key_Return || cle == Qt::Key_Enter;
    if (k->modifiers() & (Qt::ControlModifier | Qt::AltModifier))
        return false;
    QPlainTextEdit *m = m_multiligne[static_cast<size_t>(b)];
    if (!m) {
        if (entree || cle == Qt::Key_Down) {
            if (controlerchamp(b, false))
                allervers(b + 1, false);
            return true;
        }
        if (cle == Qt::Key_Up) {
            if (controlerchamp(b, false))
                allervers(b - 1, false);
            return true;
        }
        return false;
    }
    const double limite = lignesboite(b) * hauteurligne - 10;
    const QTextCursor curseur = m->textCursor();
    const QString texte = textebrut(m);
    const QString avantcurseur = texte.left(curseur.position());
    if (cle == Qt::Key_Up) {
        if (b == ve::boitetextebase || hauteurtexte(avantcurseur) >= 250)
            return false;
        if (controlerchamp(b, false))
            allervers(b - 1, false);
        return true;
    }
    if (cle == Qt::Key_Down) {
        if (hauteurtexte(avantcurseur) <= limite)
            return false;
        if (controlerchamp(b, false))
            allervers(b + 1, false);
        return true;
    }
    if (entree) {
        const QString apres = texte.left(curseur.selectionStart()) + QLatin1Char('\n') + texte.mid(curseur.selectionEnd());
        if (hauteurtexte(apres) > limite) {
            if (controlerchamp(b, false))
                allervers(b + 1, true);
            return true;
        }
        m->textCursor().insertText(QStringLiteral("\n"));
        return true;
    }
    return false;
}

ItemEditeur::Issue ItemProbleme::enregistrer(int bouton, int item, const QString &niveau)
{
    etatsession &s = session();
    // An empty item is passed over before anything is written, shown or not: the
    // item off the screen is the one of the lesson, as its boxes would show it.
    const bool surlecran = affiche();
    const enonce &rangee = s.tableenonces[static_cast<size_t>(std::clamp(item, 1, 10) - 1)];
    if (surlecran ? vide() : (rangee.textebase.trimmed().isEmpty() && rangee.reponsebase.trimmed().isEmpty())) {
        if (bouton == 1 && surlecran) {
            m_texte2[0]->setFocus(Qt::OtherFocusReason);
            return Issue::refuse;
        }
        return Issue::vide;
    }
    if (!surlecran) {
        // Nothing of an item on the screen: the level alone is recorded, with the
        // count the lesson has.
        ecrireentree(0, niveau, nbenonces(s.leconcourante));
        return Issue::enregistre;
    }
    // The boxes go into the lesson before they are checked: a refused item keeps
    // what the teacher wrote, and shows it again when the item comes back.
    enonce &e = s.tableenonces[static_cast<size_t>(m_item - 1)];
    for (int b = 0; b < 7; ++b)
        e.*champs[b] = ve::nettoyer(texteboite(b));
    e.reponseestimation = e.reponseestimation.toLower();
    for (int b = 0; b < 7; ++b)
        if (!controlerchamp(b, true))
            return Issue::refuse;
    for (int b = 0; b < 7; ++b)
        e.*champs[b] = texteboite(b);
    e.reponseestimation = e.reponseestimation.toLower();
    ecrirelecon(niveau);
    return Issue::enregistre;
}
