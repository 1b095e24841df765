#include "selftest/mocks/MockObjects.h"

namespace kel::testing {

using structure::Key;

const Key& LocalMockKObject::k_Health() {
    static const Key* s_key = new Key("a_health");
    return *s_key;
}

const Key& LocalMockKObject::k_Armor() {
    static const Key* s_key = new Key("a_armor");
    return *s_key;
}

LocalMockKObject::LocalMockKObject(int a_health, int a_armor)
    : m_health(std::make_shared<basic::SignalizingProperty<int>>(k_Health(), a_health, this)),
      m_armor(std::make_shared<basic::SignalizingProperty<int>>(k_Armor(), a_armor, this)) {
    AddProperty(m_health);
    AddProperty(m_armor);
}

basic::MetaType LocalMockKObject::Type() const {
    static const Key* s_key = new Key("a_mock_kobject");
    return basic::MetaType(*s_key);
}

MockKObject::MockKObject(const Key& a_key, int a_value)
    : m_value(std::make_shared<basic::SignalizingProperty<int>>(a_key, a_value, this)) {
    AddProperty(m_value);
}

basic::MetaType MockKObject::Type() const {
    static const Key* s_key = new Key("MockKObject");
    return basic::MetaType(*s_key);
}

}  // namespace kel::testing
