#include "generatortest.h"

#include <QApplication>

namespace generatortest {

std::vector<Factory>& registry() {
    static std::vector<Factory> tests;
    return tests;
}

int sweepSeeds(int fallback) {
    bool ok = false;
    const int n = qEnvironmentVariableIntValue("REKEN_SWEEP_SEEDS", &ok);
    return ok && n > 0 ? n : fallback;
}

} // namespace generatortest

// Runs every registered test class in turn; "-class NAME" as the first arguments runs one.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QStringList args = app.arguments();
    QString alleen;
    if (args.size() > 2 && args[1] == QLatin1String("-class")) {
        alleen = args[2];
        args.remove(1, 2);
    }
    int mislukt = 0;
    bool gevonden = alleen.isEmpty();
    for (const generatortest::Factory maak : generatortest::registry()) {
        const std::unique_ptr<QObject> test(maak());
        if (!alleen.isEmpty() && QLatin1String(test->metaObject()->className()) != alleen) continue;
        gevonden = true;
        mislukt += QTest::qExec(test.get(), args);
    }
    if (!gevonden) qWarning("no test class %s", qPrintable(alleen));
    return mislukt == 0 && gevonden ? 0 : 1;
}
