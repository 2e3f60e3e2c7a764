#include "exercises/tasks/meterstand.h"

#include "exercises/common/tekst.h"

QString meterstand(int kubiekeMeters, int duizendsten) {
    return tekst::puntVoorLaatsteDrie(kubiekeMeters) + QLatin1Char(',') +
           QStringLiteral("%1").arg(duizendsten, 3, 10, QLatin1Char('0'));
}

QString kubiekeMeter() {
    return QLatin1Char('m') + tekst::teken(179);
}
