/*
 * Builds the model mocks: the constructors with arguments create signalizing int properties owned
 * by the mock and add them to it.
 */
#include "selftest/mocks/MockObjects.h"

#include "core/structure/StaticKey.h"

namespace kel::testing {

using structure::Key;

LocalMockKObject::LocalMockKObject(int a_health, int a_armor)
    : m_health(std::make_shared<basic::SignalizingProperty<int>>(k_Health(), a_health, this)),
      m_armor(std::make_shared<basic::SignalizingProperty<int>>(k_Armor(), a_armor, this)) {
    // Member and property list share one instance. LocalMockKObject(5, 2) thus lists "a_health" 5,
    // then "a_armor" 2; the default constructor leaves both members null.
    AddProperty(m_health);
    AddProperty(m_armor);
}

basic::MetaType LocalMockKObject::Type() const {
    return basic::MetaType(structure::StaticKey<"a_mock_kobject">());
}

MockKObject::MockKObject(const Key& a_key, int a_value)
    : m_value(std::make_shared<basic::SignalizingProperty<int>>(a_key, a_value, this)) {
    AddProperty(m_value);
}

basic::MetaType MockKObject::Type() const {
    return basic::MetaType(structure::StaticKey<"MockKObject">());
}

}  // namespace kel::testing
