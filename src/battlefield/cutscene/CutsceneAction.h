#pragma once
// CutsceneAction: one step of a cutscene. It plays the action it decorates (an animation, a
// timeline, a camera move, a dialogue panel; scene data) and names the template of the step
// that follows (scene data, none for the last step).
//
// - Own(parent) gives the step the place its following step is made under.
// - Init, the first time only (later calls change nothing, so a step initialised twice makes
//   no second following step): deactivates the decorated action's object, initialises the
//   action and makes the following step from its template under the parent (Next).
// - Play activates the decorated action's object and plays the action; when that completes,
//   the step emits its own "Completed" and then destroys its scene object.
// A step destroyed before it completed (a branch not taken, a cutscene cut short) destroys
// the step it made, and so on down the chain: no step is left behind.

#include <memory>

#include "battlefield/game/BehaviorLink.h"
#include "battlefield/game/actionsystem/engine/ActionKBehavior.h"
#include "core/basic/BasicSignalParameter.h"
#include "core/basic/TypeName.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Template.h"

namespace kel::cutscene {

class CutsceneAction : public game::actionsystem::engine::ActionKBehavior {
public:
    // Where the following steps are made.
    void Own(platform::SceneObject* a_parent) { m_parent = a_parent; }
    void Init() override;
    void Play() override;

    // The following step; none before Init, for the last step, or once it is gone.
    [[nodiscard]] CutsceneAction* Next() const;
    [[nodiscard]] bool HasNext() const { return Next() != nullptr; }
    [[nodiscard]] bool Initialised() const noexcept { return m_initialised; }

    // Scene values.
    void SetDecoratedAction(game::actionsystem::engine::ActionKBehavior* a_action) {
        m_decoratedAction = a_action;
    }
    void SetNextTemplate(std::shared_ptr<const platform::Template> a_template) {
        m_nextTemplate = std::move(a_template);
    }

protected:
    // Runs when the decorated action completes: disconnects, completes, destroys the step.
    virtual void onDecoratedActionCompleted();
    // Marks the step as done (it then leaves its following steps alone) and emits "Completed".
    void finish();
    void OnDestroy() override;
    // Instantiates the template under the parent; its step, or none.
    [[nodiscard]] CutsceneAction* makeStep(const std::shared_ptr<const platform::Template>& a_template);
    // Stops following the decorated action's "Completed".
    void disconnectDecorated();

    platform::Ref<game::actionsystem::engine::ActionKBehavior> m_decoratedAction;
    platform::Ref<platform::SceneObject> m_parent;
    game::BehaviorLink<CutsceneAction> m_next;
    bool m_initialised = false;

private:
    void onDecoratedCompletedSlot(const basic::BasicSignalParameterPtr& a_parameter);

    std::shared_ptr<const platform::Template> m_nextTemplate;
    bool m_finished = false;
};

}  // namespace kel::cutscene

KEL_TYPE_NAME(kel::cutscene::CutsceneAction, "KEL.Lib.Cutscene.CutsceneAction")
