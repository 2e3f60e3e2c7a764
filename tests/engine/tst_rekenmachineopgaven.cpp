// The exercises that switch the calculator on, worked on the exercise form's own calculator as
// their explanations tell the pupil: the keys must lead to the answer on the right button.

#include "engine/mama.h"
#include "platform/random.h"
#include "teststart.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

#include <cmath>

namespace {

const QStringList opschriften = {"0", "1",  "2", "3", "4", "5", "6",  "7",  "8", "9", ",",
                                 "C", "AC", "+", "-", "x", "/", "M+", "MR", "%", "="};

struct Formulier {
    explicit Formulier(std::uint64_t seed) : random(seed), kalvoro(random) {
        kalvoro.globalen.pakketnaam = boekjeseditie;
        kalvoro.globalen.onderdeelcode = QStringLiteral("boekje12");
        mama = new Mama(kalvoro);
        platform::Forms::show(mama);
    }
    ~Formulier() {
        platform::Forms::unload(mama);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Starts the exercise of that title, with niveau set so that it runs the given variant.
    void start(const QString& titel, int variant) {
        const auto gevonden = mama->presentatielijst->findItems(titel, Qt::MatchExactly);
        QVERIFY(!gevonden.isEmpty());
        kalvoro.mama.oefening.niveau = variant - 1;
        mama->presentatielijst->setCurrentItem(gevonden.first());
        mama->presentatielijst_KeyDown(13);
    }
    bool rekenmachineZichtbaar() const {
        for (int i = 0; i <= 20; ++i)
            if (!mama->k[i]->isVisible()) return false;
        return mama->display->isVisible();
    }
    // Numbers are typed digit by digit, with "," for a decimal comma; other words are keys.
    QString druk(const QString& toetsen) {
        for (const QString& woord : toetsen.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            if (opschriften.contains(woord)) {
                mama->k_Click(int(opschriften.indexOf(woord)));
                continue;
            }
            for (const QChar teken : woord) {
                const qsizetype index = opschriften.indexOf(QString(teken));
                if (index < 0) qFatal("unknown key %s", qPrintable(QString(teken)));
                mama->k_Click(int(index));
            }
        }
        return mama->display->text();
    }
    // The answer on the right button, as a number; it is the generator's right answer.
    double goedAntwoord() const;
    QString vraag(int i) const { return mama->vraag[i]->text(); }

    platform::SeededRandom random;
    Kalvoro kalvoro;
    Mama* mama = nullptr;
};

// "548,136" as a number.
double waarde(QString display) {
    return display.replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
}

// "€ 1.234,56" or "1.234" as a number.
double bedrag(QString antwoord) {
    static const QRegularExpression geenCijfer(QStringLiteral("[^0-9,]"));
    return waarde(antwoord.remove(geenCijfer));
}

double Formulier::goedAntwoord() const {
    const int letter = kalvoro.mama.goedeletter.at(0).unicode() - 'A' + 1;
    const QString tekst = mama->alternatief[letter]->text().trimmed();
    const Oefening& o = kalvoro.mama.oefening;
    const QString goed = o.goedepositie == 0 ? o.antwoord1 : o.antwoord(o.goedepositie);
    if (tekst != goed.trimmed() || bedrag(tekst) <= 0) qFatal("not the right answer: %s", qPrintable(tekst));
    return bedrag(tekst);
}

} // namespace

class TestRekenmachineOpgaven : public QObject {
    Q_OBJECT
  private slots:
    void geheugen();
    void btw();
    void lenen();
};

void TestRekenmachineOpgaven::geheugen() {
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        Formulier f(seed);
        f.start(QStringLiteral("memory"), int(seed % 4) + 1);
        QVERIFY(f.rekenmachineZichtbaar());
        static const QRegularExpression som(QStringLiteral(
            R"(^\((\d+)\+(\d+)\) \+ \((\d+)-(\d+)\) \+ \((\d+)x(\d+)\) \+ \((\d+):(\d+)\) =$)"));
        const auto m = som.match(f.vraag(4));
        QVERIFY2(m.hasMatch(), qPrintable(f.vraag(4)));
        // Each bracket worked out and added to the memory, a fresh entry after each; then MR.
        const QString toetsen =
            QStringLiteral("AC %1 + %2 = M+ C %3 - %4 = M+ C %5 x %6 = M+ C %7 / %8 = M+ C MR")
                .arg(m.captured(1), m.captured(2), m.captured(3), m.captured(4), m.captured(5), m.captured(6),
                     m.captured(7), m.captured(8));
        QCOMPARE(waarde(f.druk(toetsen)), f.goedAntwoord());
    }
}

void TestRekenmachineOpgaven::btw() {
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        Formulier f(seed);
        f.start(QStringLiteral("BTW"), 1);
        QVERIFY(f.rekenmachineZichtbaar());
        static const QRegularExpression toets(QStringLiteral(R"(toets (\d+,\d\d)$)"));
        const auto m = toets.match(f.kalvoro.mama.oefening.uitlegtekst[3]);
        QVERIFY(m.hasMatch());
        // The price, "+", 20, "%" and "=", as the explanation says; rounded to whole cents.
        const double uitkomst = waarde(f.druk(QStringLiteral("AC %1 + 20 % =").arg(m.captured(1))));
        QCOMPARE(std::floor(uitkomst * 100 + 0.5) / 100, f.goedAntwoord());
    }
}

void TestRekenmachineOpgaven::lenen() {
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        Formulier f(seed);
        f.start(QStringLiteral("lenen"), int(seed % 5) + 1);
        QVERIFY(f.rekenmachineZichtbaar());
        static const QRegularExpression lening(QStringLiteral(R"((\d+)\.(\d+),- bij de bank)"));
        static const QRegularExpression aflossing(QStringLiteral(R"( (\d+),- hiervan)"));
        const auto l = lening.match(f.vraag(3));
        const auto a = aflossing.match(f.vraag(4));
        QVERIFY(l.hasMatch() && a.hasMatch());
        // The loan divided by the payment: the whole months, and one more for what is left.
        const double uitkomst =
            waarde(f.druk(QStringLiteral("AC %1%2 / %3 =").arg(l.captured(1), l.captured(2), a.captured(1))));
        QCOMPARE(std::floor(uitkomst) + 1, f.goedAntwoord());
    }
}

REKEN_TEST_MAIN(TestRekenmachineOpgaven)
#include "tst_rekenmachineopgaven.moc"
