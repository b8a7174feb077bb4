#pragma once
#include <chrono>
#include <cstdint>

namespace kestrune::plat {

// Real time, game time (scaled), frame delta and step delta. Inside step callbacks deltaTime()
// reads the step length, as per-step code expects.
class Time {
public:
    float timeScale = 1.0f;
    float fixedDeltaTime = 0.02f;
    // Longest frame the game clock may advance in one go; also caps the physics steps per frame.
    float maximumDeltaTime = 1.0f / 3.0f;

    double time() const { return time_; }
    double realTime() const { return realTime_; }
    float deltaTime() const { return inStep_ ? fixedDeltaTime : deltaTime_; }
    float unscaledDeltaTime() const { return unscaledDeltaTime_; }
    uint64_t frameCount() const { return frameCount_; }
    uint64_t stepCount() const { return stepCount_; }
    bool inStep() const { return inStep_; }

private:
    friend class Engine;
    double time_ = 0.0;
    double realTime_ = 0.0;
    float deltaTime_ = 0.0f;
    float unscaledDeltaTime_ = 0.0f;
    uint64_t frameCount_ = 0;
    uint64_t stepCount_ = 0;
    bool inStep_ = false;
};

// Source of frame lengths in real seconds.
class Clock {
public:
    virtual ~Clock() = default;
    virtual double NextFrameDelta() = 0;
};

// Headless runs: every frame lasts exactly `frame` seconds and nothing sleeps.
class VirtualClock : public Clock {
public:
    explicit VirtualClock(double frame = 1.0 / 60.0) : frame_(frame) {}
    double NextFrameDelta() override { return frame_; }
    void SetFrameLength(double frame) { frame_ = frame; }

private:
    double frame_;
};

class WallClock : public Clock {
public:
    double NextFrameDelta() override {
        auto now = std::chrono::steady_clock::now();
        if (!started_) {
            started_ = true;
            last_ = now;
            return 0.0;
        }
        double d = std::chrono::duration<double>(now - last_).count();
        last_ = now;
        return d;
    }

private:
    bool started_ = false;
    std::chrono::steady_clock::time_point last_;
};

}  // namespace kestrune::plat
