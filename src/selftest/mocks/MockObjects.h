#pragma once
// The model mocks of the object-model suites:
// - LocalMockKObject: type key "a_mock_kobject", the signalizing int properties
//   "a_health" and "a_armor" (owner the mock), or no property at all;
// - MockKObject: type key "MockKObject", one signalizing int property under a given key
//   (owner the mock), or no property at all.

#include <memory>

#include "core/basic/KObject.h"
#include "core/basic/MetaType.h"
#include "core/basic/SignalizingProperty.h"
#include "core/structure/Key.h"
#include "core/structure/StaticKey.h"

namespace kel::testing {

class LocalMockKObject : public basic::KObject {
public:
    // "a_health" and "a_armor".
    static const structure::Key& k_Health() { return structure::StaticKey<"a_health">(); }
    static const structure::Key& k_Armor() { return structure::StaticKey<"a_armor">(); }

    // No property.
    LocalMockKObject() = default;
    // Creates health, then armor, and adds them in that order.
    LocalMockKObject(int a_health, int a_armor);

    [[nodiscard]] basic::MetaType Type() const override;

private:
    std::shared_ptr<basic::SignalizingProperty<int>> m_health;
    std::shared_ptr<basic::SignalizingProperty<int>> m_armor;
};

class MockKObject : public basic::KObject {
public:
    // No property.
    MockKObject() = default;
    // One signalizing int property under the key.
    MockKObject(const structure::Key& a_key, int a_value);

    [[nodiscard]] basic::MetaType Type() const override;

private:
    std::shared_ptr<basic::SignalizingProperty<int>> m_value;
};

}  // namespace kel::testing

KEL_TYPE_NAME(kel::testing::LocalMockKObject, "KEL.Lib.Testing.LocalMockKObject")
KEL_TYPE_NAME(kel::testing::MockKObject, "KEL.Lib.Testing.MockKObject")
