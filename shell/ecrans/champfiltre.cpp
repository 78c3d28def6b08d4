#include "shell/ecrans/champfiltre.h"

#include <QLineEdit>
#include <QValidator>

namespace {

// Every change of a line edit's text passes its validator, whatever caused it, so
// the validator sees every way of arrival. It keeps the text it last let through,
// works out what one change replaced and inserted, and gives back the text with the
// rule applied to what arrived.
class FiltreChamp final : public QValidator
{
public:
    FiltreChamp(QLineEdit *champ, RegleSaisie regle)
        : QValidator(champ), m_regle(std::move(regle)), m_avant(champ->text())
    {
    }

    State validate(QString &texte, int &curseur) const override
    {
        if (texte != m_avant) {
            const Saisie s = saisie::appliquer(m_regle, m_avant, texte, curseur);
            texte = s.texte;
            curseur = s.curseur;
            m_avant = texte;
        }
        return Acceptable;
    }

    void limiter(int longueurmax) { m_regle.longueurmax = longueurmax; }
    int limite() const { return m_regle.longueurmax; }

private:
    RegleSaisie m_regle;
    // The text last let through: QLineEdit hands the validator the text after the
    // change only.
    mutable QString m_avant;
};

} // namespace

void filtrer(QLineEdit *champ, RegleSaisie regle)
{
    delete dynamic_cast<const FiltreChamp *>(champ->validator());
    champ->setMaxLength(32767);
    // The text already there is taken under the new rule.
    const QString texte = champ->text();
    champ->setValidator(new FiltreChamp(champ, std::move(regle)));
    if (!texte.isEmpty()) {
        champ->clear();
        champ->setText(texte);
    }
}

void limiterChamp(QLineEdit *champ, int longueurmax)
{
    auto *f = dynamic_cast<FiltreChamp *>(const_cast<QValidator *>(champ->validator()));
    if (f)
        f->limiter(longueurmax);
    if (champ->text().size() > longueurmax)
        champ->setText(champ->text().left(longueurmax));
}

int limiteChamp(const QLineEdit *champ)
{
    if (const auto *f = dynamic_cast<const FiltreChamp *>(champ->validator()))
        return f->limite();
    return champ->maxLength();
}
