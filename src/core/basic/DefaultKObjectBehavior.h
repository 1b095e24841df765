#pragma once
// DefaultKObjectBehavior: a KObjectBehavior that carries its own DefaultKObject, made
// with the behaviour and gone with it. Derived behaviours register their signals on it
// (m_kObject->AddSignal).

#include <memory>

#include "core/basic/IKELObject.h"
#include "core/basic/KObjectBehavior.h"
#include "core/basic/MetaType.h"
#include "core/basic/TypeName.h"
#include "core/structure/Key.h"
#include "core/structure/StaticKey.h"

namespace kel::basic {

class DefaultKObjectBehavior : public KObjectBehavior {
public:
    DefaultKObjectBehavior();

    // The type key "DefaultKObjectBehavior".
    static const structure::Key& k_type() {
        return structure::StaticKey<"DefaultKObjectBehavior">();
    }

    // The carried DefaultKObject; never none.
    [[nodiscard]] std::shared_ptr<IKELObject> KObject() const override { return m_kObject; }
    // The carried object, typed.
    [[nodiscard]] const std::shared_ptr<DefaultKObject>& DefaultObject() const noexcept {
        return m_kObject;
    }
    // A new description of type key "DefaultKObjectBehavior" (the behaviour's own type, not
    // the carried object's).
    [[nodiscard]] MetaType Type() const override;

protected:
    const std::shared_ptr<DefaultKObject> m_kObject;
};

}  // namespace kel::basic

KEL_TYPE_NAME(kel::basic::DefaultKObjectBehavior, "KEL.Lib.Basic.DefaultKObjectBehavior")
