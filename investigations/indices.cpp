/*
 * Holds three fixed tables of clue templates, one per number of children. The chosen table is
 * copied into session().catalogueindices, each entry being the sentence directly followed by its
 * formula. A template's index in the catalogue is the number that investigation codes use, so
 * chargerindices must run before the catalogue is read. phraseindice and formuleindice split a
 * stored entry back at its first period.
 */
#include "investigations/indices.h"

#include "core/etatsession.h"

#include <array>
#include <type_traits>

namespace {

// Holds one template as two literals, kept apart here and joined only when copied into the
// catalogue. Table order gives each template its catalogue number, so inserting or reordering an
// entry changes what existing investigation codes refer to.
struct modeleindice {
    // Accented letters such as à and ç need fromUtf8. No sentence in the tables holds a period
    // before its final one, and phraseindice relies on that.
    const char *phrase;  // UTF-8
    // Holds no period, so everything after the sentence's period is the formula.
    const char *formule;
};

// Two children: Luc and Anne.
constexpr std::array<modeleindice, 33> deuxenfants = {{
    {"Anne a autant de jeux que Luc.", "a=c"},
    {"Luc a plus de jeux que Anne.", "a>c"},
    {"Luc a moins de jeux que Anne.", "a<c"},
    {"Luc a X jeux de plus que Anne.", "a-c"},
    {"Anne a X jeux de plus que Luc.", "c-a"},
    {"Si Anne perdait X jeux, elle aurait autant de jeux que Luc.", "c-a"},
    {"Luc a X jeux de moins que Anne.", "c-a"},
    {"Si Luc recevait X jeux, il aurait autant de jeux que Anne.", "c-a"},
    {"Anne a X jeux de moins que Luc.", "a-c"},
    {"Luc a 2 fois plus de jeux que Anne.", "a=2*c"},
    {"Anne a 3 fois plus de jeux que Luc.", "c=3*a"},
    {"Anne a 2 fois moins de jeux que Luc.", "a=2*c"},
    {"Luc a 3 fois moins de jeux que Anne.", "c=3*a"},
    {"Ensemble, Luc et Anne ont X jeux.", "a+c"},
    {"Ensemble, Luc et Anne ont plus de X jeux.", "a+c-r"},
    {"Ensemble, Luc et Anne ont moins de X jeux.", "a+c+r"},
    {"Si Anne avait Y jeux de plus, elle aurait X jeux.", "c+y"},
    {"Si Luc donne Y jeux à Anne, Anne aura X jeux.", "c+y"},
    {"Si Luc avait Y jeux de moins, il aurait X jeux.", "a-y"},
    {"Si Anne donne Y jeux à Luc, Luc aura X jeux.", "a+y"},
    {"Si Luc avait Y jeux de plus, il en aurait plus que Anne.", "a+y>c"},
    {"Si Anne avait Y jeux de plus, elle en aurait plus que Luc.", "c+y>a"},
    {"Si Anne jetait Y jeux, elle en aurait moins que Luc.", "c-y<a"},
    {"Si Luc jetait Y jeux, il en aurait moins que Anne.", "a-y<c"},
    {"Chacun a plus de X jeux.", ">e-r"},
    {"Chacun a moins de X jeux.", "<f+r"},
    {"Si Luc avait 2 fois plus de jeux, il en aurait Y de plus que Anne.", "2*a-y=c"},
    {"Si Luc avait le double de jeux, il en aurait Y de plus que Anne.", "2*a-y=c"},
    {"Si Luc avait 3 fois plus de jeux, il en aurait Y de plus que Anne.", "3*a-y=c"},
    {"Si Anne avait Y jeux de plus, elle en aurait le double.", "c=y"},
    {"Si chacun avait Y jeux de plus, ensemble, ils aurait X jeux.", "y+y+a+c"},
    {"Si chacun perdait Y jeux, ensemble, ils auraient X jeux.", "a+c-y-y"},
    {"Si Luc avait 2 fois plus de jeux, ensemble, ils auraient X jeux.", "a+a+c"},
}};

// Three children: Luc, Anne and Guy.
constexpr std::array<modeleindice, 33> troisenfants = {{
    {"Guy a autant de jeux que Anne.", "c=b"},
    {"Luc a plus de jeux que Anne.", "a>c"},
    {"Anne a plus de jeux que Guy.", "c>b"},
    {"C'est Guy qui a plus de jeux.", "a<b>c"},
    {"Luc a moins de jeux que Anne.", "a<c"},
    {"Anne a moins de jeux que Guy.", "c<b"},
    {"Si Guy recevait X jeux, il aurait autant de jeux que Luc.", "a-b"},
    {"Si Anne perdait X jeux, elle aurait autant de jeux que Guy.", "c-b"},
    {"C'est Guy qui a moins de jeux.", "a>b<c"},
    {"Luc a X jeux de plus que Anne.", "a-c"},
    {"Anne a X jeux de plus que Guy.", "c-b"},
    {"Guy a X jeux de moins que Anne.", "c-b"},
    {"Anne a X jeux de moins que Luc.", "a-c"},
    {"Luc a 2 fois plus de jeux que Anne.", "a=2*c"},
    {"Anne a 3 fois plus de jeux que Guy.", "c=3*b"},
    {"Guy a 2 fois moins de jeux que Luc.", "a=2*b"},
    {"Si Anne avait Y jeux de plus, elle aurait X jeux.", "c+y"},
    {"Luc a 3 fois moins de jeux que Anne.", "c=3*a"},
    {"Si Guy avait Y jeux de moins, il aurait X jeux.", "b-y"},
    {"Ensemble, Luc et Anne ont X jeux.", "a+c"},
    {"Ensemble, Guy et Anne ont X jeux.", "b+c"},
    {"Ensemble, les trois copains ont X jeux.", "a+b+c"},
    {"Ensemble, Luc et Guy ont plus de X jeux.", "a+b-r"},
    {"Ensemble, Guy et Anne ont moins de X jeux.", "b+c+r"},
    {"Luc a autant de jeux que Guy et Anne ensemble.", "a=b+c"},
    {"Anne a plus de jeux que Guy et Luc ensemble.", "c>a+b"},
    {"Guy a moins de jeux que Luc et Anne ensemble.", "b<a+c"},
    {"Luc a plus de jeux que Guy et moins que Anne.", "c>a>b"},
    {"Chacun a plus de X jeux.", "e-r"},
    {"Chacun a moins de X jeux.", "f+r"},
    {"Si chacun avait Y jeux de plus, le groupe en aurait X.", "y+y+y+a+b+c"},
    {"Si chacun perdait Y jeux, le groupe aurait X jeux.", "a+b+c-y-y-y"},
    {"Si Anne avait 2 fois plus de jeux, le groupe en aurait X.", "a+b+c+c"},
}};

// Four children: Luc, Anne, Guy and Lisa.
constexpr std::array<modeleindice, 40> quatreenfants = {{
    {"Lisa a autant de jeux que Anne.", "c=d"},
    {"Luc a plus de jeux que Anne.", "a>c"},
    {"Lisa a plus de jeux que Guy.", "d>b"},
    {"Les filles ensemble ont plus de jeux que les garçons ensemble.", "c+d>a+b"},
    {"Chaque fille a plus de jeux que chaque garçon.", "fil>gar"},
    {"Luc a moins de jeux que Anne.", "a<c"},
    {"Lisa a moins de jeux que Guy.", "d<b"},
    {"Si Lisa recevait X jeux, elle aurait autant de jeux que Guy.", "b-d"},
    {"Si Anne perdait X jeux, elle aurait autant de jeux que Luc.", "c-a"},
    {"Les filles ensemble ont moins de jeux que les garçons ensemble.", "c+d<a+b"},
    {"Chaque fille a moins de jeux que chaque garçon.", "fil<gar"},
    {"Luc a X jeux de plus que Anne.", "a-c"},
    {"Lisa a X jeux de plus que Guy.", "d-b"},
    {"Guy a X jeux de moins que Anne.", "c-b"},
    {"Lisa a X jeux de moins que Luc.", "a-d"},
    {"Luc a 2 fois plus de jeux que Anne.", "a=2*c"},
    {"Lisa a 3 fois plus de jeux que Guy.", "d=3*b"},
    {"Guy a 2 fois moins de jeux que Luc.", "a=2*b"},
    {"Si Lisa avait Y jeux de plus, elle aurait X jeux.", "d+y"},
    {"Lisa a 3 fois moins de jeux que Anne.", "c=3*d"},
    {"Si Luc avait Y jeux de moins, il aurait X jeux.", "a-y"},
    {"Ensemble, les filles ont X jeux.", "c+d"},
    {"Ensemble, les garçons ont X jeux.", "a+b"},
    {"Ensemble, Guy et Anne ont X jeux.", "b+c"},
    {"Ensemble, Luc et Lisa ont X jeux.", "a+d"},
    {"Ensemble, les quatre copains ont X jeux.", "a+b+c+d"},
    {"Ensemble, les filles ont plus de X jeux.", "c+d-r"},
    {"Ensemble, Guy et Lisa ont moins de X jeux.", "b+d+r"},
    {"Luc a autant de jeux que les filles ensemble.", "a=c+d"},
    {"Lisa a autant de jeux que les garçons ensemble.", "d=a+b"},
    {"Lisa a plus de jeux que les garçons ensemble.", "d>a+b"},
    {"Guy a moins de jeux que Luc et Anne ensemble.", "b<a+c"},
    {"Luc a plus de jeux que Lisa et moins que Anne.", "d<a<c"},
    {"Chacun a plus de X jeux.", "e-r"},
    {"Chacun a moins de X jeux.", "f+r"},
    {"Si chacun avait Y jeux de plus, le groupe en aurait X.", "y+y+y+y+a+b+c+d"},
    {"Si chacun perdait Y jeux, le groupe aurait X jeux.", "a+b+c+d-y-y-y-y"},
    {"Si chaque garçon perdait Y jeux, le groupe aurait X jeux.", "a+b+c+d-y-y"},
    {"Si Guy avait 2 fois plus de jeux, le groupe en aurait X.", "a+b+b+c+d"},
    {"Si les filles avaient 2 fois plus de jeux, ensemble, elles en auraient X.", "c+c+d+d"},
}};

// Copies table entries 0 to N - 1 in order and writes nothing past N - 1, so later entries keep
// whatever they held; chargerindices clears them first.
template <size_t N>
void remplir(const std::array<modeleindice, N> &table)
{
    auto &catalogue = session().catalogueindices;
    // Stops the build if a table grows beyond the catalogue's fixed size, so nothing can be
    // written past its end at run time.
    static_assert(N <= std::tuple_size_v<std::decay_t<decltype(catalogue)>>);
    // Example: entry 0 of deuxenfants becomes "Anne a autant de jeux que Luc.a=c", with nothing
    // between sentence and formula.
    for (size_t i = 0; i < N; ++i)
        catalogue[i] = QString::fromUtf8(table[i].phrase) + QString::fromUtf8(table[i].formule);
}

} // namespace

