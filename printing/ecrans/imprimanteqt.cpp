/*
 * Implements the Imprimante interface over a QPrinter drawn with a QPainter, with every position
 * and size in twips, converted through the printer's resolution. commencer names a job; preparer
 * makes the QPrinter on the first measuring or drawing call, choosing the system's default printer
 * or, when there is none or versPdf set a folder, an A4 PDF file. ouvrir begins the painter on the
 * first drawing and records the first error; once m_erreur is set, every drawing call does
 * nothing. terminer ends the painter, builds the ResultatImpression and clears all job state, so
 * the next job starts fresh.
 */
#include "printing/ecrans/imprimanteqt.h"

#include "core/etatsession.h"
#include "core/horloge.h"

#include <QDir>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPainter>
#include <QPen>
#include <QPrinter>
#include <QPrinterInfo>

namespace {

// A twip is 1/1440 inch.
constexpr double twipsParPouce = 1440.0;

// The reports are laid out for Arial; Liberation Sans has the same metrics.
void substituerArial()
{
    // The static lambda runs once per process, so the substitutions are inserted only once however
    // many printers are made.
    static const bool fait = [] {
        QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
        QFont::insertSubstitution(QStringLiteral("Times New Roman"),
                                  QStringLiteral("Liberation Serif"));
        return true;
    }();
    Q_UNUSED(fait);
}

// A document's name as a file name: no folder separators, no characters that
// some file systems refuse.
QString nomdefichier(const QString &nom)
{
    QString n;
    for (const QChar c : nom)
        n += QStringLiteral("/\\:*?\"<>|").contains(c) || c < QChar(32) ? QChar('-') : c;
    n = n.trimmed();
    // A name that is empty once trimmed falls back to the program's name.
    return n.isEmpty() ? QStringLiteral("Quendral") : n;
}

} // namespace

ImprimanteQt::ImprimanteQt()
{
    substituerArial();
    m_police = QFont(QStringLiteral("Arial"));
    m_police.setPointSizeF(12.0);
}

ImprimanteQt::~ImprimanteQt()
{
    // A painter still active is ended so its device is closed.
    if (m_pinceau && m_pinceau->isActive())
        m_pinceau->end();
}

void ImprimanteQt::versPdf(const QString &dossier)
{
    m_dossierPdf = dossier;
}

void ImprimanteQt::commencer(const QString &nomdocument)
{
    // A job still open is finished first; its result is dropped.
    if (m_pinceau)
        terminer();
    m_nom = nomdefichier(nomdocument);
    // Dropping the QPrinter makes preparer choose again between printer and PDF, and name the PDF
    // after the new document.
    m_imprimante.reset();
}

QString ImprimanteQt::fichierPdf() const
{
    const QString dossier = m_dossierPdf.isEmpty() ? session().dossierdonnees : m_dossierPdf;
    const QString base = dossier + m_nom + QLatin1Char(' ')
                         + horloge().aujourdhui().toString(QStringLiteral("yyyy-MM-dd"));
    // A second report of the day gets its own file: an earlier one is never lost.
    QString chemin = base + QStringLiteral(".pdf");
    // When "<name> <date>.pdf" exists, " (2).pdf", " (3).pdf" and so on are tried until a free
    // name is found.
    for (int k = 2; QFileInfo::exists(chemin); ++k)
        chemin = base + QStringLiteral(" (%1).pdf").arg(k);
    return QDir::cleanPath(QDir(chemin).absolutePath());
}

void ImprimanteQt::preparer()
{
    // Once per job: the QPrinter stays until terminer or commencer resets it.
    if (m_imprimante)
        return;
    // With a PDF folder set, a null QPrinterInfo forces the PDF branch.
    const QPrinterInfo systeme = m_dossierPdf.isEmpty() ? QPrinterInfo::defaultPrinter()
                                                        : QPrinterInfo();
    if (!systeme.isNull()) {
        m_imprimante = std::make_unique<QPrinter>(systeme, QPrinter::HighResolution);
        // An empty m_chemin marks a printer job for terminer and the error messages.
        m_chemin.clear();
    } else {
        m_imprimante = std::make_unique<QPrinter>(QPrinter::HighResolution);
        m_imprimante->setOutputFormat(QPrinter::PdfFormat);
        m_imprimante->setPageSize(QPageSize(QPageSize::A4));
        // The quarter-inch margins a printer leaves.
        m_imprimante->setPageMargins(QMarginsF(6.35, 6.35, 6.35, 6.35),
                                     QPageLayout::Millimeter);
        // The file name is chosen at first need, so a job that only measures already fixes it.
        m_chemin = fichierPdf();
        m_imprimante->setOutputFileName(m_chemin);
    }
    m_imprimante->setDocName(m_nom);
    m_imprimante->setCreator(QStringLiteral("Quendral"));
}

bool ImprimanteQt::ouvrir()
{
    // After an error nothing more is tried, so only the first error is reported.
    if (!m_erreur.isEmpty())
        return false;
    preparer();
    if (m_pinceau)
        return true;
    m_pinceau = std::make_unique<QPainter>();
    if (!m_pinceau->begin(m_imprimante.get())) {
        m_erreur = m_chemin.isEmpty()
                       ? QStringLiteral("L'imprimante « %1 » ne répond pas.")
                             .arg(m_imprimante->printerName())
                       : QStringLiteral("Le fichier %1 ne peut pas être écrit.").arg(m_chemin);
        return false;
    }
    // The first page exists as soon as the painter begins; nouvellepage counts the rest.
    m_pages = 1;
    QPen plume(Qt::black);
    // The pen is 10 twips wide in device units.
    plume.setWidthF(versPoints(10.0));
    m_pinceau->setPen(plume);
    m_pinceau->setBrush(Qt::NoBrush);
    m_pinceau->setFont(m_police);
    return true;
}

