#pragma once
// The printer seam's real printer: a QPrinter drawn with a QPainter. It prints on
// the system's default printer when there is one; otherwise, or when asked to,
// it writes a PDF file named after the document and today's date.

#include "core/imprimante.h"

#include <QFont>

#include <memory>

class QPainter;
class QPrinter;

class ImprimanteQt final : public Imprimante {
public:
    ImprimanteQt();
    ~ImprimanteQt() override;

    // Every later job goes to a PDF file in this folder (with its trailing "/"),
    // even when a printer is installed. Empty: back to the default printer, or
    // to the data folder when there is none.
    void versPdf(const QString &dossier);

    void commencer(const QString &nomdocument) override;
    void police(const QString &famille, double points, bool gras) override;
    double largeurtexte(const QString &texte) override;
    double hauteurligne() override;
    double largeurcolonne() override;
    void position(double x, double y) override;
    double positionx() const override { return m_x; }
    double positiony() const override { return m_y; }
    void ecrire(const QString &texte) override;
    void ligne(double x1, double y1, double x2, double y2) override;
    void boite(double x, double y, double largeur, double hauteur) override;
    QSizeF page() override;
    void nouvellepage() override;
    ResultatImpression terminer() override;

private:
    void preparer();        // the QPrinter of the job, made on first need
    bool ouvrir();          // the painter, on the first drawing
    double versPoints(double twips) const;
    QString fichierPdf() const;

    std::unique_ptr<QPrinter> m_imprimante;
    std::unique_ptr<QPainter> m_pinceau;
    QString m_dossierPdf;
    QString m_nom = QStringLiteral("Quendral");
    QString m_chemin;       // the PDF of the job, empty for a printer
    QString m_erreur;
    QFont m_police;
    double m_x = 0.0;
    double m_y = 0.0;
    int m_pages = 0;
};
