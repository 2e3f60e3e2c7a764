#pragma once

// Support for the tests of the test files: the programs read and write them in the working
// directory, so each test gets a fresh one.

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/resource.h>

// A fresh temporary directory is the working directory for as long as this lives; then the
// old one is again, and the directory goes with everything in it.
class Werkmap {
  public:
    Werkmap() : oud_(QDir::currentPath()) { geldig_ = map_.isValid() && QDir::setCurrent(map_.path()); }
    ~Werkmap() { QDir::setCurrent(oud_); }
    Werkmap(const Werkmap&) = delete;
    Werkmap& operator=(const Werkmap&) = delete;

    bool geldig() const { return geldig_; }
    QString pad() const { return map_.path(); }

  private:
    QTemporaryDir map_;
    QString oud_;
    bool geldig_ = false;
};

inline QByteArray leesBytes(const QString& naam) {
    QFile f(naam);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline void schrijfBytes(const QString& naam, const QByteArray& inhoud) {
    QFile f(naam);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(inhoud), inhoud.size());
}

// A full disk, as far as this process can tell: no file grows past the given size while this
// lives, and writing past it fails instead of stopping the process.
class Bestandsgrens {
  public:
    explicit Bestandsgrens(rlim_t bytes) : vorigSignaal_(std::signal(SIGXFSZ, SIG_IGN)) {
        if (getrlimit(RLIMIT_FSIZE, &vorig_) != 0) return;
        rlimit klein = vorig_;
        klein.rlim_cur = bytes;
        gezet_ = setrlimit(RLIMIT_FSIZE, &klein) == 0;
    }
    ~Bestandsgrens() {
        if (gezet_) setrlimit(RLIMIT_FSIZE, &vorig_);
        std::signal(SIGXFSZ, vorigSignaal_);
    }
    Bestandsgrens(const Bestandsgrens&) = delete;
    Bestandsgrens& operator=(const Bestandsgrens&) = delete;

    bool gezet() const { return gezet_; }

  private:
    void (*vorigSignaal_)(int);
    rlimit vorig_{};
    bool gezet_ = false;
};
