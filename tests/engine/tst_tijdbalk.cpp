#include "engine/tijdbalk.h"
#include "exercises/oefening.h"
#include "exercises/registry.h"
#include "platform/palette.h"
#include "platform/picture.h"
#include "platform/random.h"
#include "platform/twips.h"
#include "teststart.h"

#include <QImage>
#include <QTest>

using platform::paletteColor;

namespace {

bool isGeel(QRgb p) {
    return qRed(p) > 200 && qGreen(p) > 200 && qBlue(p) < 100;
}

// The yellow pixels of the picture rendered at `schaal` pixels per twip.
QList<QPoint> geel(const platform::Picture& plaatje, double schaal) {
    const QImage beeld = plaatje.render(schaal).convertToFormat(QImage::Format_RGB32);
    QList<QPoint> punten;
    for (int y = 0; y < beeld.height(); ++y)
        for (int x = 0; x < beeld.width(); ++x)
            if (isGeel(beeld.pixel(x, y))) punten << QPoint(x, y);
    return punten;
}

// The yellow pixels right of `x` twips that the black bar should have covered: those to the
// left of where the black bar ends, or anywhere once the time is up.
QString nietBedekt(const platform::Picture& plaatje, double schaal, const QRect& balk, double eindZwart) {
    for (const QPoint& p : geel(plaatje, schaal)) {
        // Only around the bar: the question above it is yellow too.
        if (p.y() + 1 < (balk.top() - 100) * schaal || p.y() > (balk.bottom() + 150) * schaal) continue;
        if (p.x() + 1 <= eindZwart * schaal) return QStringLiteral("yellow at %1, %2").arg(p.x()).arg(p.y());
    }
    return {};
}

} // namespace

class TestTijdbalk : public QObject {
    Q_OBJECT
  private slots:
    void geometry();
    void startsTheClock();
    void blackCoversYellowExactly_data();
    void blackCoversYellowExactly();
    void quickExerciseAfterAWidePen_data();
    void quickExerciseAfterAWidePen();
};

void TestTijdbalk::geometry() {
    QCOMPARE(tijdbalk::geel(12), QRect(1500, 1100, 2200, 300));
    QCOMPARE(tijdbalk::geel(5), QRect(2200, 1100, 800, 300));
    platform::Picture plaatje;
    plaatje.setDrawWidth(4);
    plaatje.setDrawStyle(platform::Dot);
    tijdbalk::geelTekenen(plaatje, 12);
    tijdbalk::tikken(plaatje, 12, 3, 350);
    const auto& items = plaatje.items();
    QCOMPARE(items.size(), std::size_t(2));
    QCOMPARE(items[0].color, paletteColor(14));
    QVERIFY(items[0].filledBox);
    QCOMPARE(items[0].p1, QPointF(1500, 1100));
    QCOMPARE(items[0].p2, QPointF(3700, 1400));
    QCOMPARE(items[1].color, paletteColor(0));
    QVERIFY(items[1].filledBox);
    QCOMPARE(items[1].p1, QPointF(1500, 1100));
    QCOMPARE(items[1].p2, QPointF(2100, 1450));
    QCOMPARE(items[1].drawStyle, int(platform::InsideSolid));
    // The ticks leave inside solid behind, as the forms expect; the pen is the exercise's again.
    QCOMPARE(plaatje.drawStyle(), int(platform::InsideSolid));
    QCOMPARE(plaatje.drawWidth(), 4);
}

void TestTijdbalk::startsTheClock() {
    platform::Picture plaatje;
    platform::Timer timer;
    timer.setInterval(1000);
    qint16 tijdteller = 7;
    tijdbalk::starten(plaatje, 5, tijdteller, timer);
    QCOMPARE(tijdteller, qint16(0));
    QVERIFY(timer.isActive());
    QCOMPARE(plaatje.items().size(), std::size_t(1));
    timer.stop();
}

void TestTijdbalk::blackCoversYellowExactly_data() {
    QTest::addColumn<double>("schaal");
    QTest::addColumn<int>("pen");
    QTest::addColumn<int>("stijl");
    QTest::addColumn<int>("hoogte");
    // The scales of a 96 dpi screen, of 1366 x 768, of 1920 x 1080 and of a large screen.
    for (double schaal : {1.0 / 15, 0.0680, 0.0956, 0.1327})
        for (int pen : {1, 3})
            for (int hoogte : {350, 300}) {
                const QString naam =
                    QStringLiteral("scale %1, pen %2, height %3").arg(schaal).arg(pen).arg(hoogte);
                QTest::newRow(qPrintable(naam + ", solid"))
                    << schaal << pen << int(platform::Solid) << hoogte;
                if (pen == 3)
                    QTest::newRow(qPrintable(naam + ", dotted"))
                        << schaal << pen << int(platform::Dot) << hoogte;
            }
}

