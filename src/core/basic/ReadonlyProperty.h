#pragma once
// ReadonlyProperty<T>: a property that outsiders cannot change: SetValue does nothing
// and TrySetValue refuses. RawTrySetValue still stores a value of exactly type T.

#include <memory>

#include "core/basic/Property.h"
#include "core/structure/StaticKey.h"

namespace kel::basic {

template <class T>
class ReadonlyProperty : public Property<T> {
public:
    ReadonlyProperty(structure::Key a_id, T a_value)
        : Property<T>(std::move(a_id), std::move(a_value)) {}

    // A new description with the type key "ReadonlyProperty".
    [[nodiscard]] MetaType Type() const override {
        return MetaType(structure::StaticKey<"ReadonlyProperty">());
    }
    // Always false; stores nothing.
    bool TrySetValue(const Box&) override { return false; }
    // Does nothing.
    void SetValue(const T&) override {}

    // A new ReadonlyProperty<T> of the same id and value; none when T refers to an object.
    [[nodiscard]] std::shared_ptr<IProperty> CopySerialized() const override {
        if constexpr (Property<T>::copiesIndependently()) {
            return std::make_shared<ReadonlyProperty<T>>(this->Id(), this->Value());
        } else {
            return nullptr;
        }
    }
};

}  // namespace kel::basic
