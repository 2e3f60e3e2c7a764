/*
 * Builds a place-value exercise: it prints a number of three, six or eight digits by variant and
 * points an arrow at one digit. The answers are that digit followed by the zeros and points of its
 * own place or of other places. plaatsLabels turns the same number into explanation script lines
 * that put each place code over its digit.
 */
#include "exercises/numbers/numbers.h"

#include "exercises/common/tekenen.h"
#include "exercises/common/tekst.h"

#include "platform/palette.h"

using platform::paletteColor;

namespace {

// The places from the left, TM to E.
enum Plaats { TM, M, HD, TD, D, H, T, E };

// Holds one place's name and value as the explanation quotes them, plus four answer endings.
struct Plaatsgegevens {
    const char* naam;
    const char* waarde;
    const char* achter[4]; // after the digit: the right answer, then the three wrong ones
};

// Indexed by Plaats. Example: 7 at D gives 7.000 as the right answer and 70, 700 and 7 as the
// wrong ones.
const Plaatsgegevens plaatsen[8] = {
    {"tienmiljoentallen (TM)", "10.000.000", {"0.000.000", "0.000", "00.000", ".000.000"}},
    {"miljoentallen (M)", "1.000.000", {".000.000", "0.000", "00.000", "0.000.000"}},
    {"honderdduizendtallen (HD)", "100.000", {"00.000", ".000", "0.000", ".000.000"}},
    {"tienduizendtallen (TD)", "10.000", {"0.000", "00", ".000", ""}},
    {"duizendtallen (D)", "1.000", {".000", "0", "00", ""}},
    {"honderdtallen (H)", "100", {"00", "", "0", ".000"}},
    {"tientallen (T)", "10", {"0", "", "00", ".000"}},
    {"eenheden (E)", "1", {"", "0", "00", ".000"}},
};

// A digit 0 to 9 in which a drawn 1 is drawn once more into 1 to 9.
int cijfer(Oefening& o) {
    // Gives 0 with chance 1/10, 1 with 1/90, and each of 2 to 9 with 1/10 + 1/90, since a drawn 1
    // becomes 1 plus a draw of 0 to 8.
    int c = o.trek(10, 0);
    if (c == 1) c += o.trek(9, 0);
    return c;
}

// The explanation's place labels, red at size 9 over the digits of the number printed at x at
// size 24: each label's ink centred on its digit, and two labels that would stand less than a
// blank apart ("HDTD") moved apart, each as far. T and E share one line where there are eight,
// the blanks between them taking E over its digit.
QStringList plaatsLabels(double x, const QString& getal, int eerste) {
    constexpr double grootte = 9, cijferGrootte = 24; // the script asks 9.25: sizes print whole
    static const char* const codes[8] = {"TM", "M", "HD", "TD", "D", "H", "T", "E"};
    // Widths at the digit size locate each digit. Its column is the width of all text before it,
    // points included, plus half its own width.
    platform::Picture::TextMeasure& cijfers = platform::Picture::textMeasure(cijferGrootte, false, false);
    struct Label {
        QString tekst;
        double x;
        QRectF inkt; // printed at 0
    };
    std::vector<Label> labels;
    int plaats = eerste;
    for (qsizetype j = 0; j < getal.size(); ++j) {
        // Points get no label. Each digit takes the next code, counting from eerste.
        if (!getal[j].isDigit()) continue;
        const double kolom = x + cijfers.width(getal.left(j)) + cijfers.width(getal.mid(j, 1)) / 2;
        const QString code = QString::fromLatin1(codes[plaats++]);
        const QRectF inkt = tekenen::inkt(grootte, 0, code);
        // Subtracting the ink's centre x centres the printed ink on the column, not the advance
        // box.
        labels.push_back({code, kolom - inkt.center().x(), inkt});
    }
    const double blank = tekenen::blank(grootte);
    // This runs one pass from left to right. Where a label's ink plus a blank reaches past the
    // next label's ink, the two move apart by half the shortfall, rounded up each. Example: 5
    // short moves each label by 3.
    for (std::size_t i = 0; i + 1 < labels.size(); ++i) {
        const double tekort =
            labels[i].x + labels[i].inkt.right() + blank - (labels[i + 1].x + labels[i + 1].inkt.left());
        if (tekort <= 0) continue;
        labels[i].x -= std::ceil(tekort / 2);
        labels[i + 1].x += std::ceil(tekort / 2);
    }
    // Only the eight-digit number yields eight labels. Merging T and E leaves seven lines,
    // matching the seven lines of uitlegscript.
    if (labels.size() == 8) {
        // As many blanks after T as put E nearest its place, at least one.
        const Label e = labels.back();
        labels.pop_back();
        Label& t = labels.back();
        platform::Picture::TextMeasure& maat = platform::Picture::textMeasure(grootte, false, false);
        QString tussen = QStringLiteral(" ");
        // Adds a blank as long as it brings the point where E would start closer to E's own x.
        while (std::abs(t.x + maat.width(t.tekst + tussen + QLatin1Char(' ')) - e.x) <
               std::abs(t.x + maat.width(t.tekst + tussen) - e.x))
            tussen += QLatin1Char(' ');
        t.tekst += tussen + e.tekst;
    }
    QStringList regels;
    for (const Label& l : labels)
        regels << QStringLiteral("PRINT_%1_600_12_9.25_%2").arg(std::lround(l.x)).arg(l.tekst);
    return regels;
}

} // namespace

