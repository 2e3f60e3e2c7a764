// Runs a generator by name, as the practice form runs it, and prints one JSON object per call.
//   oefening NAME [--niveau N] [--draws R1,R2,...] [--seed S] [--count K] [--png FILE]
// Exit codes: 0 done, 1 the PNG could not be written, 2 a wrong command line, 3 the draws ran out.
#include "exercises/registry.h"
#include "platform/application.h"
#include "platform/palette.h"
#include "platform/picture.h"
#include "platform/random.h"

#include <QApplication>
#include <QTextStream>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string>

namespace {

// Printed after every command-line error, always with exit code 2.
const char* const usage = "gebruik: oefening NAME [--niveau N] [--draws R1,R2,...] [--seed S] [--count K] "
                          "[--png FILE]\n";

// The gallery's scale for exercise pictures: two pixels for every pixel of a 96 dpi screen.
constexpr double pngPixelsPerTwip = 2.0 / 15;

// Counts the values a generator draws, whatever the source behind it.
class CountingRandom : public platform::Random {
  public:
    // Holds the source by reference, so the source must outlive this wrapper; the draws in main
    // meet that rule.
    explicit CountingRandom(platform::Random& source) : source_(source) {}
    // Passes the reseed on but leaves the count alone.
    void reseed() override { source_.reseed(); }
    // Every value drawn goes through here, so the count is exact whichever source is behind it.
    float next() override {
        ++draws_;
        return source_.next();
    }
    int draws() const { return draws_; }
    // Called right before each generator call, so draws() reports that call alone and not a
    // running total.
    void resetCount() { draws_ = 0; }

  private:
    platform::Random& source_;
    int draws_ = 0;
};

// The JSON is written directly into one buffer: building QJsonObjects for pictures of hundreds
// of items made --count ten times slower than the generators themselves.
void text(std::string& out, QStringView s) {
    // Writes a quoted JSON string: ASCII is copied or escaped character by character, anything
    // else goes out as UTF-8, so "é" becomes the two bytes C3 A9.
    out += '"';
    for (qsizetype i = 0; i < s.size(); ++i) {
        const char16_t c = s[i].unicode();
        if (c >= 0x80) {
            // A run of other characters at once, so a surrogate pair is never split.
            qsizetype end = i + 1;
            while (end < s.size() && s[end].unicode() >= 0x80)
                ++end;
            const QByteArray utf8 = s.sliced(i, end - i).toUtf8();
            out.append(utf8.constData(), static_cast<size_t>(utf8.size()));
            // The loop's own ++i then lands on the first character after the run.
            i = end - 1;
        } else if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\r') {
            out += "\\r";
        } else if (c == '\t') {
            out += "\\t";
        } else if (c < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c));
            out += escaped;
        } else {
            out += static_cast<char>(c);
        }
    }
    out += '"';
}

// Whole numbers without a point, as QJsonDocument writes them; JSON has no infinities.
void number(std::string& out, double d) {
    char digits[32];
    std::to_chars_result r{};
    if (!std::isfinite(d)) {
        out += "null";
        return;
    }
    // Below 2^53 every whole double is exact and fits a long long, so 3.0 prints as "3"; 2.5 and
    // values past the bound take the shortest round-trip form of the double.
    if (d == std::trunc(d) && std::abs(d) < 9007199254740992.0)
        r = std::to_chars(digits, digits + sizeof digits, static_cast<long long>(d));
    else
        r = std::to_chars(digits, digits + sizeof digits, d);
    // r.ptr marks the end of what to_chars wrote; the 32-byte buffer holds any long long or
    // shortest double.
    out.append(digits, r.ptr);
}

void boolean(std::string& out, bool b) {
    out += b ? "true" : "false";
}

// Quotes included, alpha dropped: "#rrggbb" is ten bytes with the terminator, well inside sixteen.
void colour(std::string& out, const QColor& c) {
    char name[16];
    std::snprintf(name, sizeof name, "\"#%02x%02x%02x\"", c.red(), c.green(), c.blue());
    out += name;
}

