/*
 * Builds a cylinder-volume exercise: it draws a radius and a height, offers the volume with three
 * wrong results and draws the cylinder with its measures. All four results are computed in whole
 * hundredths with 314 for 3,14, formatted by the inhoud helper, and redrawn until they differ. The
 * explanation reuses answer 2 as the base area, and the variant picks only the wording of the
 * error texts.
 */
#include "exercises/common/tekst.h"
#include "exercises/common/verschillend.h"
#include "exercises/tasks/tasks.h"
#include "platform/palette.h"

using platform::paletteColor;
using tekst::str;
using tekst::teken;

void M_cilinder_00_17_click(Oefening& o) {
    const int variant = o.variant(2);
    // Volumes and areas in whole hundredths, with 3,14 as 314 hundredths.
    const auto inhoud = [](std::int64_t honderdsten) {
        return tekst::decimaal(honderdsten, 2, true) + " cm" + teken(179);
    };
    int r = 0, h = 0;
    for (;;) {
        o.reseed();
        r = o.trek(14, 2);
        h = o.trek(15, 3);
        // Answer 2 leaves out the height, answer 3 is the circumference times the height, and
        // answer 4 uses the diameter in place of the radius, since (2r)² = 4r². Example: r = 2, h
        // = 3 makes answers 1 and 3 both 3768 hundredths, so the pass is redrawn.
        o.antwoord1 = inhoud(314 * r * r * h);
        o.antwoord2 = inhoud(314 * r * r);
        o.antwoord3 = inhoud(2 * 314 * r * h);
        o.antwoord4 = inhoud(4 * 314 * r * r * h);
        if (vierVerschillend(o)) break;
    }
    const int d = 2 * r;

    o.vraagtekst = {" ",
                    "Een cilinder heeft een middellijn",
                    "van" + str(d) + " cm en een",
                    "hoogte van" + str(h) + " cm.",
                    " ",
                    "Hoe groot is de inhoud?"};

    // The cylinder keeps the pen width the picture has.
    auto& pic = o.plaatje;
    const QColor wit = paletteColor(15), geel = paletteColor(14);
    // 3,14 radians stands for half a turn: the bottom ellipse is drawn as one solid half and one
    // dashed half, after which the style returns to solid for the measure lines.
    const double pi = 314 / 100.0;
    pic.setBackColor(paletteColor(1));
    pic.setDrawStyle(platform::Solid);
    pic.circle(2500, 600, 1000, wit, 0.3);
    pic.line(1480, 600, 1480, 1600, wit);
    pic.line(3510, 600, 3510, 1600, wit);
    pic.arc(2500, 1600, 1000, wit, pi, 0, 0.3);
    pic.setDrawStyle(platform::Dash);
    pic.arc(2500, 1600, 1000, wit, 0, pi, 0.3);
    pic.setDrawStyle(platform::Solid);
    pic.setFontSize(10);
    pic.setForeColor(geel);
    pic.setCurrent(2200, 650);
    pic.print(str(d) + " cm");
    pic.line(1640, 610, 3370, 610, geel);
    pic.setCurrent(1540, 500);
    pic.print(QStringLiteral("<"));
    pic.setCurrent(3360, 500);
    pic.print(QStringLiteral(">"));
    pic.setCurrent(600, 1000);
    pic.print(str(h) + " cm");

    // Answer 2 carries the volume unit sign. Its last character is replaced by teken(178) to show
    // it as an area, which relies on inhoud ending in that single sign.
    const QString grondvlak = o.antwoord2.chopped(1) + teken(178);
    o.uitlegtekst = {"Het ronde oppervlak heeft een straal van" + str(r) + " cm.",
                     "Als je de oppervlakte wilt weten, moet je deze formule",
                     "toepassen: oppervlakte = 3,14 x" + str(r) + teken(178) + " = 3,14 x" + str(r) + " x" +
                         str(r) + ". De",
                     "uitkomst hiervan is: " + grondvlak + ". Dit moet je met de hoogte",
                     "vermenigvuldigen: " + grondvlak + " x" + str(h) + " = " + o.antwoord1 + "."};

    if (variant == 1) {
        o.fouttekst2 = {"Je hebt de oppervlakte van de cirkel berekend, maar",
                        "je moet dan nog met de hoogte vermenigvuldigen...", "Doe je berekening opnieuw."};
        o.fouttekst3 = {"Heb je soms omtrek x hoogte gedaan?", "Gebruik de juiste formule..."};
        o.fouttekst4 = {"Heb je soms de middellijn genomen in", "plaats van de straal?"};
    } else {
        o.fouttekst2 = {"Je hebt de oppervlakte van de cirkel berekend.", "Maar dan ben je er nog niet...",
                        "Maak je berekening af."};
        o.fouttekst3 = {"Heb je soms de omtrek gebruikt in plaats van",
                        "de oppervlakte? Gebruik de goede formule."};
        o.fouttekst4 = {"Heb je soms de middellijn gebruikt?", "Je moet de straal gebruiken."};
    }
}