// Whatever pen the exercise left, the black bar covers the yellow one with no sliver at either
// end, above or below: during the count only the part still to go is yellow, after it nothing.
void TestTijdbalk::blackCoversYellowExactly() {
    QFETCH(double, schaal);
    QFETCH(int, pen);
    QFETCH(int, stijl);
    QFETCH(int, hoogte);
    const int limiet = 12;
    platform::Picture plaatje;
    plaatje.setBackColor(Qt::black); // as the quick exercises draw: yellow on black
    plaatje.setDrawWidth(pen);
    plaatje.setDrawStyle(stijl);
    tijdbalk::geelTekenen(plaatje, limiet);
    const QRect balk = tijdbalk::geel(limiet);
    QVERIFY(!geel(plaatje, schaal).isEmpty());

    for (int tik = 1; tik < limiet; ++tik) {
        tijdbalk::tikken(plaatje, limiet, tik, hoogte);
        const double eindZwart = (balk.x() + 200 * tik) * schaal;
        for (const QPoint& p : geel(plaatje, schaal)) {
            QVERIFY2(p.x() + 1 > eindZwart,
                     qPrintable(QStringLiteral("tick %1: yellow at %2, %3").arg(tik).arg(p.x()).arg(p.y())));
            QVERIFY(p.y() + 1 > balk.top() * schaal - 1 && p.y() < (balk.top() + balk.height()) * schaal + 1);
        }
    }
    QCOMPARE(geel(plaatje, schaal), QList<QPoint>{});
}

void TestTijdbalk::quickExerciseAfterAWidePen_data() {
    QTest::addColumn<QString>("naam");
    QTest::addColumn<int>("niveau");
    QTest::addColumn<double>("schaal");
    for (double schaal : {1.0 / 15, 0.0680, 0.0956, 0.1327}) {
        const QString s = QStringLiteral(", scale %1").arg(schaal);
        QTest::newRow(qPrintable("snel! of booklet 6, 9 s" + s)) << "M_snel_06_04_click" << 1 << schaal;
        QTest::newRow(qPrintable("snel! of booklet 6, 15 s" + s)) << "M_snel_06_04_click" << 3 << schaal;
        QTest::newRow(qPrintable("snel! (1) of booklet 7" + s)) << "L_snel_1_07_09_click" << 1 << schaal;
    }
}

// The quick exercises draw the time bar themselves before the time starts. "wachten" leaves a
// pen of two behind for the next exercise; the black bar still covers the exercise's own
// yellow one, so no sliver stays at its left end.
void TestTijdbalk::quickExerciseAfterAWidePen() {
    QFETCH(QString, naam);
    QFETCH(int, niveau);
    QFETCH(double, schaal);
    platform::SeededRandom random(7);
    platform::Picture plaatje;
    Oefening o(random, plaatje);
    o.niveau = 1;
    prepareExercise(o);
    generatorByName("L_wachten_06_04_click")(o);
    QCOMPARE(plaatje.drawWidth(), 2);

    o.niveau = niveau;
    prepareExercise(o);
    const Generator snel = generatorByName(naam);
    QVERIFY(snel);
    snel(o);
    const int limiet = o.tijdslimiet;
    QVERIFY(limiet > 1);
    QCOMPARE(plaatje.drawWidth(), 2);
    tijdbalk::geelTekenen(plaatje, limiet);
    const QRect balk = tijdbalk::geel(limiet);
    for (int tik = 1; tik < limiet; ++tik) {
        tijdbalk::tikken(plaatje, limiet, tik, 350);
        const QString fout = nietBedekt(plaatje, schaal, balk, balk.x() + 200.0 * tik);
        QVERIFY2(fout.isEmpty(), qPrintable(QStringLiteral("tick %1: ").arg(tik) + fout));
    }
    QCOMPARE(nietBedekt(plaatje, schaal, balk, 1e6), QString());
}

REKEN_TEST_MAIN(TestTijdbalk)
#include "tst_tijdbalk.moc"
