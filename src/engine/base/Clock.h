#pragma once

#include <atomic>

namespace kestrel {

class Clock {
public:
    virtual ~Clock() = default;

    // Seconds since some moment in the past; never jumps. Frames and time-outs run on it.
    virtual double steady() const = 0;
    // Like steady(), but it also counts the time that the machine slept: for what a server counts down.
    virtual double sinceBoot() const = 0;
    // Unix time in seconds; jumps when the user sets the clock.
    virtual double wall() const = 0;
};

class SystemClock final : public Clock {
public:
    double steady() const override;
    double sinceBoot() const override;
    double wall() const override;
};

// Moves only when told to. Safe to read from other threads.
class VirtualClock final : public Clock {
public:
    // A Monday, at noon UTC.
    static constexpr double defaultStart = 1'799'064'000;

    explicit VirtualClock(double wallStart = defaultStart) : wallStart_(wallStart) {}

    double steady() const override { return elapsed_; }
    double sinceBoot() const override { return elapsed_; }
    double wall() const override { return wallStart_ + elapsed_; }

    void advance(double seconds) { elapsed_ += seconds; }
    void jumpWall(double seconds) { wallStart_ += seconds; }

private:
    std::atomic<double> wallStart_;
    std::atomic<double> elapsed_ = 0;
};

} // namespace kestrel
