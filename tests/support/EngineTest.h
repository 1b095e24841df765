#pragma once
// EngineTest: a fixture with a fresh headless engine per test (each test case runs in
// its own process with a fresh temporary data folder). It puts a standing clock in
// place (2026-01-01 00:00 local time), registers fixture scenes, templates and
// assets, steps frames, and reads the lines that reached the engine's log.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Clock.h"
#include "platform/engine/Engine.h"

namespace testsupport {

class EngineTest : public ::testing::Test {
protected:
    EngineTest();
    ~EngineTest() override;

    [[nodiscard]] platform::Engine& Engine() { return *m_engine; }
    [[nodiscard]] platform::ManualClock& Clock() { return m_clock; }

    // Runs frames of the default frame time (1/60 s unless the frame rate was set).
    void StepFrames(int a_count = 1);
    // Steps until the condition holds (tested before each frame) or the cap is reached; true
    // when it held. FramesStepped() tells how many frames it took.
    [[nodiscard]] bool StepUntil(const std::function<bool()>& a_condition, int a_frameCap = 600);
    [[nodiscard]] int FramesStepped() const noexcept { return m_framesStepped; }

    // Registers a scene builder.
    void AddScene(const std::string& a_name, platform::SceneBuilder a_builder);
    // Registers a template and puts it in the asset catalogue under its name.
    std::shared_ptr<platform::Template> AddTemplate(const std::string& a_name,
                                                    platform::TemplateBuilder a_builder);
    // Puts an asset in the catalogue.
    void AddAsset(const std::string& a_address, std::shared_ptr<platform::Asset> a_asset);

    // The texts that reached the engine's log since the fixture began, in order.
    [[nodiscard]] std::vector<std::string> LogLines() const;

private:
    platform::ManualClock m_clock;
    platform::IClock* m_previousClock = nullptr;
    std::unique_ptr<platform::Engine> m_engine;
    std::size_t m_logStart = 0;
    int m_framesStepped = 0;
};

}  // namespace testsupport
