#pragma once

#include <QList>
#include <cstdint>

namespace platform {

// The random source handed to every generator. next() gives a uniform float in [0, 1).
class Random {
  public:
    virtual ~Random() = default;
    // Generators reseed before groups of draws. A reseed must never restart the sequence,
    // so a redraw loop that reseeds on every pass still sees new numbers.
    virtual void reseed() = 0;
    virtual float next() = 0;
};

// The program's generator: seeded once from the clock; reseed() mixes the clock into the
// current state instead of replacing it.
class ClockRandom : public Random {
  public:
    ClockRandom();
    void reseed() override;
    float next() override;

  private:
    std::uint64_t state_[4];
};

// Reproducible numbers from a seed, for sweeps and the dump tool; reseed() is ignored.
class SeededRandom : public Random {
  public:
    explicit SeededRandom(std::uint64_t seed);
    void reseed() override {}
    float next() override;

  private:
    std::uint64_t state_[4];
};

// Returns the given values in order and ignores reseeds. Past the end it goes on with seeded
// numbers and remembers that the script ran out, so a test can tell a generator drew more
// than expected without the test hanging in a redraw loop.
class ScriptedRandom : public Random {
  public:
    ScriptedRandom() = default;
    ScriptedRandom(std::initializer_list<float> values) : values_(values) {}
    explicit ScriptedRandom(QList<float> values) : values_(std::move(values)) {}
    void reseed() override { ++reseeds_; }
    float next() override;

    void append(float value) { values_.append(value); }
    qsizetype used() const { return next_; }
    qsizetype remaining() const { return values_.size() - next_; }
    bool ranOut() const { return ranOut_; }
    int reseeds() const { return reseeds_; }

  private:
    QList<float> values_;
    qsizetype next_ = 0;
    bool ranOut_ = false;
    int reseeds_ = 0;
    SeededRandom fallback_{0x5eed};
};

} // namespace platform
