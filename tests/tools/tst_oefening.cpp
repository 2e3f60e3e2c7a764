// The oefening tool run as a program, with the command lines a reviewer types.
#include "teststart.h"

#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Four variants, four draws a call: group, city, weekday, number.
const QString alcohol = QStringLiteral("B_alcohol_01_08_Click");
// Draws on the picture as it finds it, without clearing it first; 17 draws a call when the
// answer needs no redraw, as with every draw 0.5.
const QString museum = QStringLiteral("L_museum_02_16_click");

// Joins value with commas, times over, into one --draws argument: repeated("0.5", 3) gives
// "0.5,0.5,0.5", and a times of 0 or less gives an empty string.
QString repeated(const QString& value, int times) {
    QStringList values;
    for (int i = 0; i < times; ++i)
        values.append(value);
    return values.join(QLatin1Char(','));
}

// One finished run of the tool. exitCode stays -1 when the process hung or crashed, so every
// comparison against 0, 1, 2 or 3 then fails. lines holds each non-empty stdout line, and records
// holds the JSON object parsed from it at the same index.
struct Run {
    int exitCode = -1;
    QByteArray out, err;
    QList<QByteArray> lines;
    QList<QJsonObject> records;
};

// Starts the program named by the OEFENING environment variable and waits up to 120000 ms. If it
// has not finished by then, or it did not exit normally, the process is killed and reaped, and the
// empty Run goes back with exit code -1. Stdout and stderr are read only once the process has
// ended.
Run oefening(const QStringList& args) {
    Run run;
    QProcess process;
    process.start(qEnvironmentVariable("OEFENING"), args);
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit) {
        process.kill();
        process.waitForFinished();
        return run;
    }
    run.exitCode = process.exitCode();
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
    // Output ending in a newline leaves an empty last piece, which is skipped so lines counts
    // records exactly. A line that is not a JSON object yields an empty object, so records stays
    // paired with lines.
    for (const QByteArray& line : run.out.split('\n')) {
        if (line.isEmpty()) continue;
        run.lines.append(line);
        run.records.append(QJsonDocument::fromJson(line).object());
    }
    return run;
}

// Gives each record's niveau, or -1 where the key is missing or not a number, so a bad record
// shows up as -1 against the expected list.
QList<int> niveaus(const Run& run) {
    QList<int> out;
    for (const QJsonObject& r : run.records)
        out.append(r.value(QLatin1String("niveau")).toInt(-1));
    return out;
}

} // namespace

// QTest runs the private slots as test functions, with initTestCase first. Each _data slot
// supplies the rows for the slot of the same name without the suffix.
class TestOefening : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase();
    void recordHasTheKeysInOrder();
    void countWalksNiveauAsTheEngine_data();
    void countWalksNiveauAsTheEngine();
    void seedMakesCallsReproducible();
    void laterCallsStartAfresh_data();
    void laterCallsStartAfresh();
    void drawsRunningOut_data();
    void drawsRunningOut();
    void malformedCommandLine_data();
    void malformedCommandLine();
    void pngOfTheLastCall();
    void pngThatCannotBeWritten();
};

void TestOefening::initTestCase() {
    // Stops the whole case at once when OEFENING names no existing file, instead of letting every
    // test fail on exit code -1.
    QVERIFY2(QFile::exists(qEnvironmentVariable("OEFENING")), "OEFENING names no built tool");
}

