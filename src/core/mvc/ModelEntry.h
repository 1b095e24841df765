#pragma once
// ModelEntry<I, T>: one entry of a model: its id (ModelId) and its value, with a
// "ChangedSignal" of its own. WritableModelEntry adds Assign. Make entries with
// KObject::Make.

#include <memory>

#include "core/basic/KObject.h"
#include "core/basic/Keys.h"
#include "core/basic/MetaType.h"
#include "core/basic/Signal.h"
#include "core/mvc/ModelValue.h"
#include "core/structure/Key.h"
#include "core/structure/StaticKey.h"

namespace kel::mvc {

template <class I, class T>
class ModelEntry : public basic::KObject {
public:
    ModelEntry(I a_id, T a_value)
        : m_modelId(std::move(a_id)), m_value(std::move(a_value)), m_onChanged(this) {
        addSignal(basic::Keys::Signal().ChangedSignal, m_onChanged);
    }

    // A new description with the type key "ModelEntry" and no object name.
    [[nodiscard]] basic::MetaType Type() const override {
        return basic::MetaType(structure::StaticKey<"ModelEntry">());
    }

    // The entry's id in its model.
    [[nodiscard]] const I& ModelId() const noexcept { return m_modelId; }
    // The entry's value.
    [[nodiscard]] const T& Value() const noexcept { return m_value; }

protected:
    void setValue(T a_value) { m_value = std::move(a_value); }
    // Emits a plain argument (Sender: the entry) on the entry's "ChangedSignal".
    void emitChanged() { m_onChanged.Emit(); }

private:
    I m_modelId;
    T m_value;
    basic::Signal m_onChanged;
};

template <class I, class T>
class WritableModelEntry : public ModelEntry<I, T> {
public:
    WritableModelEntry(I a_id, T a_value) : ModelEntry<I, T>(std::move(a_id), std::move(a_value)) {}

    // Takes the value and emits the entry's "ChangedSignal"; false, emitting nothing,
    // when the value is the very one held (the same object for references).
    bool Assign(T a_value) {
        if (detail::IsSame(this->Value(), a_value)) {
            return false;
        }
        this->setValue(std::move(a_value));
        this->emitChanged();
        return true;
    }
};

template <class I, class T>
using ModelEntryPtr = std::shared_ptr<ModelEntry<I, T>>;

}  // namespace kel::mvc
