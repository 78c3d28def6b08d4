/*
 * This is the fallback printer, which only measures text and tracks position, plus the helpers
 * every report uses on whichever printer is installed. Drawing anything on the fallback marks the
 * job as used, so terminer reports it as a failure, while a job with nothing drawn stays Vide.
 * terminerimpression ends the job and passes the result to annoncerimpression, which shows a
 * message only for a PDF or a failure.
 */
#include "core/imprimante.h"

#include "core/etatsession.h"
#include "core/messages.h"

#include <QCoreApplication>

namespace {

// Without a printer every job fails, and says so.
class SansImprimante final : public Imprimante {
public:
    void commencer(const QString &) override { m_dessine = false; }
    void police(const QString &, double points, bool) override { m_points = points; }
    // Every character counts as one column: at 12 points a column is 120 twips, so "abc" measures
    // 360.
    double largeurtexte(const QString &texte) override { return texte.size() * largeurcolonne(); }
    double hauteurligne() override { return m_points * 23.0; }
    double largeurcolonne() override { return m_points * 10.0; }
    void position(double x, double y) override { m_x = x; m_y = y; }
    double positionx() const override { return m_x; }
    double positiony() const override { return m_y; }
    void ecrire(const QString &texte) override
    {
        m_dessine = true;
        m_x += largeurtexte(texte);
    }
    void ligne(double, double, double, double) override { m_dessine = true; }
    void boite(double, double, double, double) override { m_dessine = true; }
    // 720 twips, half an inch at 1440 to the inch, is taken off each dimension.
    QSizeF page() override { return {11906.0 - 720.0, 16838.0 - 720.0}; }
    void nouvellepage() override { m_dessine = true; }
    ResultatImpression terminer() override
    {
        ResultatImpression r;
        if (m_dessine) {
            r.etat = ResultatImpression::Echec;
            r.erreur = QStringLiteral("Aucune imprimante n'est disponible.");
        }
        // Cleared so that the next job stays Vide until something is drawn on it.
        m_dessine = false;
        return r;
    }

private:
    double m_points = 12.0;
    double m_x = 0.0;
    double m_y = 0.0;
    bool m_dessine = false;
};

SansImprimante sans;
Imprimante *active = &sans;

} // namespace

Imprimante &imprimante()
{
    return *active;
}

void installerImprimante(Imprimante *i)
{
    active = i ? i : &sans;
}

void policeimprimante(double taille, bool gras)
{
    imprimante().police(QStringLiteral("Arial"), taille, gras);
}

void ecrireen(double x, double y, const QString &texte)
{
    imprimante().position(x, y);
    imprimante().ecrire(texte);
}

double colonne(int n)
{
    // Columns count from 1, so column 1 and anything below it start at 0. With columns of 120
    // twips, column 3 starts at 240.
    return (n > 1 ? n - 1 : 0) * imprimante().largeurcolonne();
}

ResultatImpression terminerimpression()
{
    const ResultatImpression r = imprimante().terminer();
    annoncerimpression(r);
    return r;
}

void annoncerimpression(const ResultatImpression &r)
{
    const QString &saut = session().sautligne;
    switch (r.etat) {
    case ResultatImpression::Pdf:
        message(QStringLiteral("Aucune imprimante n'est installée sur cet ordinateur.") + saut
                    + QStringLiteral("Le document a été enregistré dans le fichier :") + saut
                    + r.chemin,
                Icone::Information);
        break;
    case ResultatImpression::Echec:
        message(QStringLiteral("L'impression n'a pas pu se faire.") + saut + r.erreur);
        break;
    case ResultatImpression::Imprime:
    case ResultatImpression::Vide:
        break;
    }
}
