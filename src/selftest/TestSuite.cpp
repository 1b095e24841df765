/*
 * Rebuilds the list of tests from nothing on Awake, keeping the engine's search order.
 */
#include "selftest/TestSuite.h"

#include "platform/engine/SceneObject.h"

namespace kel::testing {

void TestSuite::Awake() {
    m_tests.clear();
    for (Test* test : Object().GetBehaviorsInChildren<Test>()) {
        m_tests.emplace_back(test);
    }
}

}  // namespace kel::testing
