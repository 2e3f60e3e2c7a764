// What every generator promises, checked for all generators of one folder (REKEN_SWEEP_FOLDER,
// or all folders): the variant counter wraps, the record is filled in one feedback style, the
// explanation script can be drawn, the four answers differ, the drawing stays on the picture,
// every printed text can be read, and the same draws give the same exercise. Exercises follow
// each other on one record and one picture, as the programs run them, so what one leaves behind
// reaches the next.
#include "engine/placement.h"
#include "engine/uitlegscript.h"
#include "exercises/registry.h"
#include "generatortest.h"

#include <QRegularExpression>

#include <algorithm>

namespace {

// Generators that write a value of their own into niveau instead of wrapping it (a question
// kind), with the largest value they leave; the next exercise starts from it.
const QHash<QString, int> eigenNiveau{
    {QStringLiteral("M_draad_07_12_click"), 2},
};

// Generators that use niveau as a range of their own instead of wrapping it to 1: a value
// outside laag..hoog becomes terug.
struct Bereik {
    int laag, hoog, terug;
};
const QHash<QString, Bereik> eigenBereik{
    {QStringLiteral("L_in_woorden_00_11_click"), {2, 10, 2}},
    {QStringLiteral("M_in_elkaar_00_13_click"), {0, 10, 2}},
};

// The explanation commands with the number of numeric fields before any text field; a field
// of "T" is text.
const QHash<QString, QString> opdrachten{
    {QStringLiteral("PRINT"), QStringLiteral("NNNNT")},
    {QStringLiteral("LINE"), QStringLiteral("NNNNNTN")},
    {QStringLiteral("BREUK1"), QStringLiteral("NNNNN")},
    {QStringLiteral("TELLERSNOEMERS"), QStringLiteral("NNNNNNNNNNNNNNN")},
    {QStringLiteral("DOORSTREPEN"), QStringLiteral("NNNNN")},
    {QStringLiteral("PARTJES"), QStringLiteral("NNNN")},
};

// Texts a pupil must be able to read: no printed text may touch another, none may leave the
// picture. These generators do either on purpose, for the reason given.
enum Leesbaarheid { Overdruk = 1, Rand = 2 };
struct Uitzondering {
    int wat;
    const char* waarom;
};
const QHash<QString, Uitzondering> bedoeld{
    // A slanted fraction: numerator and denominator lean against the slash, inside the corners
    // of its box where its stroke does not run.
    {QStringLiteral("M_dichtst_bij_11_06_click"), {Overdruk, "numerator and denominator lean on the slash"}},
    // A thousand marks, the bacteria, sprinkled at random over the picture and up to x 5500.
    {QStringLiteral("M_bacterie_00_11_click"),
     {Overdruk | Rand, "marks sprinkled at random, past the right edge"}},
};

// How close two texts' ink may come side by side (twips): a pixel at 96 dpi (15 twips) apart,
// or they read as one ("=130" becomes "±30", "=1,06" one word). Lines above one another may
// come closer, as long as their ink does not meet: a descender over an ascender still reads.
constexpr double speling = 15;

struct Gedrukt {
    QRectF inkt;
    QString tekst;
};

// The texts a pupil sees: what is printed in the colour of what lies under it (the picture's
// background or a filled shape drawn before) is not seen, and it wipes out what it covers;
// a filled shape drawn later wipes out the texts it covers whole.
std::vector<Gedrukt> zichtbareTeksten(const platform::Picture& plaatje) {
    using platform::PictureItem;
    struct Vlak {
        QRectF rect;
        QColor kleur;
        std::size_t na; // covers the texts drawn before this item
    };
    std::vector<Vlak> vlakken;
    struct Tekst {
        Gedrukt g;
        QColor kleur;
        std::size_t nr;
    };
    std::vector<Tekst> teksten;
    const auto onder = [&](const QRectF& r, std::size_t nr) {
        for (auto v = vlakken.rbegin(); v != vlakken.rend(); ++v)
            if (v->na < nr && v->rect.contains(r)) return v->kleur;
        return plaatje.backColor();
    };
    const std::vector<PictureItem>& items = plaatje.items();
    for (std::size_t nr = 0; nr < items.size(); ++nr) {
        const PictureItem& item = items[nr];
        if (item.kind == PictureItem::Kind::Box) {
            const QRectF r = QRectF(item.p1, item.p2).normalized();
            if (item.filledBox)
                vlakken.push_back({r, item.color, nr});
            else if (item.fillStyle == platform::FillSolid)
                vlakken.push_back({r, item.fillColor, nr});
        } else if (item.kind == PictureItem::Kind::Ellipse && !item.arc &&
                   item.fillStyle == platform::FillSolid) {
            // The square inside the ellipse is surely covered.
            const double h = 0.7071;
            vlakken.push_back({QRectF(item.p1.x() - h * item.rx, item.p1.y() - h * item.ry, 2 * h * item.rx,
                                      2 * h * item.ry),
                               item.fillColor, nr});
        } else if (item.kind == PictureItem::Kind::Text ||
                   (item.kind == PictureItem::Kind::Points && !item.text.isEmpty() && item.dots)) {
            const auto zet = [&](const PictureItem& tekst, QPointF at, const QColor& kleur) {
                const QRectF inkt = platform::Picture::textInk(tekst, at);
                if (inkt.isEmpty()) return;
                if (kleur == onder(inkt, nr))
                    vlakken.push_back({inkt, kleur, nr});
                else
                    teksten.push_back({{inkt, tekst.text}, kleur, nr});
            };
            if (item.kind == PictureItem::Kind::Text && item.underline) {
                zet(item, item.p1, item.color); // the underline runs on under the blanks
            } else if (item.kind == PictureItem::Kind::Text) {
                // Word by word: a row of signs set apart by blanks ("+     =     =") stands
                // between the numbers it joins, each sign with its own ink.
                platform::Picture::TextMeasure& maat =
                    platform::Picture::textMeasure(item.fontSize, item.bold, item.italic);
                for (qsizetype begin = 0; begin < item.text.size();) {
                    if (item.text[begin] == QLatin1Char(' ')) {
                        ++begin;
                        continue;
                    }
                    qsizetype eind = begin;
                    while (eind < item.text.size() && item.text[eind] != QLatin1Char(' '))
                        ++eind;
                    PictureItem woord = item;
                    woord.text = item.text.mid(begin, eind - begin);
                    zet(begin == 0 && eind == item.text.size() ? item : woord,
                        item.p1 + QPointF(maat.width(item.text.left(begin)), 0), item.color);
                    begin = eind;
                }
            } else {
                for (const platform::Spot& dot : *item.dots)
                    zet(item, dot.at, dot.color);
            }
        }
    }
    std::vector<Gedrukt> zichtbaar;
    for (const Tekst& t : teksten) {
        const bool gewist = std::any_of(vlakken.begin(), vlakken.end(), [&](const Vlak& v) {
            return v.na > t.nr && v.rect.contains(t.g.inkt);
        });
        if (!gewist) zichtbaar.push_back(t.g);
    }
    return zichtbaar;
}

// Empty when every text a pupil sees can be read, else the first that cannot.
QString onleesbaar(const platform::Picture& plaatje, int toegestaan) {
    std::vector<Gedrukt> teksten = zichtbareTeksten(plaatje);
    const QRectF vlak(0, 0, plaatje.width(), plaatje.height());
    const auto toon = [](const Gedrukt& g) {
        return QStringLiteral("\"%1\" at (%2, %3)-(%4, %5)")
            .arg(g.tekst)
            .arg(qRound(g.inkt.left()))
            .arg(qRound(g.inkt.top()))
            .arg(qRound(g.inkt.right()))
            .arg(qRound(g.inkt.bottom()));
    };
    if (!(toegestaan & Rand))
        for (const Gedrukt& g : teksten)
            if (!vlak.contains(g.inkt)) return toon(g) + QStringLiteral(" leaves the picture");
    if (!(toegestaan & Overdruk)) {
        std::sort(teksten.begin(), teksten.end(),
                  [](const Gedrukt& a, const Gedrukt& b) { return a.inkt.left() < b.inkt.left(); });
        for (std::size_t i = 0; i < teksten.size(); ++i) {
            const QRectF ruim = teksten[i].inkt.adjusted(-speling, 0, speling, 0);
            for (std::size_t j = i + 1; j < teksten.size() && teksten[j].inkt.left() < ruim.right(); ++j) {
                // The same text printed again on itself adds nothing to read.
                if (teksten[j].inkt == teksten[i].inkt && teksten[j].tekst == teksten[i].tekst) continue;
                if (ruim.intersects(teksten[j].inkt))
                    return toon(teksten[i]) + QStringLiteral(" touches ") + toon(teksten[j]);
            }
        }
    }
    return QString();
}

// Unreadable pictures are counted over the whole sweep, so that a failure tells how often and
// in which variants, not just the first call.
struct Telling {
    int fouten = 0;
    QMap<int, std::pair<int, int>> perVariant; // unreadable, all pictures
    QString eerste;
    void tel(int variant, const QString& waar, const QString& fout) {
        auto& v = perVariant[variant];
        ++v.second;
        if (fout.isEmpty()) return;
        ++v.first;
        if (fouten++ == 0) eerste = waar + fout;
    }
    QString verslag() const {
        QStringList varianten;
        for (auto it = perVariant.cbegin(); it != perVariant.cend(); ++it)
            varianten << QStringLiteral("%1: %2/%3").arg(it.key()).arg(it->first).arg(it->second);
        return QStringLiteral("unreadable pictures (variant: unreadable/all) %1; first: %2")
            .arg(varianten.join(QStringLiteral(", ")), eerste);
    }
};

bool leeg(const Regels& r) {
    for (int i = 1; i <= Regels::size; ++i)
        if (r[i] != QLatin1String(" ")) return false;
    return true;
}

// Empty when the line is a command the explanation can draw, else what is wrong with it.
QString scriptFout(const QString& regel) {
    static const QRegularExpression getal(QStringLiteral("^\\s*-?(\\d+\\.?\\d*|\\.\\d+)$"));
    const QStringList delen = regel.split(QLatin1Char('_'));
    const QString vorm = opdrachten.value(delen.front());
    if (vorm.isEmpty()) return QStringLiteral("unknown command");
    if (delen.size() - 1 < vorm.size()) return QStringLiteral("too few fields");
    if (!vorm.endsWith(QLatin1Char('T')) && delen.size() - 1 > vorm.size())
        return QStringLiteral("too many fields");
    for (qsizetype i = 0; i < vorm.size(); ++i)
        if (vorm[i] == QLatin1Char('N') && !getal.match(delen[i + 1]).hasMatch())
            return QStringLiteral("field %1 is no number").arg(i + 1);
    return QString();
}

struct Uitkomst {
    QStringList teksten;
    std::vector<platform::PictureItem> tekening;
};

Uitkomst vastleggen(const Oefening& o) {
    Uitkomst u;
    for (const Regels* r : {&o.vraagtekst, &o.uitlegtekst, &o.hulptekst1, &o.hulptekst2, &o.fouttekst2,
                            &o.fouttekst3, &o.fouttekst4, &o.uitlegscript})
        for (int i = 1; i <= Regels::size; ++i)
            u.teksten << (*r)[i];
    u.teksten << o.antwoord1 << o.antwoord2 << o.antwoord3 << o.antwoord4 << QString::number(o.goedepositie)
              << QString::number(o.tijdslimiet) << o.antwoordmodus;
    u.tekening = o.plaatje.items();
    return u;
}

bool gelijk(const platform::PictureItem& a, const platform::PictureItem& b) {
    return a.kind == b.kind && a.p1 == b.p1 && a.p2 == b.p2 && a.rx == b.rx && a.ry == b.ry &&
           a.color == b.color && a.text == b.text && a.fontSize == b.fontSize &&
           (a.dots == b.dots || (a.dots && b.dots && *a.dots == *b.dots));
}

} // namespace

