#include "platform/random.h"

#include <chrono>

namespace platform {

namespace {

std::uint64_t splitmix64(std::uint64_t& x) {
    x += 0x9E3779B97F4A7C15ull;
    std::uint64_t z = x;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

std::uint64_t rotl(std::uint64_t x, int k) {
    return (x << k) | (x >> (64 - k));
}

// xoshiro256**: small, fast and good enough for exercise draws.
std::uint64_t step(std::uint64_t (&s)[4]) {
    const std::uint64_t result = rotl(s[1] * 5, 7) * 9;
    const std::uint64_t t = s[1] << 17;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = rotl(s[3], 45);
    return result;
}

void seed(std::uint64_t (&s)[4], std::uint64_t value) {
    for (auto& word : s)
        word = splitmix64(value);
}

// The one state xoshiro cannot leave.
void avoidZero(std::uint64_t (&s)[4]) {
    if ((s[0] | s[1] | s[2] | s[3]) == 0) s[0] = 0x9E3779B97F4A7C15ull;
}

// The top 24 bits fill a float's mantissa exactly, so the result is never rounded up to 1.
float toUnit(std::uint64_t bits) {
    return float(bits >> 40) * (1.0f / 16777216.0f);
}

std::uint64_t clockNanoseconds() {
    return std::uint64_t(std::chrono::high_resolution_clock::now().time_since_epoch().count());
}

} // namespace

ClockRandom::ClockRandom() {
    // The address tells apart two generators made within one clock tick.
    std::uint64_t entropy =
        clockNanoseconds() ^ (std::uint64_t(reinterpret_cast<std::uintptr_t>(this)) << 16);
    seed(state_, entropy);
    avoidZero(state_);
}

void ClockRandom::reseed() {
    // Mixed in, never replacing the state: a reseed within the same clock tick as the one
    // before it still moves on to new numbers.
    std::uint64_t x = clockNanoseconds();
    for (auto& word : state_)
        word ^= splitmix64(x);
    avoidZero(state_);
    step(state_);
}

float ClockRandom::next() {
    return toUnit(step(state_));
}

SeededRandom::SeededRandom(std::uint64_t seedValue) {
    seed(state_, seedValue);
    avoidZero(state_);
}

float SeededRandom::next() {
    return toUnit(step(state_));
}

float ScriptedRandom::next() {
    if (next_ < values_.size()) return values_[next_++];
    // Past the script, go on with reproducible numbers so a redraw loop cannot spin forever.
    ranOut_ = true;
    return fallback_.next();
}

} // namespace platform