// An object whose members are written in the order they are named.
class Object {
  public:
    // The brace opened here is closed by the destructor, so an object ends where its scope ends.
    explicit Object(std::string& out) : out_(out) { out_ += '{'; }
    ~Object() { out_ += '}'; }
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    // Writes the separator and key and returns the buffer for exactly one value writer to append
    // to; skipping the value or writing two breaks the JSON. Keys are not escaped, so they must be
    // plain text.
    std::string& operator[](const char* key) {
        if (!first_) out_ += ',';
        first_ = false;
        out_ += '"';
        out_ += key;
        out_ += "\":";
        return out_;
    }

  private:
    std::string& out_;
    bool first_ = true;
};

void regels(std::string& out, const Regels& r) {
    out += '[';
    // The lines are numbered from 1 to Regels::size, both ends included.
    for (int i = 1; i <= Regels::size; ++i) {
        if (i > 1) out += ',';
        text(out, r[i]);
    }
    out += ']';
}

void item(std::string& out, const platform::PictureItem& it) {
    // Indexed by the enum's value, so this order must follow the order of PictureItem::Kind.
    static const char* const kinds[] = {"\"line\"", "\"box\"",   "\"ellipse\"",
                                        "\"text\"", "\"point\"", "\"points\""};
    Object o(out);
    o["kind"] += kinds[static_cast<int>(it.kind)];
    number(o["x1"], it.p1.x());
    number(o["y1"], it.p1.y());
    number(o["x2"], it.p2.x());
    number(o["y2"], it.p2.y());
    colour(o["color"], it.color);
    number(o["drawWidth"], it.drawWidth);
    number(o["drawStyle"], it.drawStyle);
    // Text items, and point sets that carry a label, are the only ones given font members.
    if (it.kind == platform::PictureItem::Kind::Text ||
        (it.kind == platform::PictureItem::Kind::Points && !it.text.isEmpty())) {
        text(o["text"], it.text);
        number(o["fontSize"], it.fontSize);
        boolean(o["bold"], it.bold);
        boolean(o["italic"], it.italic);
    }
    if (it.kind == platform::PictureItem::Kind::Ellipse) {
        number(o["rx"], it.rx);
        number(o["ry"], it.ry);
        // Start and end angles appear only for arcs; a full ellipse has rx and ry alone.
        if (it.arc) {
            number(o["start"], it.startAngle);
            number(o["end"], it.endAngle);
        }
    }
    if (it.kind == platform::PictureItem::Kind::Box) boolean(o["filled"], it.filledBox);
    // Each spot becomes a three-element array [x, y, "#rrggbb"]; a point set without a dots list
    // gets no "dots" key.
    if (it.kind == platform::PictureItem::Kind::Points && it.dots) {
        std::string& lijst = o["dots"];
        lijst += '[';
        for (std::size_t i = 0; i < it.dots->size(); ++i) {
            const platform::Spot& d = (*it.dots)[i];
            if (i > 0) lijst += ',';
            lijst += '[';
            number(lijst, d.at.x());
            lijst += ',';
            number(lijst, d.at.y());
            lijst += ',';
            colour(lijst, d.color);
            lijst += ']';
        }
        lijst += ']';
    }
}

// One call as one line.
void record(std::string& out, const QString& naam, const Oefening& o, int trekkingen) {
    {
        // The inner block makes the destructor write the closing brace before the newline below,
        // one object per line.
        Object r(out);
        text(r["naam"], naam);
        number(r["niveau"], o.niveau);
        regels(r["vraagtekst"], o.vraagtekst);
        regels(r["uitlegtekst"], o.uitlegtekst);
        regels(r["hulptekst1"], o.hulptekst1);
        regels(r["hulptekst2"], o.hulptekst2);
        regels(r["fouttekst2"], o.fouttekst2);
        regels(r["fouttekst3"], o.fouttekst3);
        regels(r["fouttekst4"], o.fouttekst4);
        regels(r["uitlegscript"], o.uitlegscript);
        text(r["antwoord1"], o.antwoord1);
        text(r["antwoord2"], o.antwoord2);
        text(r["antwoord3"], o.antwoord3);
        text(r["antwoord4"], o.antwoord4);
        number(r["goedepositie"], o.goedepositie);
        number(r["tijdslimiet"], o.tijdslimiet);
        text(r["antwoordmodus"], o.antwoordmodus);
        text(r["bitmap"], o.plaatje.backgroundBitmap());
        colour(r["achtergrond"], o.plaatje.backColor());
        // The values drawn by this call alone, thanks to resetCount in main.
        number(r["trekkingen"], trekkingen);
        std::string& tekening = r["tekening"];
        tekening += '[';
        bool first = true;
        for (const auto& it : o.plaatje.items()) {
            if (!first) tekening += ',';
            first = false;
            item(tekening, it);
        }
        tekening += ']';
    }
    out += '\n';
}

