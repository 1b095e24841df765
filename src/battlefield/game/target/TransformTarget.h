#pragma once
// TransformTarget: a point in the scene as a target (the weapon actions aim at a barrel end
// with it). Its id is Key::Null(); the transform is watched and reads none once destroyed.
// Make it with KObject::Make<TransformTarget>(transform).

#include "battlefield/game/target/ITransformHolder.h"
#include "core/basic/KObject.h"
#include "core/basic/MetaType.h"
#include "core/basic/TypeName.h"
#include "core/structure/Key.h"
#include "core/structure/StaticKey.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SceneObject.h"

namespace kel::game::target {

class TransformTarget : public basic::KObject, public virtual ITransformHolder {
public:
    explicit TransformTarget(platform::SceneObject* a_transform);

    // The class-wide type key "TransformTarget".
    static const structure::Key& k_TransformTarget() {
        return structure::StaticKey<"TransformTarget">();
    }
    [[nodiscard]] basic::MetaType Type() const override;

    [[nodiscard]] structure::Key Id() const override { return m_id; }
    [[nodiscard]] platform::SceneObject* TargetTransform() const override {
        return m_targetTransform.Get();
    }

private:
    structure::Key m_id = structure::Key::Null();
    platform::Ref<platform::SceneObject> m_targetTransform;
};

}  // namespace kel::game::target

KEL_TYPE_NAME(kel::game::target::TransformTarget, "KEL.Lib.Game.Target.TransformTarget")
