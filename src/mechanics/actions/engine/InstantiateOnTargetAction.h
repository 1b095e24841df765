#pragma once
// InstantiateOnTargetAction: puts a copy of an effect template on its target. The copies come
// from the program-wide pool through a pool of the template made on the first Init. Play,
// with a target place (a unit's slot, a node, a transform): takes a copy, gives it the
// target's world position and rotation, makes it a child of the target when ParentOnTarget is
// set, and hands it to instantiated, which by default completes at once and leaves the copy
// in place. Without a target place, or without a copy to take, nothing happens and the action
// does not complete.

#include <memory>

#include "battlefield/game/target/ITargetReceiver.h"
#include "battlefield/game/target/TransformTargetReceiver.h"
#include "core/basic/TypeName.h"
#include "core/structure/engine/SceneObjectPoolEntry.h"
#include "core/structure/engine/SingleSceneObjectPool.h"
#include "mechanics/actions/engine/TargetReceiverAction.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Template.h"

namespace kel::game::actionsystem::engine {

class InstantiateOnTargetAction : public TargetReceiverAction {
public:
    // Makes the pool of the template (first time, when there is a template).
    void Init() override;
    // Places a copy on the target (see the class comment).
    void Play() override;

    // The transform of the target taken last; none before or once destroyed.
    [[nodiscard]] platform::SceneObject* TargetTransform() const {
        return m_transformTargetReceiver.TargetTransform();
    }

    // Scene values.
    void SetTemplate(std::shared_ptr<const platform::Template> a_template) {
        m_template = std::move(a_template);
    }
    void SetParentOnTarget(bool a_parentOnTarget) noexcept { m_parentOnTarget = a_parentOnTarget; }

protected:
    [[nodiscard]] target::ITargetReceiver* m_targetReceiver() override {
        return &m_transformTargetReceiver;
    }
    // The copy was placed; completes at once by default.
    virtual void instantiated(structure::engine::SceneObjectPoolEntry& a_entry);

    target::TransformTargetReceiver m_transformTargetReceiver;
    bool m_parentOnTarget = false;
    std::shared_ptr<const platform::Template> m_template;
    std::unique_ptr<structure::engine::SingleSceneObjectPool> m_pool;
};

}  // namespace kel::game::actionsystem::engine

KEL_TYPE_NAME(kel::game::actionsystem::engine::InstantiateOnTargetAction,
              "KEL.Lib.Game.ActionSystem.Engine.InstantiateOnTargetAction")
