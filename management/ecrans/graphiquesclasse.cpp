/*
 * Draws the two class charts by hand with QPainter and supplies their shared colour scale.
 * couleurtranche and encresur pick each band's fill and readable ink, used alike by the legend
 * label, the pupils chart and the lessons chart. Each chart takes its data through montrer, which
 * stores a copy, sets the accessible description, and calls updateGeometry and update, since the
 * size hint follows the number of rows. Painting fills the exposed rectangle white itself and
 * draws only the rows it meets.
 */
#include "management/ecrans/graphiquesclasse.h"

#include <QLabel>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>

using namespace vueensemble;

namespace {

constexpr int marge = 8;
// The scale of the lessons reached.
constexpr int dernierelecon = 150;
const QColor barrelecon(0x44, 0x55, 0x66);
const QColor fondalterne(0xEE, 0xF0, 0xF4);
const QColor abime(0x99, 0x00, 0x00);

// Black or white, whichever reads better on the colour.
QColor encresur(const QColor &c)
{
    // The luminance weights of the sRGB standard, applied to the channel values as given; above
    // 0.35 the colour takes black ink, else white.
    const double l = 0.2126 * c.redF() + 0.7152 * c.greenF() + 0.0722 * c.blueF();
    return l > 0.35 ? Qt::black : Qt::white;
}

// A text centred in a box when it fits there.
void ecrireSiPlace(QPainter &p, const QRect &r, const QString &texte)
{
    // Four pixels of slack keep the text off the box's edges; a text that does not fit is left out
    // rather than clipped.
    if (p.fontMetrics().horizontalAdvance(texte) + 4 <= r.width())
        p.drawText(r, Qt::AlignCenter, texte);
}

QString textemoyenne(const Eleve &e)
{
    return e.bilan.niveaumoyen < 0 ? QStringLiteral("??")
                                   : QStringLiteral("%1  %2 %").arg(e.bilan.moyenne).arg(e.bilan.niveaumoyen);
}

} // namespace

QColor couleurtranche(int t)
{
    // From the palette of Okabe and Ito, a scale that colour-blind readers tell
    // apart: blue, sky blue, yellow, orange, vermilion.
    static const QColor couleurs[tranches] = {QColor(0x00, 0x72, 0xB2), QColor(0x56, 0xB4, 0xE9),
                                              QColor(0xF0, 0xE4, 0x42), QColor(0xE6, 0x9F, 0x00),
                                              QColor(0xD5, 0x5E, 0x00)};
    return couleurs[std::clamp(t, 0, tranches - 1)];
}

QLabel *legendetranches(QWidget *parent)
{
    QStringList parts;
    for (int t = 0; t < tranches; ++t) {
        const QColor c = couleurtranche(t);
        // The name is HTML-escaped before it goes into the rich text; each band's letters sit on
        // its colour in the ink encresur picks.
        parts << QStringLiteral("<span style=\"background-color:%1; color:%2\">&nbsp;%3&nbsp;</span>&nbsp;%4")
                     .arg(c.name(), encresur(c).name(), lettrestranche(t), nomtranche(t).toHtmlEscaped());
    }
    auto *l = new QLabel(parts.join(QStringLiteral(" &nbsp; &nbsp; ")), parent);
    l->setObjectName(QStringLiteral("Legende"));
    l->setTextFormat(Qt::RichText);
    l->setWordWrap(true);
    l->setAccessibleName(QStringLiteral("Légende des niveaux"));
    return l;
}

// ---------------------------------------------------------------- pupils

GraphiqueEleves::GraphiqueEleves(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("GraphiqueEleves"));
    setAccessibleName(QStringLiteral("Graphique par élève : leçon atteinte et niveau moyen"));
    // Tab focus lets keyboard users reach the chart and its accessible description; paintEvent
    // draws a dotted frame while it has focus.
    setFocusPolicy(Qt::TabFocus);
    // paintEvent fills each exposed area white itself, so Qt need not erase the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void GraphiqueEleves::montrer(const Groupe &g)
{
    m_groupe = g;
    setAccessibleDescription(texteeleves(g).join(QLatin1Char('\n')));
    updateGeometry();
    update();
}

