#include "exercises/fractions/breuken.h"

#include "exercises/common/rekenen.h"
#include "exercises/common/tekst.h"

namespace breuken {

int ggd(int a, int b) {
    return static_cast<int>(reken::ggd(a, b));
}

int kgv(int a, int b) {
    return a / ggd(a, b) * b;
}

Breuk vereenvoudigd(int teller, int noemer) {
    const int d = ggd(teller, noemer);
    return {teller / d, noemer / d};
}

int cijfers(int v) {
    return static_cast<int>(tekst::getal(v).size());
}

int antwoordOpPlaats(int goedepositie, int plaats) {
    static constexpr int tabel[4][4] = {{1, 2, 3, 4}, {2, 1, 4, 3}, {3, 4, 1, 2}, {4, 3, 2, 1}};
    return tabel[goedepositie - 1][plaats - 1];
}

QString print(int x, int y, int kleur, int grootte, const QString& tekst) {
    const QChar s = QLatin1Char('_');
    return QLatin1String("PRINT_") + tekst::getal(x) + s + tekst::getal(y) + s + tekst::getal(kleur) + s +
           tekst::getal(grootte) + s + tekst;
}

QString breuk1(int x, int y, int heel, int teller, int noemer) {
    const QChar s = QLatin1Char('_');
    return QLatin1String("BREUK1_") + tekst::getal(x) + s + tekst::getal(y) + s + tekst::getal(heel) + s +
           tekst::getal(teller) + s + tekst::getal(noemer);
}

} // namespace breuken
