/*
 * Formats gas readings and the m³ unit, and draws the supplier's note used by the gas and water
 * exercises.
 */
#include "exercises/tasks/meterstand.h"
#include "exercises/common/tekenen.h"

#include "exercises/common/tekst.h"
#include "platform/palette.h"

// The product is taken in 64 bits, so 1000 × a large reading cannot overflow int; 3579 and 712
// give 3579712, and with three decimals that is "3.579,712".
QString meterstand(int kubiekeMeters, int duizendsten) {
    return tekst::vasteDecimalen(1000LL * kubiekeMeters + duizendsten, 3, true);
}

QString kubiekeMeter() {
    return QLatin1Char('m') + tekst::teken(179);
}

void verbruiksbrief(platform::Picture& pic, const QString& verbruik, const QString& vorig, const QString& nu,
                    const QString& wat, double afzenderX, const QString& afzender) {
    pic.setBackColor(platform::paletteColor(15));
    pic.setForeColor(platform::paletteColor(0));
    pic.setFontSize(15);
    pic.setCurrent(500, 300);
    pic.print("Het " + verbruik + " is gedaald van");
    pic.setCurrent(500, 650);
    const QString eerst = vorig + " " + kubiekeMeter();
    pic.print(eerst);
    // A blank at least between last year's amount and "naar", measured in the picture's font.
    pic.setCurrent(tekenen::achter(2200, 500 + pic.textWidth(eerst + " ")), 650);
    pic.print("naar " + nu + " " + kubiekeMeter());
    pic.setCurrent(500, 1000);
    pic.print(wat + " per jaar.");
    pic.setCurrent(afzenderX, 1600);
    pic.setForeColor(platform::paletteColor(1));
    pic.setFontSize(9);
    pic.print(afzender);
}
