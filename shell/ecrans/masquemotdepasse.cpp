#include "shell/ecrans/masquemotdepasse.h"

#include <QLineEdit>
#include <QProxyStyle>

namespace {

// The mask comes from the style. A style sheet rule of the box itself is not
// enough: under a screen that has a style sheet of its own, Qt keeps the screen's
// rules for the box and its mask stays the style's dot.
class StyleEtoile final : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    int styleHint(StyleHint indice, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *retour) const override
    {
        if (indice == SH_LineEdit_PasswordCharacter)
            return '*';
        return QProxyStyle::styleHint(indice, option, widget, retour);
    }
};

} // namespace

void masquermotdepasse(QLineEdit *champ)
{
    auto *style = new StyleEtoile();
    style->setParent(champ);
    champ->setStyle(style);
    champ->setEchoMode(QLineEdit::Password);
}
