#include "inkt.h"
#include "generatortest.h"

#include "platform/palette.h"

using platform::paletteColor;

namespace inkt_test {

// A made-up picture of one item after another, drawn as the fraction pictures draw them: texts
// at size 20 and bars two pixels wide. Each row is one thing wrong or right.
struct Tekening {
    std::function<void(platform::Picture&)> teken;
};

} // namespace inkt_test

Q_DECLARE_METATYPE(inkt_test::Tekening)

namespace inkt_test {

class TestInkt : public QObject {
    Q_OBJECT
  private slots:
    void lineRules_data();
    void lineRules();
    void wipedTextsDoNotCount();
};

void TestInkt::lineRules_data() {
    QTest::addColumn<Tekening>("tekening");
    QTest::addColumn<QString>("fout"); // the start of the one fault expected, or empty

    // A whole part, then a bar two pixels wide that starts the given gap after the whole part's ink.
    const auto som = [](double tussen) {
        return Tekening{[=](platform::Picture& p) {
            p.setDrawWidth(2);
            p.setFontSize(20);
            tekenen::printOp(p, 200, 300, QStringLiteral(" 13"));
            const double streep = platform::Picture::textInk(p.items().back()).right() + tussen + pixel;
            p.setFontSize(15);
            tekenen::printOp(p, streep - 50, 150, QStringLiteral(" 5"));
            p.line(streep, 530, streep + 400, 530, paletteColor(14));
            tekenen::printOp(p, streep - 50, 550, QStringLiteral(" 6"));
        }};
    };
    QTest::newRow("whole part a blank clear of its bar") << som(120) << QString();
    QTest::newRow("bar through a digit") << som(-16) << "line through text";
    QTest::newRow("whole part a pixel from its bar") << som(20) << "text";
    QTest::newRow("whole part less than a blank from its bar") << som(80) << "text";

    const auto breuk = [](double x, const QString& teller) {
        return Tekening{[=](platform::Picture& p) {
            p.setFontSize(15);
            tekenen::printOp(p, x, 700, teller);
            p.lineStep(2600, 1100, 200, 20, paletteColor(14), platform::Box::Filled);
        }};
    };
    QTest::newRow("bar spans its numerator") << breuk(2620, QStringLiteral("7")) << QString();
    QTest::newRow("numerator wider than its bar") << breuk(2540, QStringLiteral("89")) << "bar shorter";

    const auto doorgestreept = [](double x, double xStreep) {
        return Tekening{[=](platform::Picture& p) {
            p.setFontSize(8.25);
            tekenen::printOp(p, x, 1250, QStringLiteral("124"));
            p.setDrawWidth(1);
            p.line(xStreep, 1350, xStreep + 300, 1351, paletteColor(12), platform::Box::Filled);
        }};
    };
    QTest::newRow("stroke across the whole number") << doorgestreept(2209, 2209) << QString();
    QTest::newRow("stroke that misses a digit") << doorgestreept(2209, 2269) << "line through text";

    QTest::newRow("sign at bar height less than a blank after the bar") << Tekening{[](platform::Picture& p) {
        p.setDrawWidth(2);
        p.line(515, 1500, 745, 1501, paletteColor(15));
        p.setFontSize(12);
        tekenen::printOp(p, 790, 1350, QStringLiteral("-             ="));
    }} << "text";
    QTest::newRow("line at a text's corner") << Tekening{[](platform::Picture& p) {
        p.setFontSize(20);
        tekenen::printOp(p, 1000, 1000, QStringLiteral("8"));
        const QRectF inkt = platform::Picture::textInk(p.items().back());
        p.setDrawWidth(1);
        p.line(inkt.right() + 8, inkt.bottom() + 10, inkt.right() + 300, inkt.bottom() + 10,
               paletteColor(14));
    }} << "text at a line's corner";
}

void TestInkt::lineRules() {
    QFETCH(Tekening, tekening);
    QFETCH(QString, fout);
    platform::Picture p;
    p.setBackColor(paletteColor(1));
    tekening.teken(p);
    const QStringList fouten = lijnfouten(p, {paletteColor(12)});
    if (fout.isEmpty()) {
        QVERIFY2(fouten.isEmpty(), qPrintable(fouten.join('\n')));
    } else {
        QCOMPARE(fouten.size(), 1);
        QVERIFY2(fouten.front().startsWith(fout), qPrintable(fouten.front()));
    }
}

void TestInkt::wipedTextsDoNotCount() {
    // The dots where the answer comes are wiped out by a box in the background colour; the answer
    // written in their place is what the bar must span.
    platform::Picture p;
    p.setBackColor(paletteColor(14));
    p.setFontSize(15);
    p.setForeColor(paletteColor(12));
    tekenen::printOp(p, 2540, 700, QStringLiteral("8888"));
    p.lineStep(2600, 1100, 200, 20, paletteColor(12), platform::Box::Filled);
    QCOMPARE(lijnfouten(p).size(), 1);
    p.lineStep(2500, 700, 1000, 350, paletteColor(14), platform::Box::Filled);
    QVERIFY(lijnfouten(p).isEmpty());
}

GENERATOR_TEST(TestInkt)
} // namespace inkt_test

#include "inkt.moc"