double ImprimanteQt::versPoints(double twips) const
{
    // Example: at 600 dpi, 1440 twips give 600 device pixels and 10 twips about 4.2.
    return twips * m_imprimante->resolution() / twipsParPouce;
}

void ImprimanteQt::police(const QString &famille, double points, bool gras)
{
    m_police = QFont(famille);
    // A size of zero or less falls back to 12 points.
    m_police.setPointSizeF(points > 0 ? points : 12.0);
    m_police.setBold(gras);
    // An active painter takes the font at once; otherwise ouvrir applies m_police when it begins.
    if (m_pinceau && m_pinceau->isActive())
        m_pinceau->setFont(m_police);
}

double ImprimanteQt::largeurtexte(const QString &texte)
{
    preparer();
    // Metrics on the printer device match what is printed; preparer lets measuring work before any
    // drawing, without opening the painter.
    const QFontMetricsF m(m_police, m_imprimante.get());
    return m.horizontalAdvance(texte) * twipsParPouce / m_imprimante->resolution();
}

double ImprimanteQt::hauteurligne()
{
    preparer();
    const QFontMetricsF m(m_police, m_imprimante.get());
    return m.height() * twipsParPouce / m_imprimante->resolution();
}

// A character column is the font's average character as printers have always
// reckoned it: the lower-case letters and the blank weighted by how often they
// occur in text (per thousand). Fonts of today often give instead the average of
// all their glyphs, which is wider, and would push the last columns off the page.
double ImprimanteQt::largeurcolonne()
{
    // The weights of a to z, then the blank, add up to 1000, so the sum divided by 1000 is their
    // weighted mean width.
    static const int frequences[27] = {64, 14, 27, 35, 100, 20, 14, 42, 63, 3, 6, 35, 20, 56,
                                       56, 17, 4, 49, 56, 71, 31, 10, 18, 3, 18, 2, 166};
    preparer();
    const QFontMetricsF m(m_police, m_imprimante.get());
    double somme = 0.0;
    for (int k = 0; k < 27; ++k)
        somme += frequences[k] * m.horizontalAdvance(k < 26 ? QChar('a' + k) : QChar(' '));
    return somme / 1000.0 * twipsParPouce / m_imprimante->resolution();
}

void ImprimanteQt::position(double x, double y)
{
    m_x = x;
    m_y = y;
}

void ImprimanteQt::ecrire(const QString &texte)
{
    if (!ouvrir())
        return;
    const QFontMetricsF m(m_police, m_imprimante.get());
    // drawText places the baseline, so the ascent is added to put the text's top at y.
    m_pinceau->drawText(QPointF(versPoints(m_x), versPoints(m_y) + m.ascent()), texte);
    // x moves past the text so that the next ecrire continues on the same line.
    m_x += m.horizontalAdvance(texte) * twipsParPouce / m_imprimante->resolution();
}

void ImprimanteQt::ligne(double x1, double y1, double x2, double y2)
{
    if (!ouvrir())
        return;
    m_pinceau->drawLine(QPointF(versPoints(x1), versPoints(y1)),
                        QPointF(versPoints(x2), versPoints(y2)));
}

void ImprimanteQt::boite(double x, double y, double largeur, double hauteur)
{
    if (!ouvrir())
        return;
    m_pinceau->drawRect(QRectF(versPoints(x), versPoints(y), versPoints(largeur),
                               versPoints(hauteur)));
}

QSizeF ImprimanteQt::page()
{
    preparer();
    // The paint rectangle leaves out the margins: on the PDF's A4 with 6.35 mm margins, 197.3 mm
    // wide, about 11186 twips.
    const QRectF r = m_imprimante->pageLayout().paintRect(QPageLayout::Inch);
    return r.size() * twipsParPouce;
}

void ImprimanteQt::nouvellepage()
{
    if (!ouvrir())
        return;
    // A failed page is recorded; the drawing calls after it do nothing.
    if (!m_imprimante->newPage()) {
        m_erreur = QStringLiteral("La page %1 n'a pas pu commencer.").arg(m_pages + 1);
        return;
    }
    ++m_pages;
    // Each new page starts at its top-left corner.
    m_x = 0.0;
    m_y = 0.0;
}

ResultatImpression ImprimanteQt::terminer()
{
    ResultatImpression r;
    r.pages = m_pages;
    // A failure to end is recorded only when there was no earlier error, so the first one is kept.
    if (m_pinceau && m_pinceau->isActive() && !m_pinceau->end() && m_erreur.isEmpty())
        m_erreur = m_chemin.isEmpty() ? QStringLiteral("L'imprimante n'a pas accepté le document.")
                                      : QStringLiteral("Le fichier %1 n'a pas pu être terminé.")
                                            .arg(m_chemin);
    if (!m_erreur.isEmpty()) {
        r.etat = ResultatImpression::Echec;
        r.erreur = m_erreur;
        r.chemin = m_chemin;
    } else if (m_pinceau) {
        r.etat = m_chemin.isEmpty() ? ResultatImpression::Imprime : ResultatImpression::Pdf;
        r.chemin = m_chemin;
    }
    // All job state is cleared so the next job starts with no printer, error, path or page count.
    m_pinceau.reset();
    m_imprimante.reset();
    m_erreur.clear();
    m_chemin.clear();
    m_pages = 0;
    m_x = 0.0;
    m_y = 0.0;
    return r;
}
