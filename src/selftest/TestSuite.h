#pragma once
// TestSuite: collects, when it is created, every suite component (Test) on its own
// scene object and on its active descendants, depth first, components of one object in
// their order there. Components on inactive objects at that moment are never run.

#include <vector>

#include "platform/engine/Behavior.h"
#include "platform/engine/Ref.h"
#include "selftest/Test.h"

namespace kel::testing {

class TestSuite : public platform::Behavior {
public:
    // The components collected at creation (destroyed ones read none).
    [[nodiscard]] const std::vector<platform::Ref<Test>>& Tests() const noexcept { return m_tests; }

protected:
    void Awake() override;

private:
    std::vector<platform::Ref<Test>> m_tests;
};

}  // namespace kel::testing
