// Times every built generator: 10,000 calls each, all variants in turn, one picture reused as
// the program reuses it.
//   benchmark [CALLS [NAME...]]
#include "exercises/registry.h"
#include "platform/application.h"
#include "platform/picture.h"
#include "platform/random.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTextStream>

#include <ctime>

// The machine is shared: CPU time of this thread says more than the wall clock.
static qint64 cpuNs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return qint64(t.tv_sec) * 1000000000 + t.tv_nsec;
}

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    platform::startApplication(app, "benchmark");
    const int calls = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 10000;
    QTextStream out(stdout);
    qint64 total = 0;
    qint64 totalCpu = 0;
    const QStringList gekozen = QApplication::arguments().mid(2);
    for (const QString& naam : builtGenerators()) {
        if (!gekozen.isEmpty() && !gekozen.contains(naam)) continue;
        const Generator g = generatorByName(naam);
        platform::SeededRandom random(1);
        platform::Picture plaatje;
        Oefening o(random, plaatje);
        QElapsedTimer timer;
        timer.start();
        const qint64 cpuStart = cpuNs();
        for (int i = 0; i < calls; ++i) {
            prepareExercise(o);
            o.niveau += 1;
            g(o);
        }
        const qint64 ns = timer.nsecsElapsed();
        const qint64 cpu = cpuNs() - cpuStart;
        total += ns;
        totalCpu += cpu;
        out << qSetFieldWidth(36) << Qt::left << naam << qSetFieldWidth(0) << ns / 1000000 << " ms  (cpu "
            << cpu / 1000000 << " ms)\n";
    }
    out << "total " << total / 1000000 << " ms  (cpu " << totalCpu / 1000000 << " ms)\n";
    return 0;
}
