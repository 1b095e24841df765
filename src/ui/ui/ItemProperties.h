#pragma once
// The property idioms of the UI items: a signalizing property made for a component and
// registered in its property table, so that its changes are repeated on ChangedSignal
// (core/mvc/ComponentProperties.h), and the reads and writes of properties that exist only
// after an item's Init call.

#include <memory>

#include "core/basic/SignalizingProperty.h"
#include "core/mvc/ComponentProperties.h"

namespace kel::ui {

// Made in core, where the battlefield's views find it too.
using mvc::AddSignalizingProperty;

// The property's value; the fallback while the property does not exist.
template <class T>
[[nodiscard]] T ValueOr(const basic::SignalizingPropertyPtr<T>& a_property, T a_fallback) {
    return a_property != nullptr ? a_property->Value() : std::move(a_fallback);
}

// Sets the property's value (emitting on a change); nothing while it does not exist.
template <class T>
void SetIfPresent(const basic::SignalizingPropertyPtr<T>& a_property, const T& a_value) {
    if (a_property != nullptr) {
        a_property->SetValue(a_value);
    }
}

}  // namespace kel::ui
