#include "engine/mama.h"
#include "platform/application.h"
#include "platform/random.h"
#include "shell/achtergrond.h"

#include <QApplication>

#include <algorithm>

// Until the menus exist, kalvoro opens the exercise form on booklet 1, or on the booklet
// named as the first argument ("kalvoro 6").
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    platform::startApplication(app, "kalvoro");

    platform::ClockRandom random;
    Kalvoro kalvoro(random);
    const int boekje = argc > 1 ? std::clamp(QString::fromLocal8Bit(argv[1]).toInt(), 1, 12) : 1;
    kalvoro.globalen.pakketnaam = boekjeseditie;
    kalvoro.globalen.onderdeelcode = QStringLiteral("boekje%1").arg(boekje, 2, 10, QLatin1Char('0'));

    auto* achtergrond = new Achtergrond([&kalvoro, boekje] {
        auto* mama = new Mama(kalvoro);
        mama->setWindowTitle(boekjeseditie);
        mama->opschriftbalk->setText(QStringLiteral("BOEKJE %1").arg(boekje));
        platform::Forms::show(mama);
    });
    platform::Forms::show(achtergrond);
    return QApplication::exec();
}
