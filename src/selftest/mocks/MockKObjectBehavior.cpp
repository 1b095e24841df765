/*
 * Builds the fixed objects that the two scene mocks carry. Both behaviours use the same
 * MockKObject class and differ just in the four values they pass through KObject::Make.
 */
#include "selftest/mocks/MockKObjectBehavior.h"

#include "core/structure/StaticKey.h"

#include <utility>

namespace kel::testing {

using structure::Key;

// The signalizing properties receive this as their owner, which makes the carried object the
// Sender of their changes. The name is a plain Property and gets no owner.
MockKObjectBehavior::MockKObject::MockKObject(int a_health, int a_armor, const Key& a_weapon,
                                              std::string a_name)
    : m_health(std::make_shared<basic::SignalizingProperty<int>>(Key("Health"), a_health, this)),
      m_armor(std::make_shared<basic::SignalizingProperty<int>>(Key("Armor"), a_armor, this)),
      m_weapon(std::make_shared<basic::SignalizingProperty<Key>>(Key("Weapon"), a_weapon, this)),
      m_name(std::make_shared<basic::Property<std::string>>(Key("Name"), std::move(a_name))) {
    // The members and the object's property list share the same property instances, so a change
    // made by key shows in the member too. The order of these calls sets the documented property
    // order.
    AddProperty(m_health);
    AddProperty(m_armor);
    AddProperty(m_weapon);
    AddProperty(m_name);
}

basic::MetaType MockKObjectBehavior::MockKObject::Type() const {
    return basic::MetaType(structure::StaticKey<"MockKObject">());
}

MockKObjectBehavior::MockKObjectBehavior()
    : m_object(basic::KObject::Make<MockKObject>(10, 1, Key("Stone"), "Dead Meat")) {}

MockKObjectBehavior_Player::MockKObjectBehavior_Player()
    : m_object(basic::KObject::Make<MockKObjectBehavior::MockKObject>(100, 10, Key("Gauss Rifle"),
                                                                      "Rex Harlow")) {}

}  // namespace kel::testing