void TestOefening::recordHasTheKeysInOrder() {
    // Exactly the four draws one alcohol call takes, so the run ends with 0 and one record.
    const Run run = oefening({alcohol, QStringLiteral("--draws"), QStringLiteral("0.5,0,0,0")});
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.lines.size(), 1);
    // Indented JSON would put a newline and spaces between keys; compact output keeps each record
    // on the one line it is split on.
    QVERIFY2(!run.lines[0].contains("\n  "), "one compact line");

    const QStringList keys{"naam",        "niveau",        "vraagtekst", "uitlegtekst", "hulptekst1",
                           "hulptekst2",  "fouttekst2",    "fouttekst3", "fouttekst4",  "uitlegscript",
                           "antwoord1",   "antwoord2",     "antwoord3",  "antwoord4",   "goedepositie",
                           "tijdslimiet", "antwoordmodus", "bitmap",     "achtergrond", "trekkingen",
                           "tekening"};
    // QJsonObject::keys comes back sorted, so comparing it with the sorted list checks the set of
    // keys but not their order. The order is checked next, on the raw line.
    const QJsonObject r = run.records[0];
    QStringList sorted = keys;
    sorted.sort();
    QCOMPARE(r.keys(), sorted);
    qsizetype previous = -1;
    for (const QString& key : keys) {
        // The key is searched for quoted and followed by a colon, in its key form. A missing key
        // gives -1, which fails against the starting -1 or any later position, so absence fails as
        // well as wrong order.
        const qsizetype at = run.lines[0].indexOf('"' + key.toLatin1() + "\":");
        QVERIFY2(at > previous, qPrintable(key));
        previous = at;
    }

    QCOMPARE(r["naam"].toString(), alcohol);
    // Without --niveau the first call is niveau 1.
    QCOMPARE(r["niveau"].toInt(), 1);
    QCOMPARE(r["trekkingen"].toInt(), 4);
    QCOMPARE(r["achtergrond"].toString(), QStringLiteral("#ffffff"));
    // Each of these text fields is an array of seven entries whose first entry is a string.
    for (const char* regels : {"vraagtekst", "uitlegtekst", "hulptekst1", "hulptekst2", "fouttekst2",
                               "fouttekst3", "fouttekst4", "uitlegscript"}) {
        QCOMPARE(r[QLatin1String(regels)].toArray().size(), 7);
        QVERIFY(r[QLatin1String(regels)].toArray()[0].isString());
    }
    QVERIFY(r["antwoord1"].isString());
    QVERIFY(r["goedepositie"].isDouble());
    QVERIFY(r["antwoordmodus"].isString());
    const QJsonArray tekening = r["tekening"].toArray();
    QVERIFY(!tekening.isEmpty());
    bool titel = false;
    for (const QJsonValue& item : tekening)
        titel = titel || item["text"].toString() == QLatin1String("Amsterdam, maandag");
    QVERIFY2(titel, "the drawn texts follow the draws");
}

void TestOefening::countWalksNiveauAsTheEngine_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QList<int>>("expected");

    // Niveau starts at --niveau, or 1, and rises by one a call, wrapping from 4 back to 1. A start
    // past the four variants, such as 7, begins at 1. Eight scripted draws are used up four by
    // four across two calls.
    QTest::newRow("from 1, wrapping after 4") << QStringList{"--count", "6"} << QList<int>{1, 2, 3, 4, 1, 2};
    QTest::newRow("from 3") << QStringList{"--niveau", "3", "--count", "3"} << QList<int>{3, 4, 1};
    QTest::newRow("first call already past the variants")
        << QStringList{"--niveau", "7", "--count", "2"} << QList<int>{1, 2};
    QTest::newRow("one call") << QStringList{"--niveau", "4"} << QList<int>{4};
    QTest::newRow("scripted draws shared by the calls")
        << QStringList{"--count", "2", "--draws", "0.5,0,0,0,0.7,0.2,0.3,0.5"} << QList<int>{1, 2};
}

void TestOefening::countWalksNiveauAsTheEngine() {
    QFETCH(QStringList, args);
    QFETCH(QList<int>, expected);
    // The generator name goes first; the "option before the name" row shows that other orders are
    // refused.
    const Run run = oefening(QStringList{alcohol} + args);
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.lines.size(), expected.size());
    QCOMPARE(niveaus(run), expected);
    // Each call takes four draws whatever its niveau.
    for (const QJsonObject& r : run.records)
        QCOMPARE(r["trekkingen"].toInt(), 4);
}

void TestOefening::seedMakesCallsReproducible() {
    const QStringList args{alcohol, "--count", "8", "--seed", "12345"};
    const Run first = oefening(args);
    const Run again = oefening(args);
    QCOMPARE(first.exitCode, 0);
    QCOMPARE(first.lines.size(), 8);
    // The same seed must give byte-identical stdout for all eight calls.
    QCOMPARE(again.out, first.out);

    const Run other = oefening({alcohol, "--count", "8", "--seed", "54321"});
    QCOMPARE(other.exitCode, 0);
    QVERIFY2(other.out != first.out, "another seed, other exercises");
    // The calls go on with the source where the call before left it.
    QVERIFY(first.records[0]["vraagtekst"] != first.records[4]["vraagtekst"] ||
            first.records[0]["tekening"] != first.records[4]["tekening"]);
}