void B_waarde_11_01_click(Oefening& o) {
    const int variant = o.variant(3);
    auto& pic = o.plaatje;

    int c[8] = {};
    o.reseed();
    // TM, HD and H are drawn from 2 to 9, so the leading digit of each variant's number is never
    // 0; the other places may be 0.
    c[TM] = o.trek(8, 2);
    c[M] = cijfer(o);
    c[HD] = o.trek(8, 2);
    c[TD] = cijfer(o);
    o.reseed();
    c[D] = cijfer(o);
    c[H] = o.trek(8, 2);
    c[T] = cijfer(o);
    c[E] = cijfer(o);

    pic.setBackColor(paletteColor(14));
    pic.setForeColor(paletteColor(1));
    pic.setFontSize(24);
    o.reseed();

    // Gives the arrow x for each variant and pointed digit, one entry per digit. eerste is the
    // variant's first place and getalX the number's x.
    static const int pijlX[3][8] = {{2110, 2380, 2650},
                                    {1700, 1980, 2240, 2670, 2950, 3210},
                                    {1500, 1780, 2190, 2450, 2730, 3130, 3420, 3680}};
    static const int eerste[3] = {H, HD, TM};
    static const int getalX[3] = {2000, 1600, 1400};
    o.reseed();
    const int aantal = 8 - eerste[variant - 1];
    // p picks one of the variant's digits, 1 to aantal, and also indexes the arrow's x.
    const int p = o.trek(aantal, 1);
    const int plaats = eerste[variant - 1] + p - 1;
    const int x = pijlX[variant - 1][p - 1];
    // A pointed 0 becomes 1 to 9 before the number is built, so the answer digit is never 0 and
    // the printed number shows it.
    if (c[plaats] == 0) c[plaats] = o.trek(9, 1);
    const int d = c[plaats];

    // Points stand after the millions and after the thousands: before HD and before H.
    QString getal;
    // Example: variant 3 builds TM M . HD TD D . H T E, as in 23.405.786; variant 1 starts at H
    // and gets no point.
    for (int i = eerste[variant - 1]; i <= E; ++i) {
        if ((i == HD || i == H) && i != eerste[variant - 1]) getal += ".";
        getal += tekst::getal(c[i]);
    }
    tekenen::printOp(pic, getalX[variant - 1], 800, getal);
    // Draws a filled shaft under the digit, then two lines from its top as the arrow head.
    pic.line(x, 1400, x + 20, 1600, paletteColor(1), platform::Box::Filled);
    pic.line(x + 10, 1380, x - 60, 1450, paletteColor(1));
    pic.line(x + 10, 1380, x + 80, 1450, paletteColor(1));

    const Plaatsgegevens& g = plaatsen[plaats];
    const QString cijferTekst = tekst::getal(d);
    // antwoord1 is the right answer; the other three endings belong to other places.
    o.antwoord1 = cijferTekst + g.achter[0];
    o.antwoord2 = cijferTekst + g.achter[1];
    o.antwoord3 = cijferTekst + g.achter[2];
    o.antwoord4 = cijferTekst + g.achter[3];

    o.vraagtekst = {"Hiernaast zie je een", "getal. De pijl wijst naar", "een cijfer in dat getal."};
    o.vraagtekst[5] = "Hoeveel is dat cijfer";
    o.vraagtekst[6] = "waard?";

    const QString ds = tekst::str(d);
    // The units place gets its own explanation, since multiplying by 1 changes nothing.
    if (plaats == E)
        o.uitlegtekst = {"De pijl wijst naar het cijfer" + ds + ".",
                         "Dit cijfer geeft het aantal eenheden (E) aan.",
                         "Je moet dus eigenlijk nog" + ds + " x 1 doen, maar dat is",
                         "natuurlijk hetzelfde als" + ds + "."};
    else
        o.uitlegtekst = {"De pijl wijst naar het cijfer" + ds + ".",
                         "Dit cijfer geeft het aantal " + QString::fromLatin1(g.naam) + " aan.",
                         "Je moet dit cijfer dus nog vermenigvuldigen",
                         "met " + QString::fromLatin1(g.waarde) + ". Uitkomst:" + ds + " x " +
                             QString::fromLatin1(g.waarde) + " = " + o.antwoord1 + "."};

    // The labels get the same x and number as the printed one, so they stand over its digits.
    // Script lines are filled from 1.
    const QStringList labels = plaatsLabels(getalX[variant - 1], getal, eerste[variant - 1]);
    for (qsizetype i = 0; i < labels.size(); ++i)
        o.uitlegscript[static_cast<int>(i) + 1] = labels[i];
    switch (variant) {
    case 1:
        o.hulptekst1 = {"Je moet goed kijken op welke plaats het", "cijfer in het getal staat. "};
        o.hulptekst2 = {"Je moet goed kijken waar het", "cijfer in het getal staat. Dan moet je nadenken",
                        "of het cijfer de eenheden aangeeft of de tientallen", "of...enzovoort."};
        break;
    case 2:
        o.hulptekst1 = {"Je moet van rechts af tellen om te zien waar", "de plaats is van het cijfer."};
        o.hulptekst2 = {"De plaats van het cijfer is heel belangrijk,",
                        "want die bepaalt waarmee je het cijfer nog moet",
                        "vermenigvuldigen (bijvoorbeeld met 1 of 10 of 100 of ...)."};
        break;
    default:
        o.hulptekst1 = {"Heb je goed gekeken naar de plaats van het cijfer?",
                        "Dat is namelijk belangrijk voor de waarde ervan."};
        o.hulptekst2 = {"Kijk goed naar de plaats van het cijfer. Dan weet",
                        "je of het 't aantal eenheden aangeeft of het aantal", "tientallen of..."};
        break;
    }
}