int GraphiqueEleves::hauteurrangee() const
{
    return fontMetrics().height() + 8;
}

int GraphiqueEleves::hautentete() const
{
    return 2 * hauteurrangee();
}

QSize GraphiqueEleves::sizeHint() const
{
    qsizetype rangees = m_groupe.eleves.size();
    // Damaged files add a title row plus one row each: 20 pupils and 2 damaged files give 23 rows
    // below the two-row heading.
    if (!m_groupe.abimes.isEmpty())
        rangees += 1 + m_groupe.abimes.size();
    return {600, hautentete() + static_cast<int>(rangees) * hauteurrangee() + marge};
}

QSize GraphiqueEleves::minimumSizeHint() const
{
    // The minimum keeps the full height so the rows are never squeezed; only the width may shrink
    // to 300.
    return {300, sizeHint().height()};
}

void GraphiqueEleves::paintEvent(QPaintEvent *e)
{
    QPainter p(this);
    p.fillRect(e->rect(), Qt::white);
    const QFontMetrics fm = fontMetrics();
    const int h = hauteurrangee();
    int largeurnoms = fm.horizontalAdvance(QStringLiteral("Élève"));
    for (const Eleve &el : std::as_const(m_groupe.eleves))
        largeurnoms = std::max(largeurnoms, fm.horizontalAdvance(el.nomaffiche));
    // The name column is as wide as the widest name or the heading, but at most a third of the
    // widget.
    const int noms = std::min(largeurnoms, width() / 3);
    const int colonnemoyenne = fm.horizontalAdvance(QStringLiteral("Niveau moyen")) + 2 * marge;
    const int nombre = fm.horizontalAdvance(QStringLiteral("150 (fin)")) + marge;
    const int x0 = marge + noms + marge;
    // x0 starts the bars, the bars get what remains after the number and average columns (at least
    // 50 pixels), and xm starts the average column.
    const int largeur = std::max(50, width() - x0 - nombre - colonnemoyenne - 2 * marge);
    const int xm = x0 + largeur + nombre + marge;

    // Heading: the scale of the lessons, the column of the averages.
    QFont gras = font();
    gras.setBold(true);
    p.setFont(gras);
    p.setPen(Qt::black);
    p.drawText(QRect(x0, 0, largeur, h), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Leçon atteinte"));
    p.drawText(QRect(xm, 0, colonnemoyenne, 2 * h), Qt::AlignCenter, QStringLiteral("Niveau moyen"));
    p.drawText(QRect(marge, h, noms, h), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Élève"));
    p.setFont(font());
    const int hauttotal = hautentete() + static_cast<int>(m_groupe.eleves.size()) * h;
    // Grey lines every 25 lessons, 0 to 150, run from the heading down to the last pupil row, each
    // with its number in the heading.
    for (int l = 0; l <= dernierelecon; l += 25) {
        const int x = x0 + largeur * l / dernierelecon;
        p.setPen(QColor(0xBB, 0xBB, 0xBB));
        p.drawLine(x, hautentete() - 2, x, hauttotal);
        p.setPen(Qt::black);
        p.drawText(QRect(x - 30, h, 60, h), Qt::AlignCenter, QString::number(l));
    }

    // Only pupil rows meeting the exposed rectangle are drawn. Example: h = 24 and a rectangle
    // from y = 100 give first row (100 - 48) / 24 = 2; a rectangle inside the heading gives a
    // negative last row and no rows.
    const int premier = std::max(0, (e->rect().top() - hautentete()) / h);
    const int dernier = (e->rect().bottom() - hautentete()) / h;
    for (int i = premier; i <= dernier && i < m_groupe.eleves.size(); ++i) {
        const Eleve &el = m_groupe.eleves.at(i);
        const int y = hautentete() + i * h;
        // The shaded odd rows cover the grey lines, so the lines are drawn again over the shade.
        if (i % 2 == 1) {
            p.fillRect(QRect(0, y, width(), h), fondalterne);
            for (int l = 0; l <= dernierelecon; l += 25) {
                const int x = x0 + largeur * l / dernierelecon;
                p.setPen(QColor(0xBB, 0xBB, 0xBB));
                p.drawLine(x, y, x, y + h);
            }
        }
        p.setPen(Qt::black);
        p.drawText(QRect(marge, y, noms, h), Qt::AlignLeft | Qt::AlignVCenter,
                   fm.elidedText(el.nomaffiche, Qt::ElideRight, noms));
        const int w = largeur * el.leconatteinte / dernierelecon;
        // Width at least 1: with 50 pixels of bars, lesson 1 scales to 50 / 150 = 0, yet still
        // shows a sliver.
        const QRect barre(x0, y + 4, std::max(w, 1), h - 8);
        if (el.leconatteinte > 0)
            p.fillRect(barre, barrelecon);
        // The count follows the bar: "aucune" for no lesson, "(fin)" once the programme is
        // finished.
        const QString n = el.leconatteinte == 0 ? QStringLiteral("aucune")
                          : el.programmetermine ? QStringLiteral("%1 (fin)").arg(el.leconatteinte)
                                                : QString::number(el.leconatteinte);
        p.drawText(QRect(x0 + w + 4, y, nombre, h), Qt::AlignLeft | Qt::AlignVCenter, n);
        const QRect cellule(xm, y + 2, colonnemoyenne, h - 4);
        if (el.bilan.niveaumoyen >= 0) {
            const QColor c = couleurtranche(tranche(el.bilan.moyenne.front()));
            p.fillRect(cellule, c);
            p.setPen(encresur(c));
        }
        p.drawText(cellule, Qt::AlignCenter, textemoyenne(el));
        p.setPen(QColor(0x66, 0x66, 0x66));
        p.drawRect(cellule.adjusted(0, 0, -1, -1));
    }

    // The damaged files, apart below the pupils.
    if (!m_groupe.abimes.isEmpty()) {
        // The damaged files start right under the last pupil row, one title row and one row per
        // file, with the display name in brackets when known.
        int y = hauttotal;
        p.setFont(gras);
        p.setPen(abime);
        p.drawText(QRect(marge, y, width() - 2 * marge, h), Qt::AlignLeft | Qt::AlignVCenter,
                   QStringLiteral("Fichiers abîmés (non comptés)"));
        p.setFont(font());
        for (const Abime &a : std::as_const(m_groupe.abimes)) {
            y += h;
            p.drawText(QRect(marge, y, width() - 2 * marge, h), Qt::AlignLeft | Qt::AlignVCenter,
                       a.fichier + (a.nomaffiche.isEmpty() ? QString() : QStringLiteral("  (") + a.nomaffiche + QLatin1Char(')')));
        }
    }
    if (hasFocus()) {
        p.setPen(QPen(Qt::black, 2, Qt::DotLine));
        p.drawRect(rect().adjusted(1, 1, -2, -2));
    }
}

// ---------------------------------------------------------------- lessons

GraphiqueLecons::GraphiqueLecons(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("GraphiqueLecons"));
    setAccessibleName(QStringLiteral("Graphique par leçon : part des élèves de chaque niveau, par activité"));
    setFocusPolicy(Qt::TabFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void GraphiqueLecons::montrer(const QList<Lecon> &lecons, const QStringList &texte)
{
    // Rows are flattened once here: a heading per lesson, then one bar per activity that has at
    // least one pupil. A lesson with pupils in activities 0 and 2 gives three rows, and every bar
    // row has a count above zero, which paintEvent divides by.
    m_lecons = lecons;
    m_rangees.clear();
    for (int i = 0; i < m_lecons.size(); ++i) {
        m_rangees.append({i, -1});
        for (int a = 0; a < activites; ++a)
            if (m_lecons.at(i).nombre(a) > 0)
                m_rangees.append({i, a});
    }
    setAccessibleDescription(texte.join(QLatin1Char('\n')));
    updateGeometry();
    update();
}

int GraphiqueLecons::hauteurrangee() const
{
    return fontMetrics().height() + 6;
}

int GraphiqueLecons::hautentete() const
{
    // No heading row: the chart starts after a margin, and each lesson carries its own heading
    // row.
    return marge;
}

QSize GraphiqueLecons::sizeHint() const
{
    return {600, hautentete() + static_cast<int>(m_rangees.size()) * hauteurrangee() + marge};
}

QSize GraphiqueLecons::minimumSizeHint() const
{
    return {300, sizeHint().height()};
}

void GraphiqueLecons::paintEvent(QPaintEvent *e)
{
    QPainter p(this);
    p.fillRect(e->rect(), Qt::white);
    const QFontMetrics fm = fontMetrics();
    const int h = hauteurrangee();
    QFont gras = font();
    gras.setBold(true);

    // The label column is sized on a sample label, a long activity name with a two-digit count.
    const int etiquettes = fm.horizontalAdvance(QStringLiteral("Problèmes écrits (40)")) + 2 * marge;
    const int x0 = marge + etiquettes;
    const int largeur = std::max(50, width() - x0 - marge);
    const int premier = std::max(0, (e->rect().top() - hautentete()) / h);
    const int dernier = (e->rect().bottom() - hautentete()) / h;
    for (int i = premier; i <= dernier && i < m_rangees.size(); ++i) {
        const Rangee &r = m_rangees.at(i);
        const Lecon &l = m_lecons.at(r.lecon);
        const int y = hautentete() + i * h;
        // Heading rows are shaded and bold; a lesson marked difficile adds the share, rounded to a
        // percent, of pupils from J to Z.
        if (r.activite < 0) {
            p.fillRect(QRect(0, y, width(), h), fondalterne);
            p.setFont(gras);
            p.setPen(Qt::black);
            p.drawText(QRect(marge, y, width() - 2 * marge, h), Qt::AlignLeft | Qt::AlignVCenter,
                       QStringLiteral("Leçon %1").arg(l.numero)
                           + (l.difficile() ? QStringLiteral("  —  leçon difficile (%1 % de J à Z)")
                                                  .arg(qRound(100 * l.partfaible()))
                                            : QString()));
            p.setFont(font());
            continue;
        }
        const int n = l.nombre(r.activite);
        p.setPen(Qt::black);
        p.drawText(QRect(marge + marge, y, etiquettes - marge, h), Qt::AlignLeft | Qt::AlignVCenter,
                   QStringLiteral("%1 (%2)").arg(nomactivite(r.activite)).arg(n));
        int cumul = 0;
        for (int t = 0; t < tranches; ++t) {
            const int k = l.partranche(r.activite, t);
            if (k == 0)
                continue;
            // Segment edges come from the running total, so rounding never accumulates: n = 3
            // pupils in three bands over 100 pixels give edges 0, 33, 66 and 100.
            const int debut = x0 + largeur * cumul / n;
            cumul += k;
            const int fin = x0 + largeur * cumul / n;
            const QRect segment(debut, y + 2, fin - debut, h - 4);
            p.fillRect(segment, couleurtranche(t));
            p.setPen(Qt::white);
            // A white line at each segment's right edge separates neighbouring bands.
            p.drawLine(segment.topRight(), segment.bottomRight());
            p.setPen(encresur(couleurtranche(t)));
            const int part = pourcentage(k, n);
            const QString complet = QStringLiteral("%1  %2 %").arg(lettrestranche(t)).arg(part);
            // The full label ("A-C  40 %") when it fits, else the percentage alone when that fits,
            // else nothing.
            if (fm.horizontalAdvance(complet) + 4 <= segment.width())
                p.drawText(segment, Qt::AlignCenter, complet);
            else
                ecrireSiPlace(p, segment, QStringLiteral("%1 %").arg(part));
        }
    }
    if (hasFocus()) {
        p.setPen(QPen(Qt::black, 2, Qt::DotLine));
        p.drawRect(rect().adjusted(1, 1, -2, -2));
    }
}