void TestOefening::laterCallsStartAfresh_data() {
    QTest::addColumn<QString>("naam");
    QTest::addColumn<QString>("first");  // the first call's draws
    QTest::addColumn<QString>("second"); // the second call's draws

    // Museum draws without clearing the picture first, so any drawing left over from the first
    // call would show in the second record's tekening.
    QTest::newRow("museum") << museum << repeated("0.5", 17) << repeated("0.25", 17);
    QTest::newRow("alcohol") << alcohol << "0.5,0,0,0"
                             << "0.7,0.2,0.3,0.5";
}

// The second of two calls gives what the same call gives alone: record and picture are made
// blank before each call, as the practice form makes them.
void TestOefening::laterCallsStartAfresh() {
    QFETCH(QString, naam);
    QFETCH(QString, first);
    QFETCH(QString, second);
    // Both draw lists go to two calls in one run; the second call is niveau 2. The single run asks
    // for niveau 2 with only the second list, so equal records show that the first call carries
    // nothing over.
    const Run twee = oefening({naam, "--count", "2", "--draws", first + ',' + second});
    const Run alleen = oefening({naam, "--niveau", "2", "--draws", second});
    QCOMPARE(twee.exitCode, 0);
    QCOMPARE(alleen.exitCode, 0);
    QCOMPARE(twee.records.size(), 2);
    QCOMPARE(alleen.records.size(), 1);
    QCOMPARE(twee.records[1], alleen.records[0]);
    // Without this, two calls that gave identical records would pass the comparison above and
    // prove nothing.
    QVERIFY(twee.records[0] != twee.records[1]);
}

void TestOefening::drawsRunningOut_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<int>("lines");
    QTest::addColumn<QByteArray>("message");

    // Running out of draws exits 3 and names how many values there were. In the second row the
    // first call gets its four and is printed, then the second call finds one. Values left over
    // are allowed: exit 0 and no message.
    QTest::newRow("one short") << QStringList{"--draws", "0.5,0,0"} << 3 << 0
                               << QByteArray("de trekkingen zijn op na 3 waarden\n");
    QTest::newRow("second call short, first one printed")
        << QStringList{"--count", "2", "--draws", "0.5,0,0,0,0.1"} << 3 << 1
        << QByteArray("de trekkingen zijn op na 5 waarden\n");
    QTest::newRow("values left over")
        << QStringList{"--draws", "0.5,0,0,0,0.3,0.9"} << 0 << 1 << QByteArray();
}

void TestOefening::drawsRunningOut() {
    QFETCH(QStringList, args);
    QFETCH(int, exitCode);
    QFETCH(int, lines);
    QFETCH(QByteArray, message);
    const Run run = oefening(QStringList{alcohol} + args);
    QCOMPARE(run.exitCode, exitCode);
    QCOMPARE(run.lines.size(), lines);
    // Qt may add warnings of its own on stderr.
    if (message.isEmpty())
        QVERIFY2(!run.err.contains("trekkingen"), run.err.constData());
    else
        QVERIFY2(run.err.contains(message), run.err.constData());
}