class TestSweep : public QObject {
    Q_OBJECT
  private slots:
    void everyGenerator_data();
    void everyGenerator();
};

void TestSweep::everyGenerator_data() {
    QTest::addColumn<QString>("naam");
    const QString map = qEnvironmentVariable("REKEN_SWEEP_FOLDER");
    const QStringList namen = map.isEmpty() ? builtGenerators() : builtGenerators(map);
    if (namen.isEmpty()) QSKIP("no generators built in this folder yet");
    for (const QString& naam : namen)
        QTest::newRow(qPrintable(naam)) << naam;
}

void TestSweep::everyGenerator() {
    QFETCH(QString, naam);
    const Generator g = generatorByName(naam);
    QVERIFY(g);

    // The number of variants: the first niveau the generator sets back to 1.
    int varianten = 0;
    const auto bereik = eigenBereik.constFind(naam);
    const auto verwachtNa = [&](int niveau) {
        if (bereik != eigenBereik.cend())
            return niveau < bereik->laag || niveau > bereik->hoog ? bereik->terug : niveau;
        return niveau > varianten ? 1 : niveau;
    };
    if (bereik != eigenBereik.cend()) {
        varianten = bereik->hoog;
        platform::SeededRandom random(1);
        platform::Picture plaatje;
        Oefening o(random, plaatje);
        for (int k = 0; k <= bereik->hoog + 2; ++k) {
            prepareExercise(o);
            o.niveau = k;
            g(o);
            QVERIFY2(o.niveau == verwachtNa(k),
                     qPrintable(QStringLiteral("niveau %1 became %2").arg(k).arg(o.niveau)));
        }
    } else if (eigenNiveau.contains(naam)) {
        varianten = 1;
    } else {
        platform::SeededRandom random(1);
        platform::Picture plaatje;
        Oefening o(random, plaatje);
        for (int k = 1; k <= 60 && varianten == 0; ++k) {
            prepareExercise(o);
            o.niveau = k;
            g(o);
            if (o.niveau == 1 && k > 1)
                varianten = k - 1;
            else
                QVERIFY2(o.niveau == k,
                         qPrintable(QStringLiteral("niveau %1 became %2").arg(k).arg(o.niveau)));
        }
        QVERIFY2(varianten > 0, "niveau never wraps");
    }

    const int seeds = generatortest::sweepSeeds();
    const int marge = generatortest::marge(naam);
    const int toegestaan = bedoeld.value(naam).wat;
    Telling leesbaar;
    for (int seed = 1; seed <= seeds; ++seed) {
        platform::SeededRandom random(static_cast<std::uint64_t>(seed) * 7919u);
        platform::Picture plaatje;
        Oefening o(random, plaatje);
        // A run as the practice program makes it: the counter starts anywhere in the cycle and
        // walks once round it and into the next.
        o.niveau = seed % (varianten + 1);
        for (int stap = 0; stap <= varianten; ++stap) {
            prepareExercise(o);
            o.niveau += 1;
            const int verwacht = verwachtNa(o.niveau);
            for (int i = 1; i <= 4; ++i)
                o.antwoord(i) = QStringLiteral("oud");
            g(o);
            const QString waar = QStringLiteral("seed %1 variant %2: ").arg(seed).arg(verwacht);
            if (eigenNiveau.contains(naam))
                QVERIFY2(o.niveau >= 1 && o.niveau <= eigenNiveau.value(naam),
                         qPrintable(waar + QStringLiteral("niveau %1").arg(o.niveau)));
            else
                QVERIFY2(o.niveau == verwacht, qPrintable(waar + QStringLiteral("niveau %1").arg(o.niveau)));
            QVERIFY2(o.goedepositie >= 0 && o.goedepositie <= 4, qPrintable(waar + "goedepositie"));
            QVERIFY2(o.tijdslimiet >= 0, qPrintable(waar + "tijdslimiet"));
            QVERIFY2(o.antwoordmodus == QLatin1String(" ") ||
                         o.antwoordmodus == QLatin1String("REKENMACHINE"),
                     qPrintable(waar + "antwoordmodus " + o.antwoordmodus));

            QSet<QString> teksten;
            for (int i = 1; i <= 4; ++i) {
                QVERIFY2(o.antwoord(i) != QLatin1String("oud"), qPrintable(waar + "answer not written"));
                QVERIFY2(!o.antwoord(i).trimmed().isEmpty(), qPrintable(waar + "empty answer"));
                teksten.insert(metSpatie(o.antwoord(i)));
            }
            if (!generatortest::magGelijkeAntwoorden(naam))
                QVERIFY2(teksten.size() == 4, qPrintable(waar + "equal answers " + antwoorden(o).join('|')));

            // Hints or comments, never both; hints start on their first line, since a blank
            // first line switches the engine to comments.
            const bool tips = !leeg(o.hulptekst1) || !leeg(o.hulptekst2);
            const bool commentaar = !leeg(o.fouttekst2) || !leeg(o.fouttekst3) || !leeg(o.fouttekst4);
            QVERIFY2(!(tips && commentaar), qPrintable(waar + "hints and comments"));
            if (tips) QVERIFY2(o.hulptekst1[1] != QLatin1String(" "), qPrintable(waar + "hint line 1 blank"));

            const QRectF binnen =
                QRectF(0, 0, plaatje.width(), plaatje.height()).adjusted(-marge, -marge, marge, marge);
            const QRectF getekend = plaatje.bounds();
            QVERIFY2(getekend.isEmpty() || binnen.contains(getekend),
                     qPrintable(waar + "drawing outside the picture"));
            leesbaar.tel(verwacht, waar + "question picture: ", onleesbaar(plaatje, toegestaan));

            if (stap == 0) {
                // The same draws give the same exercise: nothing is kept between calls but what
                // the record and the picture hold.
                const Uitkomst eerste = vastleggen(o);
                platform::SeededRandom opnieuw(static_cast<std::uint64_t>(seed) * 7919u);
                platform::Picture plaatje2;
                Oefening o2(opnieuw, plaatje2);
                o2.niveau = seed % (varianten + 1);
                prepareExercise(o2);
                o2.niveau += 1;
                for (int i = 1; i <= 4; ++i)
                    o2.antwoord(i) = QStringLiteral("oud");
                g(o2);
                const Uitkomst tweede = vastleggen(o2);
                QVERIFY2(eerste.teksten == tweede.teksten, qPrintable(waar + "not reproducible"));
                QVERIFY2(eerste.tekening.size() == tweede.tekening.size() &&
                             std::equal(eerste.tekening.begin(), eerste.tekening.end(),
                                        tweede.tekening.begin(), gelijk),
                         qPrintable(waar + "picture not reproducible"));
            }

            // The explanation must be drawable: known commands with numbers where numbers go.
            for (int i = 1; i <= Regels::size && o.uitlegscript[i] != QLatin1String(" "); ++i) {
                const QString fout = scriptFout(o.uitlegscript[i]);
                QVERIFY2(fout.isEmpty(), qPrintable(waar + "script line " + o.uitlegscript[i] + ": " + fout));
            }
            QVERIFY(voerScriptUit(o.uitlegscript, plaatje));
            leesbaar.tel(verwacht, waar + "explanation: ", onleesbaar(plaatje, toegestaan));
        }
    }
    QVERIFY2(leesbaar.fouten == 0, qPrintable(leesbaar.verslag()));
}

GENERATOR_TEST(TestSweep)
#include "tst_sweep.moc"
