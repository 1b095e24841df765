#pragma once
// KComponent: the model half of a model-view pair. A KObject with an identity key (the
// read-only property "Id"), two switches ("Enabled" and "ObjectEnabled", both true at
// first) that its engine-side view mirrors, a "ChangedSignal" that repeats every change
// of the signalizing properties added to it, and an "ObjectDestroyed" signal that tells
// its views to let go.
//
// Equality is by Id (Equals): lists of components, such as the members of a stat
// component, treat two components with equal ids as one. Everything keyed by object
// (connection records, hashed tables) uses object identity, and GetHashCode is an
// identity hash, so distinct components with equal ids stay apart there.
//
// Make components with KObject::Make<T>(id).

#include <cstddef>
#include <memory>

#include "core/basic/BasicSignalParameter.h"
#include "core/basic/IKELType.h"
#include "core/basic/IProperty.h"
#include "core/basic/KObject.h"
#include "core/basic/MetaType.h"
#include "core/basic/ReadonlyProperty.h"
#include "core/basic/Signal.h"
#include "core/basic/SignalizingProperty.h"
#include "core/mvc/Keys.h"
#include "core/structure/Key.h"
#include "core/structure/StaticKey.h"

namespace kel::mvc {

class KComponent : public basic::KObject {
public:
    // A component with the given identity key; both switches are true.
    explicit KComponent(structure::Key a_id);

    // The class-wide type key "KComponent".
    static const structure::Key& k_KComponent() { return structure::StaticKey<"KComponent">(); }
    // The component key table (Mvc.Keys.Component).
    static const Keys::ComponentKeys& k_Keys() { return Keys::Component(); }

    // Type key "KComponent" with the Id as object name (the log tag); made once and kept.
    [[nodiscard]] basic::MetaType Type() const override;
    // Registers the property (false, with KObject's warning, when its Id is taken); a
    // signalizing property's changes are then repeated on "ChangedSignal".
    bool AddProperty(basic::IPropertyPtr a_property) override;

    // The identity key.
    [[nodiscard]] virtual structure::Key Id() const;

    // The "Enabled" switch (false only while construction runs).
    [[nodiscard]] bool Enabled() const;
    // Sets "Enabled"; a change emits under "Enabled" and on "ChangedSignal".
    void SetEnabled(bool a_enabled);
    // The "ObjectEnabled" switch (false only while construction runs).
    [[nodiscard]] bool ObjectEnabled() const;
    // Sets "ObjectEnabled"; a change emits under "ObjectEnabled" and on "ChangedSignal".
    void SetObjectEnabled(bool a_objectEnabled);
    // Sets Enabled, then ObjectEnabled; each emits only when it changes.
    void InitComponent(bool a_enabled, bool a_objectEnabled);

    // Emits "ObjectDestroyed", so that bound views let go; the component is unchanged.
    void Destroy();

    // True when the other is a component (of any kind) with an equal Id.
    [[nodiscard]] bool Equals(const basic::IKELType* a_other) const;
    // An identity hash: distinct components differ even with equal ids.
    [[nodiscard]] std::size_t GetHashCode() const noexcept;

protected:
    // Emits a plain argument (Sender: the component) on "ChangedSignal", for changes
    // that are not property changes.
    void emitChangedSignal();
    // Emits the given argument on "ChangedSignal", for changes the component repeats.
    void emitChangedSignal(const basic::BasicSignalParameterPtr& a_parameter);

private:
    // Repeats a property's change argument on "ChangedSignal".
    void repeatChangedSlot(const basic::BasicSignalParameterPtr& a_parameter);

    std::shared_ptr<basic::ReadonlyProperty<structure::Key>> m_id;
    basic::Signal m_onChangedSignal;
    basic::Signal m_onDestroySignal;
    std::shared_ptr<basic::SignalizingProperty<bool>> m_enabled;
    std::shared_ptr<basic::SignalizingProperty<bool>> m_objectEnabled;
};

using KComponentPtr = std::shared_ptr<KComponent>;

}  // namespace kel::mvc

KEL_TYPE_NAME(kel::mvc::KComponent, "KEL.Lib.Mvc.KComponent")
