#include "platform/application.h"
#include "platform/random.h"
#include "shell/intro/introductie.h"
#include "shell/kalvoroshell.h"
#include "shell/scoreblad.h"

#include <QApplication>
#include <QPointer>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    platform::startApplication(app, "kalvoro");

    platform::ClockRandom random;
    Kalvoro kalvoro(random);
    QPointer<Scoreblad> scoreblad;
    ShellHooks hooks;
    // One score sheet or introduction at a time: asking again replaces what is open.
    hooks.openInfo = [](Mama& mama, int boekje) {
        sluitIntroductie();
        openIntroductie(mama, boekje);
    };
    hooks.openScore = [&scoreblad](Mama& mama) {
        if (scoreblad) platform::Forms::unload(scoreblad);
        scoreblad = new Scoreblad(mama, mama.parentWidget());
        platform::Forms::show(scoreblad);
    };
    hooks.closeOverlays = [&scoreblad] {
        sluitIntroductie();
        if (scoreblad) platform::Forms::unload(scoreblad);
    };
    KalvoroShell shell(kalvoro, std::move(hooks));
    shell.start();
    return QApplication::exec();
}
