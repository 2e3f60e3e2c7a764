/*
 * Draws a one-line sum in the exercise picture and builds the script command that writes its
 * answer behind the "=", using the end position that toon returns to keep the answer off the sign.
 */
#include "exercises/written/somregel.h"
#include "exercises/common/tekenen.h"

#include "platform/palette.h"

namespace somregel {

double toon(Oefening& o, int achtergrond, int kleur, double grootte, double x, double y, const QString& som) {
    auto& pic = o.plaatje;
    pic.setBackColor(platform::paletteColor(achtergrond));
    pic.setFontSize(grootte);
    pic.setForeColor(platform::paletteColor(kleur));
    pic.setCurrent(x, y);
    pic.print(som);
    return x + pic.textWidth(som + QLatin1Char(' '));
}

QString antwoordAchterIs(int x, double eind, int y, int kleur, int grootte, const QString& antwoord) {
    return QStringLiteral("PRINT_%1_%2_%3_%4_").arg(tekenen::achter(x, eind)).arg(y).arg(kleur).arg(grootte) +
           antwoord;
}

} // namespace somregel
