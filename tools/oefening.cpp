// Runs a generator by name, as the practice form runs it, and prints one JSON object per call.
//   oefening NAME [--niveau N] [--draws R1,R2,...] [--seed S] [--count K] [--png FILE]
// Exit codes: 0 done, 1 the PNG could not be written, 2 a wrong command line, 3 the draws ran out.
#include "exercises/catalogue.h"
#include "platform/application.h"
#include "platform/palette.h"
#include "platform/picture.h"
#include "platform/random.h"

#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QTextStream>

#include <cstdio>
#include <memory>
#include <optional>

namespace {

const char* const usage = "gebruik: oefening NAME [--niveau N] [--draws R1,R2,...] [--seed S] [--count K] "
                          "[--png FILE]\n";

// The gallery's scale for exercise pictures: two pixels for every pixel of a 96 dpi screen.
constexpr double pngPixelsPerTwip = 2.0 / 15;

// Counts the values a generator draws, whatever the source behind it.
class CountingRandom : public platform::Random {
  public:
    explicit CountingRandom(platform::Random& source) : source_(source) {}
    void reseed() override { source_.reseed(); }
    float next() override {
        ++draws_;
        return source_.next();
    }
    int draws() const { return draws_; }
    void resetCount() { draws_ = 0; }

  private:
    platform::Random& source_;
    int draws_ = 0;
};

// The record and the picture as the practice form leaves them just before it calls a generator.
void prepareCall(Oefening& o) {
    o.blankLines();
    o.antwoordmodus = QStringLiteral(" ");
    o.tijdslimiet = 0;
    o.goedepositie = 0;

    platform::Picture& p = o.plaatje;
    p.setBold(false);
    p.setFontSize(8);
    p.setDrawStyle(platform::Solid);
    p.setItalic(false);
    p.setBackgroundBitmap(QString());
    p.clear();
    p.setBackColor(platform::paletteColor(15));
}

QJsonArray regels(const Regels& r) {
    QJsonArray a;
    for (int i = 1; i <= Regels::size; ++i)
        a.append(r[i]);
    return a;
}

QJsonObject item(const platform::PictureItem& it) {
    static const char* const kinds[] = {"line", "box", "ellipse", "text", "point"};
    QJsonObject o{{"kind", kinds[static_cast<int>(it.kind)]},
                  {"x1", it.p1.x()},
                  {"y1", it.p1.y()},
                  {"x2", it.p2.x()},
                  {"y2", it.p2.y()},
                  {"color", it.color.name()},
                  {"drawWidth", it.drawWidth},
                  {"drawStyle", it.drawStyle}};
    if (it.kind == platform::PictureItem::Kind::Text) {
        o["text"] = it.text;
        o["fontSize"] = it.fontSize;
        o["bold"] = it.bold;
        o["italic"] = it.italic;
    }
    if (it.kind == platform::PictureItem::Kind::Ellipse) {
        o["rx"] = it.rx;
        o["ry"] = it.ry;
        if (it.arc) {
            o["start"] = it.startAngle;
            o["end"] = it.endAngle;
        }
    }
    if (it.kind == platform::PictureItem::Kind::Box) o["filled"] = it.filledBox;
    return o;
}

// One compact JSON object with its keys in the order given (QJsonObject would sort them).
QByteArray ordered(std::initializer_list<std::pair<const char*, QJsonValue>> fields) {
    QByteArray line = "{";
    for (const auto& [key, value] : fields) {
        if (line.size() > 1) line += ',';
        line += '"';
        line += key;
        line += "\":";
        // A value alone cannot be serialised; inside an array it can, then the brackets go.
        const QByteArray wrapped = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
        line += QByteArrayView(wrapped).sliced(1, wrapped.size() - 2);
    }
    line += "}\n";
    return line;
}

QByteArray record(const QString& naam, const Oefening& o, int trekkingen) {
    QJsonArray tekening;
    for (const auto& it : o.plaatje.items())
        tekening.append(item(it));
    return ordered({
        {"naam", naam},
        {"niveau", o.niveau},
        {"vraagtekst", regels(o.vraagtekst)},
        {"uitlegtekst", regels(o.uitlegtekst)},
        {"hulptekst1", regels(o.hulptekst1)},
        {"hulptekst2", regels(o.hulptekst2)},
        {"fouttekst2", regels(o.fouttekst2)},
        {"fouttekst3", regels(o.fouttekst3)},
        {"fouttekst4", regels(o.fouttekst4)},
        {"uitlegscript", regels(o.uitlegscript)},
        {"antwoord1", o.antwoord1},
        {"antwoord2", o.antwoord2},
        {"antwoord3", o.antwoord3},
        {"antwoord4", o.antwoord4},
        {"goedepositie", o.goedepositie},
        {"tijdslimiet", o.tijdslimiet},
        {"antwoordmodus", o.antwoordmodus},
        {"bitmap", o.plaatje.backgroundBitmap()},
        {"achtergrond", o.plaatje.backColor().name()},
        {"trekkingen", trekkingen},
        {"tekening", tekening},
    });
}

constexpr int maxNiveau = 1000;

struct Options {
    QString naam;
    int niveau = 1;
    std::optional<QList<float>> draws;
    std::optional<quint64> seed;
    int count = 1;
    QString png;
};

// Reads the command line; on a fault returns the message that names it.
std::optional<QString> parse(const QStringList& args, Options& opt) {
    auto quoted = [](const QString& s) { return QLatin1Char('"') + s + QLatin1Char('"'); };
    if (args.size() < 2 || args[1].startsWith(QLatin1String("--")))
        return QStringLiteral("geen generator genoemd");
    opt.naam = args[1];
    for (qsizetype i = 2; i < args.size(); i += 2) {
        const QString& option = args[i];
        const bool known = option == QLatin1String("--niveau") || option == QLatin1String("--draws") ||
                           option == QLatin1String("--seed") || option == QLatin1String("--count") ||
                           option == QLatin1String("--png");
        if (!known) return QStringLiteral("onbekende optie %1").arg(quoted(option));
        if (i + 1 >= args.size()) return QStringLiteral("%1 mist een waarde").arg(option);
        const QString& value = args[i + 1];
        bool ok = false;
        if (option == QLatin1String("--niveau")) {
            // No generator has more than a handful of variants; the bound keeps the raises
            // of a long --count far from overflow.
            opt.niveau = value.toInt(&ok);
            if (!ok || opt.niveau < 1 || opt.niveau > maxNiveau)
                return QStringLiteral("--niveau %1: geen geheel getal van 1 tot en met %2")
                    .arg(quoted(value))
                    .arg(maxNiveau);
        } else if (option == QLatin1String("--count")) {
            opt.count = value.toInt(&ok);
            if (!ok || opt.count < 1)
                return QStringLiteral("--count %1: geen geheel getal van 1 of meer").arg(quoted(value));
        } else if (option == QLatin1String("--seed")) {
            opt.seed = value.toULongLong(&ok);
            if (!ok) return QStringLiteral("--seed %1: geen geheel getal van 0 of meer").arg(quoted(value));
        } else if (option == QLatin1String("--draws")) {
            QList<float> draws;
            for (const QString& part : value.split(QLatin1Char(','))) {
                const double d = part.toDouble(&ok);
                if (!ok) return QStringLiteral("--draws %1: geen getal").arg(quoted(part));
                // Checked as the float the generator sees: 0.999999999 would become 1.
                const float r = static_cast<float>(d);
                if (!(r >= 0.0f && r < 1.0f))
                    return QStringLiteral("--draws %1: niet in [0, 1)").arg(quoted(part));
                draws.append(r);
            }
            opt.draws = draws;
        } else {
            if (value.isEmpty()) return QStringLiteral("--png mist een bestandsnaam");
            opt.png = value;
        }
    }
    if (opt.draws && opt.seed) return QStringLiteral("--draws en --seed gaan niet samen");
    return std::nullopt;
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    platform::startApplication(app, "oefening");
    QTextStream err(stderr);

    Options opt;
    if (const std::optional<QString> fout = parse(app.arguments(), opt)) {
        err << "oefening: " << *fout << "\n" << usage;
        return 2;
    }
    const Generator generator = generatorByName(opt.naam);
    if (!generator) {
        err << "oefening: geen generator \"" << opt.naam << "\"\n";
        err << "gebouwd: " << builtGenerators().join(QLatin1Char(' ')) << "\n";
        return 2;
    }

    platform::ScriptedRandom script(opt.draws.value_or(QList<float>()));
    platform::SeededRandom seeded(opt.seed.value_or(1));
    CountingRandom random(opt.draws ? static_cast<platform::Random&>(script) : seeded);
    platform::Picture plaatje;
    Oefening o(random, plaatje);

    // The practice form raises niveau before every call; the first call sees --niveau.
    o.niveau = opt.niveau - 1;
    for (int call = 0; call < opt.count; ++call) {
        prepareCall(o);
        o.niveau += 1;
        random.resetCount();
        generator(o);
        if (script.ranOut()) {
            err << "de trekkingen zijn op na " << opt.draws->size() << " waarden\n";
            return 3;
        }
        const QByteArray line = record(opt.naam, o, random.draws());
        std::fwrite(line.constData(), 1, static_cast<size_t>(line.size()), stdout);
    }
    std::fflush(stdout);

    if (!opt.png.isEmpty() && !plaatje.render(pngPixelsPerTwip).save(opt.png, "PNG")) {
        err << "oefening: kan " << opt.png << " niet schrijven\n";
        return 1;
    }
    return 0;
}