// Call whenever the number of children changes, before reading catalogue entries. The clear always
// runs, then at most one of the three copies.
void chargerindices(int nombreenfants)
{
    // Without this clear, going from four children (40 templates) to two (33) would leave entries
    // 33 to 39 holding four-child templates.
    session().catalogueindices.fill(QString());
    switch (nombreenfants) {
    case 2:
        remplir(deuxenfants);
        break;
    case 3:
        remplir(troisenfants);
        break;
    case 4:
        remplir(quatreenfants);
        break;
    // Any other count, 0 and 1 included, leaves every entry an empty QString.
    default:
        break;
    }
}

QString phraseindice(const QString &modele)
{
    // left(point + 1) keeps the period. In "Anne a autant de jeux que Luc.a=c" the period is at
    // index 29, so the sentence is the first 30 characters.
    const qsizetype point = modele.indexOf(QLatin1Char('.'));
    return point < 0 ? modele : modele.left(point + 1);
}

QString formuleindice(const QString &modele)
{
    const qsizetype point = modele.indexOf(QLatin1Char('.'));
    // mid(point + 1) starts just after the period, giving "a=c" for that entry. An entry ending at
    // its period yields an empty formula, and so does an entry with no period, such as a cleared
    // one.
    return point < 0 ? QString() : modele.mid(point + 1);
}
