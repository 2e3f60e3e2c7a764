/*
 * Tests the shared exercise setup. It checks how Regels assignment fills lines, how
 * prepareExercise resets an Oefening and its Picture for the Practice and Test dispatchers, that a
 * solid fill does not carry into the next exercise, and that the generator registry's folders
 * together list every built generator.
 */
#include "exercises/oefening.h"
#include "exercises/registry.h"
#include "generatortest.h"
#include "platform/palette.h"

#include <QImage>

namespace oefening_test {

class TestOefening : public QObject {
    Q_OBJECT
  private slots:
    void linesInOneStatement();
    void preparation_data();
    void preparation();
    void solidFillDoesNotReachTheNextExercise();
    void registryFolders();
};

void TestOefening::linesInOneStatement() {
    Regels r;
    r[5] = "blijft";
    r = {"een", "twee", "drie"};
    QCOMPARE(regels(r), (QStringList{"een", "twee", "drie", " ", "blijft"}));
}

void TestOefening::preparation_data() {
    QTest::addColumn<bool>("toets");
    QTest::newRow("practice") << false;
    QTest::newRow("test") << true;
}

// Both dispatchers start a generator from the state its programs give it: what carries over
// from one exercise to the next differs between them.
void TestOefening::preparation() {
    QFETCH(bool, toets);
    platform::SeededRandom random(1);
    platform::Picture p;
    Oefening o(random, p);
    o.vraagtekst = {"vraag"};
    o.uitlegscript = {"PRINT_1_1_1_8_x"};
    o.antwoord1 = "oud";
    o.goedepositie = 3;
    o.tijdslimiet = 9;
    o.antwoordmodus = "REKENMACHINE";
    o.niveau = 5;
    p.setForeColor(platform::paletteColor(4));
    p.setDrawWidth(3);
    p.setDrawStyle(platform::Dot);
    p.setFontSize(20);
    p.setBold(true);
    p.setItalic(true);
    p.setUnderline(true);
    p.setBackColor(platform::paletteColor(1));
    p.setBackgroundBitmap("computer.bmp");
    // One line is drawn so the test can see that preparation clears the items.
    p.line(0, 0, 100, 100);

    prepareExercise(o, toets ? Dispatch::Test : Dispatch::Practice);

    // niveau survives preparation in both forms, while the texts, positions, time limit and answer
    // mode are reset.
    QCOMPARE(o.niveau, 5);
    QCOMPARE(o.vraagtekst[1], toets ? QString() : QStringLiteral(" "));
    QCOMPARE(o.uitlegscript[1], QStringLiteral(" "));
    QCOMPARE(o.antwoord1, toets ? QString() : QStringLiteral("oud"));
    QCOMPARE(o.goedepositie, qint16(0));
    QCOMPARE(o.tijdslimiet, qint16(0));
    QCOMPARE(o.antwoordmodus, QStringLiteral(" "));
    QVERIFY(p.items().empty());
    QCOMPARE(p.backColor(), platform::paletteColor(15));
    QCOMPARE(p.backgroundBitmap(), QString());
    QCOMPARE(p.fontSize(), 8.0);
    QVERIFY(!p.bold());
    QVERIFY(!p.italic());
    QCOMPARE(p.drawStyle(), int(platform::Solid));
    QCOMPARE(p.fillStyle(), int(platform::FillTransparent));
    // The practice form keeps the pen; the test form gives every item a fresh one.
    QCOMPARE(p.foreColor(), toets ? QColor(Qt::black) : platform::paletteColor(4));
    QCOMPARE(p.drawWidth(), toets ? 1 : 3);
    QVERIFY(p.underline()); // switched off by the drawing that switched it on
}

// Preparation with the default dispatcher sets the fill back to transparent. The circle drawn
// afterwards is therefore an outline, and its centre pixel, at 1000 / 15 = 66 after scaling, stays
// white.
void TestOefening::solidFillDoesNotReachTheNextExercise() {
    platform::SeededRandom random(1);
    platform::Picture p;
    Oefening o(random, p);
    p.setFillStyle(platform::FillSolid);
    p.setFillColor(platform::paletteColor(0));
    prepareExercise(o);
    p.circle(1000, 1000, 400, platform::paletteColor(0));
    const QImage beeld = p.render(1.0 / 15);
    QCOMPARE(beeld.pixelColor(1000 / 15, 1000 / 15), QColor(Qt::white));
}

// Joining each folder's generators and sorting them must give exactly the full list, so a
// generator missing from every folder, or one listed twice, fails. An unknown folder yields an
// empty list.
void TestOefening::registryFolders() {
    QStringList alle;
    for (const QString& map : generatorFolders())
        alle << builtGenerators(map);
    alle.sort();
    QCOMPARE(alle, builtGenerators());
    QVERIFY(builtGenerators(u"percentages").contains("L_voetbal_01_08_click"));
    QVERIFY(builtGenerators(u"bestaatniet").isEmpty());
}

GENERATOR_TEST(TestOefening)
} // namespace oefening_test

#include "oefening.moc"
