#pragma once
// PropertyChangedSignalParam<T>: the argument of a property's change signal: the
// property and its value when the argument was made; Sender is the property's owner.

#include <memory>

#include "core/basic/BasicSignalParameter.h"
#include "core/basic/Property.h"
#include "core/structure/StaticKey.h"

namespace kel::basic {

template <class T>
class PropertyChangedSignalParam : public BasicSignalParameter {
public:
    // Reads the property's value (through Value()) at this moment.
    PropertyChangedSignalParam(std::shared_ptr<basic::Property<T>> a_property,
                               ISignalPublisher* a_sender)
        : BasicSignalParameter(a_sender),
          m_value(a_property != nullptr ? a_property->Value() : T()),
          m_property(std::move(a_property)) {}

    // The property that changed.
    [[nodiscard]] const std::shared_ptr<basic::Property<T>>& Property() const noexcept {
        return m_property;
    }
    // The property's value when the argument was made.
    [[nodiscard]] const T& Value() const noexcept { return m_value; }

    // Type key "PropertyChangedSignalParam", object name the property's Id; made on the
    // first call and kept.
    [[nodiscard]] MetaType Type() const override {
        if (!m_type) {
            m_type.emplace(structure::StaticKey<"PropertyChangedSignalParam">(),
                           m_property != nullptr ? m_property->Id() : structure::Key());
        }
        return *m_type;
    }

private:
    T m_value;
    std::shared_ptr<basic::Property<T>> m_property;
};

}  // namespace kel::basic
