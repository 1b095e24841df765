/*
 * Sets up and takes down the engine each test runs in, and offers helpers to step it, fill it and
 * read its log. The helpers that register something check the outcome themselves, so a refused
 * name fails the test without the caller looking.
 */
#include "support/EngineTest.h"

#include <utility>

#include "support/TestEnvironment.h"

namespace testsupport {

// Members are initialised in the order of their declaration, so the standing clock is in place
// before the engine is built.
EngineTest::EngineTest()
    : m_clock(platform::ToTicks({2026, 1, 1, 0, 0, 0, 0})),
      m_previousClock(platform::SetClock(&m_clock)),
      m_engine(std::make_unique<platform::Engine>()),
      m_logStart(EngineLog().size()) {}

// The engine goes first, while its clock is still installed; the previous clock returns before
// m_clock is destroyed.
EngineTest::~EngineTest() {
    m_engine.reset();
    platform::SetClock(m_previousClock);
}

void EngineTest::StepFrames(int a_count) {
    for (int i = 0; i < a_count; ++i) {
        m_engine->Step();
    }
}

// With a cap of 2 the condition is tested up to three times, the last time after the second frame.
bool EngineTest::StepUntil(const std::function<bool()>& a_condition, int a_frameCap) {
    m_framesStepped = 0;
    while (!a_condition()) {
        if (m_framesStepped >= a_frameCap) {
            return false;
        }
        m_engine->Step();
        ++m_framesStepped;
    }
    return true;
}

void EngineTest::AddScene(const std::string& a_name, platform::SceneBuilder a_builder) {
    EXPECT_TRUE(m_engine->Scenes().Register(a_name, std::move(a_builder))) << a_name;
}

std::shared_ptr<platform::Template> EngineTest::AddTemplate(const std::string& a_name,
                                                            platform::TemplateBuilder a_builder) {
    auto made = m_engine->Templates().Register(a_name, std::move(a_builder));
    EXPECT_TRUE(made != nullptr) << a_name;
    if (made) {
        EXPECT_TRUE(m_engine->Assets().Add(a_name, made)) << a_name;
    }
    return made;
}

void EngineTest::AddAsset(const std::string& a_address, std::shared_ptr<platform::Asset> a_asset) {
    EXPECT_TRUE(m_engine->Assets().Add(a_address, std::move(a_asset))) << a_address;
}

std::vector<std::string> EngineTest::LogLines() const {
    std::vector<std::string> lines;
    const auto& log = EngineLog();
    for (std::size_t i = m_logStart; i < log.size(); ++i) {
        lines.push_back(log[i].text);
    }
    return lines;
}

}  // namespace testsupport
