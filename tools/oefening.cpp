// Runs one generator and prints the exercise record and the drawing as JSON.
//   oefening NAME [--niveau N] [--seed S | --draws r1,r2,...]
#include "exercises/catalogue.h"
#include "platform/application.h"
#include "platform/picture.h"

#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextStream>

#include <memory>

namespace {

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

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    platform::startApplication(app, "oefening");
    QTextStream err(stderr), out(stdout);
    const QStringList args = app.arguments();
    if (args.size() < 2) {
        err << "usage: oefening NAME [--niveau N] [--seed S | --draws r1,r2,...]\n";
        err << "built: " << builtGenerators().join(QLatin1Char(' ')) << "\n";
        return 2;
    }
    const Generator generator = generatorByName(args[1]);
    if (!generator) {
        err << "no generator " << args[1] << "\n";
        return 2;
    }
    int niveau = 1;
    std::unique_ptr<platform::Random> random = std::make_unique<platform::SeededRandom>(1);
    for (int i = 2; i + 1 < args.size(); i += 2) {
        if (args[i] == QLatin1String("--niveau"))
            niveau = args[i + 1].toInt();
        else if (args[i] == QLatin1String("--seed"))
            random = std::make_unique<platform::SeededRandom>(args[i + 1].toULongLong());
        else if (args[i] == QLatin1String("--draws")) {
            auto scripted = std::make_unique<platform::ScriptedRandom>();
            for (const QString& v : args[i + 1].split(QLatin1Char(',')))
                scripted->append(v.toFloat());
            random = std::move(scripted);
        }
    }
    platform::Picture plaatje;
    Oefening o(*random, plaatje);
    o.niveau = niveau;
    generator(o);

    QJsonArray items;
    for (const auto& it : plaatje.items())
        items.append(item(it));
    QJsonObject record{
        {"niveau", o.niveau},
        {"vraagtekst", regels(o.vraagtekst)},
        {"antwoorden", QJsonArray{o.antwoord1, o.antwoord2, o.antwoord3, o.antwoord4}},
        {"goedepositie", o.goedepositie},
        {"tijdslimiet", o.tijdslimiet},
        {"antwoordmodus", o.antwoordmodus},
        {"hulptekst1", regels(o.hulptekst1)},
        {"hulptekst2", regels(o.hulptekst2)},
        {"fouttekst2", regels(o.fouttekst2)},
        {"fouttekst3", regels(o.fouttekst3)},
        {"fouttekst4", regels(o.fouttekst4)},
        {"uitlegtekst", regels(o.uitlegtekst)},
        {"uitlegscript", regels(o.uitlegscript)},
        {"bitmap", plaatje.backgroundBitmap()},
        {"plaatje", items},
    };
    out << QJsonDocument(record).toJson(QJsonDocument::Indented);
    return 0;
}
