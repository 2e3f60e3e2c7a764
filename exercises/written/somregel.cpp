#include "exercises/written/somregel.h"

#include "platform/palette.h"

namespace somregel {

void toon(Oefening& o, int achtergrond, int kleur, double grootte, double x, double y, const QString& som) {
    auto& pic = o.plaatje;
    pic.setBackColor(platform::paletteColor(achtergrond));
    pic.setFontSize(grootte);
    pic.setForeColor(platform::paletteColor(kleur));
    pic.setCurrent(x, y);
    pic.print(som);
}

QString antwoordAchterIs(int x, int y, int kleur, int grootte, const QString& antwoord) {
    return QStringLiteral("PRINT_%1_%2_%3_%4_").arg(x).arg(y).arg(kleur).arg(grootte) + antwoord;
}

} // namespace somregel
