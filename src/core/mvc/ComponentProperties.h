#pragma once
// A component's signalizing properties, made so that their changes reach the component's
// ChangedSignal: the UI items and the battlefield's target views both build their state
// this way.

#include <memory>

#include "core/basic/SignalizingProperty.h"
#include "core/mvc/KComponent.h"
#include "core/structure/Key.h"

namespace kel::mvc {

// A new signalizing property of the component (its owner and change sender), registered
// through KComponent::AddProperty without a virtual call, so constructors may use it.
template <class T>
basic::SignalizingPropertyPtr<T> AddSignalizingProperty(KComponent& a_owner,
                                                        const structure::Key& a_key, T a_value) {
    auto property =
        std::make_shared<basic::SignalizingProperty<T>>(a_key, std::move(a_value), &a_owner);
    a_owner.KComponent::AddProperty(property);
    return property;
}

}  // namespace kel::mvc
