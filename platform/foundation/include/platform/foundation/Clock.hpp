#pragma once

namespace platform {

// A source of wall-clock time, in seconds since the Unix epoch.
class Clock {
public:
    virtual ~Clock() = default;
    virtual double now() const = 0;
};

// The system's wall clock.
class RealClock final : public Clock {
public:
    double now() const override;
};

// A clock that only moves when told to; tests use it to run timers without waiting.
class VirtualClock final : public Clock {
public:
    explicit VirtualClock(double start = 1700000000.0) : now_(start) {}
    double now() const override { return now_; }
    // Moves the clock to `time`; the clock never runs backwards, so an earlier time is ignored.
    void set(double time) {
        if (time > now_)
            now_ = time;
    }

private:
    double now_;
};

// Seconds on the monotonic clock, for I/O deadlines that must not follow a virtual clock.
double monotonicNow();

} // namespace platform
