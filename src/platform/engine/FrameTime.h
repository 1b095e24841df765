#pragma once
// FrameTime: the engine's clock of frames. The host owns time: each Engine::Step(dt)
// advances it by dt seconds (unscaled) and by dt times the time scale (scaled).
// Inside a fixed step, DeltaTime reads the fixed step length.

#include <cstdint>

namespace platform {

class FrameTime {
public:
    // The scaled duration of the current frame (the fixed step length inside a fixed step).
    [[nodiscard]] float DeltaTime() const noexcept {
        return m_inFixedStep ? m_fixedDeltaTime : static_cast<float>(m_deltaTime);
    }
    // The unscaled duration of the current frame.
    [[nodiscard]] float UnscaledDeltaTime() const noexcept {
        return static_cast<float>(m_unscaledDeltaTime);
    }
    // Scaled and unscaled seconds since the engine started, at the current frame.
    [[nodiscard]] double Time() const noexcept { return m_time; }
    [[nodiscard]] double UnscaledTime() const noexcept { return m_unscaledTime; }
    // Scaled seconds at the current fixed step.
    [[nodiscard]] double FixedTime() const noexcept { return m_fixedTime; }
    // Frames begun since the engine started (the first Step is frame 1).
    [[nodiscard]] std::int64_t FrameCount() const noexcept { return m_frameCount; }
    // Fixed steps run since the engine started.
    [[nodiscard]] std::int64_t FixedStepCount() const noexcept { return m_fixedStepCount; }
    [[nodiscard]] bool InFixedStep() const noexcept { return m_inFixedStep; }

    // The fixed step length in seconds (0.02 by default); values of 0 or less are refused
    // with an engine error.
    [[nodiscard]] float FixedDeltaTime() const noexcept { return m_fixedDeltaTime; }
    void SetFixedDeltaTime(float a_seconds);
    // The factor from unscaled to scaled time (1 by default; 0 stops scaled time); negative
    // values are refused with an engine error.
    [[nodiscard]] float TimeScale() const noexcept { return m_timeScale; }
    void SetTimeScale(float a_scale);
    // The frame-rate setting; 0 or less means the default. Engine::Step() without a duration
    // steps 1 / rate seconds, 1/60 s by default.
    [[nodiscard]] int TargetFrameRate() const noexcept { return m_targetFrameRate; }
    void SetTargetFrameRate(int a_rate) noexcept { m_targetFrameRate = a_rate; }
    [[nodiscard]] double DefaultFrameTime() const noexcept;

private:
    friend class Engine;

    double m_deltaTime = 0.0;
    double m_unscaledDeltaTime = 0.0;
    double m_time = 0.0;
    double m_unscaledTime = 0.0;
    double m_fixedTime = 0.0;
    double m_fixedAccumulator = 0.0;
    std::int64_t m_frameCount = 0;
    std::int64_t m_fixedStepCount = 0;
    bool m_inFixedStep = false;
    float m_fixedDeltaTime = 0.02F;
    float m_timeScale = 1.0F;
    int m_targetFrameRate = -1;
};

}  // namespace platform