constexpr int maxNiveau = 1000;

// Draws and seed are optional so that main can tell "not given" from any value; they exclude each
// other.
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
    // The name must come first; an option in its place counts as no name, which main uses to list
    // the built generators.
    if (args.size() < 2 || args[1].startsWith(QLatin1String("--")))
        return QStringLiteral("geen generator genoemd");
    opt.naam = args[1];
    // Options go in pairs of name and value; a repeated option overrides, so "--count 3 --count 5"
    // gives 5.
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
            // A trailing comma leaves an empty part, which fails to parse and is reported; split
            // always yields at least one part, so the list is never empty.
            for (const QString& part : value.split(QLatin1Char(','))) {
                const double d = part.toDouble(&ok);
                if (!ok) return QStringLiteral("--draws %1: geen getal").arg(quoted(part));
                // Checked as the float the generator sees: 0.999999999 would become 1.
                const float r = static_cast<float>(d);
                // Written as a negation so that NaN, which fails every comparison, is rejected
                // too.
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
    // Checked after the loop so the order of the two options does not matter.
    if (opt.draws && opt.seed) return QStringLiteral("--draws en --seed gaan niet samen");
    return std::nullopt;
}

} // namespace

int main(int argc, char** argv) {
    // The offscreen platform lets the program run with no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    platform::startApplication(app, "oefening");
    QTextStream err(stderr);

    Options opt;
    // An empty name means the generator itself was missing, so the built names are listed to
    // choose from.
    if (const std::optional<QString> fout = parse(app.arguments(), opt)) {
        err << "oefening: " << *fout << "\n" << usage;
        if (opt.naam.isEmpty()) err << "gebouwd: " << builtGenerators().join(QLatin1Char(' ')) << "\n";
        return 2;
    }
    const Generator generator = generatorByName(opt.naam);
    if (!generator) {
        err << "oefening: geen generator \"" << opt.naam << "\"\n";
        err << "gebouwd: " << builtGenerators().join(QLatin1Char(' ')) << "\n";
        return 2;
    }

    // Both sources are built but only one is wrapped; without --draws the script is empty and
    // unused, and without --seed the seed is 1.
    platform::ScriptedRandom script(opt.draws.value_or(QList<float>()));
    platform::SeededRandom seeded(opt.seed.value_or(1));
    // The cast gives the two branches one type, the base class reference.
    CountingRandom random(opt.draws ? static_cast<platform::Random&>(script) : seeded);
    platform::Picture plaatje;
    Oefening o(random, plaatje);

    // The practice form raises niveau before every call; the first call sees --niveau.
    o.niveau = opt.niveau - 1;
    std::string line;
    for (int call = 0; call < opt.count; ++call) {
        prepareExercise(o);
        o.niveau += 1;
        // Reset after prepareExercise, so the count covers the generator call only.
        random.resetCount();
        generator(o);
        // The call that ran out is not printed; the lines already written stay on stdout.
        if (script.ranOut()) {
            err << "de trekkingen zijn op na " << opt.draws->size() << " waarden\n";
            return 3;
        }
        // One buffer is reused for every line, and stdout is flushed once after the last.
        line.clear();
        record(line, opt.naam, o, random.draws());
        std::fwrite(line.data(), 1, line.size(), stdout);
    }
    std::fflush(stdout);

    // Only the picture left by the last call is saved, after all JSON lines, at the gallery's
    // scale.
    if (!opt.png.isEmpty() && !plaatje.render(pngPixelsPerTwip).save(opt.png, "PNG")) {
        err << "oefening: kan " << opt.png << " niet schrijven\n";
        return 1;
    }
    return 0;
}
