// Renders forms and every built generator's picture to PNG files for a look by eye.
//   gallery [DIR] [--scale PIXELS_PER_TWIP] [GENERATOR or FOLDER ...]
// With generators or folders named, only their pictures are drawn (every variant).
#include "engine/mama.h"
#include "engine/uitlegscript.h"
#include "exercises/registry.h"
#include "platform/application.h"
#include "platform/dialogs.h"
#include "platform/random.h"
#include "platform/twips.h"
#include "shell/codering.h"
#include "shell/colofon.h"
#include "shell/intro/introductie.h"
#include "shell/intro/pagina.h"
#include "shell/kalvoroshell.h"
#include "shell/menus.h"
#include "shell/scoreblad.h"
#include "testmaker/frmvavizuv.h"
#include "testrunner/startpagina.h"
#include "testrunner/toetsmama.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextStream>

namespace {

QList<QPair<QString, QImage>> bladen;

void save(const QImage& image, const QDir& dir, const QString& name) {
    const QString path = dir.filePath(name + QLatin1String(".png"));
    image.save(path);
    QTextStream(stdout) << path << "\n";
}

// Contact sheets of the pictures, twelve to a page, each with its name, for a quick look.
void overzicht(const QDir& dir, const QList<QPair<QString, QImage>>& plaatjes) {
    constexpr int kolommen = 3, rijen = 4, kop = 18;
    for (qsizetype start = 0, blad = 1; start < plaatjes.size(); start += kolommen * rijen, ++blad) {
        const QSize cel = plaatjes[start].second.size() + QSize(8, kop + 8);
        QImage sheet(cel.width() * kolommen, cel.height() * rijen, QImage::Format_RGB32);
        sheet.fill(QColor(90, 90, 90));
        QPainter painter(&sheet);
        painter.setPen(Qt::white);
        for (qsizetype i = start; i < std::min(plaatjes.size(), start + kolommen * rijen); ++i) {
            const int n = int(i - start);
            const QPoint hoek((n % kolommen) * cel.width() + 4, (n / kolommen) * cel.height() + 4);
            painter.drawText(hoek + QPoint(0, kop - 5), plaatjes[i].first);
            painter.drawImage(hoek + QPoint(0, kop), plaatjes[i].second);
        }
        painter.end();
        save(sheet, dir, QStringLiteral("overzicht_%1").arg(blad, 2, 10, QLatin1Char('0')));
    }
}

// The exercise form with the first title of a booklet started and, optionally, answered.
void mamaForm(const QDir& dir, const QString& code, int rij, bool beantwoord) {
    platform::SeededRandom random(7);
    Kalvoro kalvoro(random);
    kalvoro.globalen.pakketnaam = boekjeseditie;
    kalvoro.globalen.onderdeelcode = code;
    auto* mama = new Mama(kalvoro);
    mama->opschriftbalk->setText(code.toUpper());
    platform::Forms::show(mama);
    if (rij >= 0) {
        mama->presentatielijst->setCurrentRow(rij);
        mama->presentatielijst_DblClick();
        if (beantwoord) {
            for (int i = 1; i <= 4; ++i)
                if (QString(QChar(u'A' + i - 1)) == kalvoro.mama.goedeletter)
                    continue;
                else {
                    mama->knop_Click(i);
                    break;
                }
        }
    }
    QApplication::processEvents();
    save(mama->grab().toImage(), dir,
         QStringLiteral("mama_%1_%2%3")
             .arg(code)
             .arg(rij)
             .arg(beantwoord ? QStringLiteral("_fout") : QString()));
    platform::Forms::unload(mama);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void vorm(platform::Form* form, const QDir& dir, const QString& naam) {
    platform::Forms::show(form);
    QApplication::processEvents();
    save(form->grab().toImage(), dir, naam);
    platform::Forms::unload(form);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The practice program's own forms, in both editions, and the test maker's form.
void vormen(const QDir& dir) {
    for (const QString& pakket : {boekjeseditie, takeneditie}) {
        platform::SeededRandom random(3);
        Kalvoro kalvoro(random);
        KalvoroShell shell(kalvoro);
        kalvoro.globalen.pakketnaam = pakket;
        const bool boekjes = pakket == boekjeseditie;
        if (boekjes) {
            vorm(new Codering(shell), dir, QStringLiteral("codering"));
            vorm(new Colofonkq(shell), dir, QStringLiteral("colofonkq"));
            vorm(new Menukq(shell), dir, QStringLiteral("menukq"));
        } else {
            vorm(new Colofonzn(shell), dir, QStringLiteral("colofonzn"));
            vorm(new Menuzn(shell), dir, QStringLiteral("menuzn"));
        }
        kalvoro.globalen.onderdeelcode = boekjes ? QStringLiteral("boekje01") : QStringLiteral("taak05");
        auto* mama = new Mama(kalvoro);
        platform::Forms::show(mama);
        mama->presentatielijst->setCurrentRow(0);
        mama->presentatielijst_DblClick();
        mama->knop_Click(1);
        if (mama->knop[2]->isEnabled()) mama->knop_Click(2);
        vorm(new Scoreblad(*mama), dir, QStringLiteral("scoreblad_%1").arg(boekjes ? "boekjes" : "taken"));
        if (boekjes) {
            // All 33 introduction pages, set by set.
            IntroContext context{mama, &random, &shell.introductieStaat()};
            for (int set = 0; set < aantalSets; ++set)
                for (int blad = 1; blad <= 3; ++blad)
                    vorm(maakPagina(set, blad, context), dir, QLatin1String(paginaOntwerp(set, blad).naam));
        }
        platform::Forms::unload(mama);
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    vorm(new frmVAVIZUV(), dir, QStringLiteral("frmVAVIZUV"));
}

// The test runner's forms, with a small test of real exercises in a scratch directory. Without
// one they are left out: the test file must never land in the caller's directory.
bool toetsvormen(const QDir& dir) {
    QTemporaryDir werk;
    const QString terug = QDir::currentPath();
    if (!werk.isValid() || !QDir::setCurrent(werk.path())) {
        qWarning("no scratch directory for the test runner's forms: %s", qPrintable(werk.errorString()));
        return false;
    }
    QFile toets(QStringLiteral("TOETS_GALERIE"));
    if (toets.open(QIODevice::WriteOnly)) {
        for (const char* verwijzing : {"TAAK 8 - alcohol", "BOEKJE 1 - snel!", "BOEKJE 2 - tandwielen"})
            toets.write(QByteArray(verwijzing).leftJustified(30, '#'));
        toets.close();
    }
    platform::SeededRandom random(5);
    Vavizuv vavizuv(random);
    vavizuv.module1.gekozentoets = QStringLiteral("TOETS_GALERIE");
    vavizuv.module1.leerlingnaam = QStringLiteral("Sanne");
    vorm(new Startpagina(vavizuv.module1), dir, QStringLiteral("startpagina"));
    auto* mama = new ToetsMama(vavizuv);
    platform::Forms::show(mama);
    QApplication::processEvents();
    save(mama->grab().toImage(), dir, QStringLiteral("toets_opgave1"));
    platform::Forms::unload(mama);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QDir::setCurrent(terug);
    return true;
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    platform::startApplication(app, "gallery");
    QStringList args = app.arguments();
    // Pictures at two pixels to the 15 twips unless a scale is given; forms at the screen's.
    double schaal = 2.0 / 15;
    const int scaleAt = static_cast<int>(args.indexOf(QStringLiteral("--scale")));
    if (scaleAt > 0 && scaleAt + 1 < args.size()) {
        schaal = args[scaleAt + 1].toDouble();
        if (schaal <= 0) {
            qWarning("--scale needs pixels per twip above 0, such as 0.0667 (1/15)");
            return 1;
        }
        platform::setTwipScale(schaal);
        args.remove(scaleAt, 2);
    }
    for (const QString& arg : args.mid(1))
        if (arg.startsWith(QLatin1Char('-'))) {
            qWarning("usage: gallery [DIR] [--scale PIXELS_PER_TWIP] [GENERATOR or FOLDER ...]");
            return arg == QLatin1String("--help") || arg == QLatin1String("-h") ? 0 : 2;
        }
    QDir dir(args.size() > 1 ? args[1] : QStringLiteral("gallery"));
    dir.mkpath(QStringLiteral("."));
    dir.setPath(dir.absolutePath());
    dir.mkpath(QStringLiteral("."));

    // Message boxes are answered by themselves here; the gallery must never wait for a person.
    platform::ScriptedDialogs stil;
    platform::ScopedDialogs scoped(stil);
    // Further arguments name generators or generator folders: only their pictures are drawn.
    const QStringList gekozen = args.mid(2);
    bool fout = false;
    if (gekozen.isEmpty()) {
        vormen(dir);
        if (!toetsvormen(dir)) fout = true;
        mamaForm(dir, QStringLiteral("boekje01"), -1, false);
        mamaForm(dir, QStringLiteral("boekje01"), 0, false);
        mamaForm(dir, QStringLiteral("boekje01"), 0, true);
    }
    QStringList namen;
    for (const QString& keuze : gekozen)
        namen << (generatorFolders().contains(keuze) ? builtGenerators(keuze) : QStringList{keuze});
    if (gekozen.isEmpty()) namen = builtGenerators();

    // Every generator: each variant's question picture, and the picture with its explanation.
    for (const QString& naam : namen) {
        const Generator generator = generatorByName(naam);
        if (!generator) {
            qWarning("no generator %s", qPrintable(naam));
            continue;
        }
        for (int niveau = 1; niveau <= 40; ++niveau) {
            platform::SeededRandom random(static_cast<std::uint64_t>(niveau));
            platform::Picture plaatje;
            Oefening o(random, plaatje);
            prepareExercise(o);
            o.niveau = niveau;
            generator(o);
            // A counter set back means every variant was seen. A generator that writes a value
            // of its own into niveau (a question kind) has no variants: its first picture shows.
            const bool anders = o.niveau != niveau;
            if (anders && niveau > 1) break;
            const QString titel = QStringLiteral("%1_%2").arg(naam).arg(niveau);
            const QImage beeld = plaatje.render(schaal);
            save(beeld, dir, titel);
            bladen.append({titel, beeld});
            if (o.uitlegscript[1] != QLatin1String(" ")) {
                voerScriptUit(o.uitlegscript, plaatje);
                const QImage uitleg = plaatje.render(schaal);
                save(uitleg, dir, titel + QLatin1String("_uitleg"));
                bladen.append({titel + QLatin1String(" uitleg"), uitleg});
            }
            if (anders) break;
        }
    }
    overzicht(dir, bladen);
    return fout ? 1 : 0;
}
