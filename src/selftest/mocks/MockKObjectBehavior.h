#pragma once
// The scene mocks of the object-model system suites: two behaviours, each carrying (and
// owning) a "MockKObject" (type key "MockKObject") with the properties, in this order:
// "Health" (signalizing int), "Armor" (signalizing int), "Weapon" (signalizing Key) and
// "Name" (plain text). The carried object owns its signalizing properties, so it, not
// the behaviour, is the Sender of their changes.
//
//                                Health  Armor  Weapon         Name
//   MockKObjectBehavior            10      1    "Stone"        "Dead Meat"
//   MockKObjectBehavior_Player    100     10    "Gauss Rifle"  "Rex Harlow"

#include <memory>
#include <string>

#include "core/basic/IKELObject.h"
#include "core/basic/KObject.h"
#include "core/basic/KObjectBehavior.h"
#include "core/basic/MetaType.h"
#include "core/basic/Property.h"
#include "core/basic/SignalizingProperty.h"
#include "core/structure/Key.h"

namespace kel::testing {

class MockKObjectBehavior : public basic::KObjectBehavior {
public:
    // The carried object.
    class MockKObject : public basic::KObject {
    public:
        MockKObject(int a_health, int a_armor, const structure::Key& a_weapon, std::string a_name);
        [[nodiscard]] basic::MetaType Type() const override;

    private:
        std::shared_ptr<basic::SignalizingProperty<int>> m_health;
        std::shared_ptr<basic::SignalizingProperty<int>> m_armor;
        std::shared_ptr<basic::SignalizingProperty<structure::Key>> m_weapon;
        std::shared_ptr<basic::Property<std::string>> m_name;
    };

    MockKObjectBehavior();

    // The carried MockKObject.
    [[nodiscard]] std::shared_ptr<basic::IKELObject> KObject() const override { return m_object; }

private:
    const std::shared_ptr<MockKObject> m_object;
};

class MockKObjectBehavior_Player : public basic::KObjectBehavior {
public:
    MockKObjectBehavior_Player();

    // The carried MockKObject.
    [[nodiscard]] std::shared_ptr<basic::IKELObject> KObject() const override { return m_object; }

private:
    const std::shared_ptr<MockKObjectBehavior::MockKObject> m_object;
};

}  // namespace kel::testing

KEL_TYPE_NAME(kel::testing::MockKObjectBehavior::MockKObject,
              "KEL.Lib.Testing.MockKObjectBehavior.MockKObject")
