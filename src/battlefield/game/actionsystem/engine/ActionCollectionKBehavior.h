#pragma once
// ActionCollectionKBehavior: a collection of engine-side actions set in the editor, with a
// play mode per action (a missing or short mode list gives Wait). Init, once, makes the
// model-side collection (createCollection), follows its "Completed" to complete itself each
// time, initialises and pushes every listed action that still exists in list order, and
// initialises the collection. Push, Play and Actions go to the collection; Stop and Skip
// both stop it. Before Init there is no collection: Play logs an error and does nothing.
//
// ActionSequenceKBehavior and ActionParallelKBehavior make an ActionSequence and an
// ActionParallel with the behaviour's id.

#include <memory>
#include <utility>
#include <vector>

#include "battlefield/game/actionsystem/ActionCollection.h"
#include "battlefield/game/actionsystem/ActionPlayMode.h"
#include "battlefield/game/actionsystem/IAction.h"
#include "battlefield/game/actionsystem/IActionCollection.h"
#include "battlefield/game/actionsystem/engine/ActionKBehavior.h"
#include "core/basic/BasicSignalParameter.h"
#include "core/basic/TypeName.h"
#include "platform/engine/Ref.h"

namespace kel::game::actionsystem::engine {

class ActionCollectionKBehavior : public ActionKBehavior,
                                  public virtual IActionCollection,
                                  public virtual IActionStoppable,
                                  public virtual IActionSkippable {
public:
    void Init() override;
    void Play() override;
    [[nodiscard]] std::vector<ActionRef> Actions() const override;
    void Push(ActionRef a_action, ActionPlayMode a_mode) override;
    void Stop() override;
    void Skip() override;

    // Scene values: the actions and their modes.
    void SetActions(std::vector<platform::Ref<ActionKBehavior>> a_actions) {
        m_actions = std::move(a_actions);
    }
    void SetModes(std::vector<ActionPlayMode> a_modes) { m_mode = std::move(a_modes); }
    [[nodiscard]] const std::vector<platform::Ref<ActionKBehavior>>& ActionBehaviors() const {
        return m_actions;
    }
    // The model-side collection; none before Init.
    [[nodiscard]] const std::shared_ptr<ActionCollection>& Collection() const noexcept {
        return m_collection;
    }

protected:
    ActionCollectionKBehavior() = default;

    // Makes the model-side collection.
    [[nodiscard]] virtual std::shared_ptr<ActionCollection> createCollection() = 0;

private:
    void onCollectionCompleted(const basic::BasicSignalParameterPtr& a_parameter);
    // Logs that the collection is used before Init; true when it is.
    bool notInitialised(const char* a_operation) const;

    std::shared_ptr<ActionCollection> m_collection;
    std::vector<platform::Ref<ActionKBehavior>> m_actions;
    std::vector<ActionPlayMode> m_mode;
};

class ActionSequenceKBehavior : public ActionCollectionKBehavior {
protected:
    std::shared_ptr<ActionCollection> createCollection() override;
};

class ActionParallelKBehavior : public ActionCollectionKBehavior {
protected:
    std::shared_ptr<ActionCollection> createCollection() override;
};

}  // namespace kel::game::actionsystem::engine

KEL_TYPE_NAME(kel::game::actionsystem::engine::ActionCollectionKBehavior,
              "KEL.Lib.Game.ActionSystem.Engine.ActionCollectionKBehavior")
KEL_TYPE_NAME(kel::game::actionsystem::engine::ActionSequenceKBehavior,
              "KEL.Lib.Game.ActionSystem.Engine.ActionSequenceKBehavior")
KEL_TYPE_NAME(kel::game::actionsystem::engine::ActionParallelKBehavior,
              "KEL.Lib.Game.ActionSystem.Engine.ActionParallelKBehavior")