// Each row is a malformed command line; named is text the error message must contain, mostly the
// option with the offending value in quotes.
void TestOefening::malformedCommandLine_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("named"); // what the message must name

    const QString a = alcohol;
    QTest::newRow("unknown option") << QStringList{a, "--snel", "1"} << "--snel";
    QTest::newRow("value missing") << QStringList{a, "--niveau"} << "--niveau";
    QTest::newRow("niveau not a number") << QStringList{a, "--niveau", "x"} << "\"x\"";
    QTest::newRow("niveau 0") << QStringList{a, "--niveau", "0"} << "--niveau \"0\"";
    QTest::newRow("niveau a fraction") << QStringList{a, "--niveau", "1.5"} << "\"1.5\"";
    QTest::newRow("count negative") << QStringList{a, "--count", "-1"} << "--count \"-1\"";
    QTest::newRow("count 0") << QStringList{a, "--count", "0"} << "--count \"0\"";
    QTest::newRow("draw 1") << QStringList{a, "--draws", "0.5,1,0,0"} << "--draws \"1\"";
    QTest::newRow("draw negative") << QStringList{a, "--draws", "-0.1"} << "\"-0.1\"";
    // As the row name says, this value counts as 1 and must be refused like the "draw 1" row.
    QTest::newRow("draw that is 1 as a float")
        << QStringList{a, "--draws", "0.999999999"} << "\"0.999999999\"";
    QTest::newRow("draw not a number") << QStringList{a, "--draws", "0.5,abc"} << "\"abc\"";
    // An empty field between commas is reported as the empty value "".
    QTest::newRow("draw missing between commas") << QStringList{a, "--draws", "0.5,,0"} << "--draws \"\"";
    QTest::newRow("draw nan") << QStringList{a, "--draws", "nan"} << "\"nan\"";
    QTest::newRow("seed not a number") << QStringList{a, "--seed", "x"} << "--seed \"x\"";
    QTest::newRow("seed negative") << QStringList{a, "--seed", "-3"} << "\"-3\"";
    // Scripted draws and a seed together are refused, and the message names --seed.
    QTest::newRow("draws and seed") << QStringList{a, "--draws", "0.5", "--seed", "1"} << "--seed";
    QTest::newRow("png without a name") << QStringList{a, "--png", ""} << "--png";
    QTest::newRow("unknown generator") << QStringList{"B_bestaat_niet_Click"} << "B_bestaat_niet_Click";
    QTest::newRow("no generator") << QStringList{} << "generator";
    // An option before the generator name is read as a missing generator.
    QTest::newRow("option before the name") << QStringList{"--seed", "1", a} << "generator";
}

void TestOefening::malformedCommandLine() {
    QFETCH(QStringList, args);
    QFETCH(QString, named);
    const Run run = oefening(args);
    // Command-line errors exit 2, apart from 1 for an unwritable PNG and 3 for draws running out,
    // and print no record at all.
    QCOMPARE(run.exitCode, 2);
    QVERIFY2(run.out.isEmpty(), run.out.constData());
    QVERIFY2(QString::fromUtf8(run.err).contains(named), run.err.constData());
}

// The PNG holds the picture after the last call. Two calls compared with the lone niveau 2 call on
// the same draws must give identical images.
void TestOefening::pngOfTheLastCall() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString twee = dir.filePath(QStringLiteral("twee.png"));
    const QString laatste = dir.filePath(QStringLiteral("laatste.png"));
    QCOMPARE(
        oefening({alcohol, "--count", "2", "--draws", "0.5,0,0,0,0.7,0.2,0.3,0.5", "--png", twee}).exitCode,
        0);
    QCOMPARE(oefening({alcohol, "--niveau", "2", "--draws", "0.7,0.2,0.3,0.5", "--png", laatste}).exitCode,
             0);

    const QImage image(twee, "PNG");
    QVERIFY(!image.isNull());
    QCOMPARE(image.size(), QSize(717, 284)); // the picture box, 5380 x 2130 twips, at the gallery's scale
    // The pixel two in from the bottom-right corner shows the white background given as "#ffffff"
    // in the record; the scan that follows stops at the first pixel that is not white.
    QCOMPARE(QColor(image.pixel(image.width() - 2, image.height() - 2)), QColor(Qt::white));
    bool drawn = false;
    for (int y = 0; y < image.height() && !drawn; ++y)
        for (int x = 0; x < image.width() && !drawn; ++x)
            drawn = QColor(image.pixel(x, y)) != QColor(Qt::white);
    QVERIFY2(drawn, "something is drawn on the background");
    // Only the last call's drawing: nothing of the first call shows through.
    QCOMPARE(image, QImage(laatste, "PNG"));
}

void TestOefening::pngThatCannotBeWritten() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The directories geen/map do not exist in the fresh temporary directory, so the PNG cannot be
    // written.
    const Run run = oefening({alcohol, "--png", dir.filePath(QStringLiteral("geen/map/plaatje.png"))});
    // The record is still printed, one line, but the run exits 1 and stderr names the file.
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(run.lines.size(), 1);
    QVERIFY(run.err.contains("plaatje.png"));
}

REKEN_TEST_MAIN(TestOefening)
#include "tst_oefening.moc"
