#pragma once
// ActionKBehavior: the base of engine-side actions, behaviours configured in scenes and
// templates that model-side collections, parametrizers and sequence systems hold like any
// other action (watched: see ActionRef). Its id is the behaviour's id (its key holder's
// key). Its "Completed" signal (Basic.Keys.Signal.Completed) is registered on the carried
// object and names the behaviour as its sender; a derived action completes by complete().
//
// With InitSelfOnStart set it initialises itself on its first frame (Start). Derived
// actions whose Init connects signals do that work once, however often Init is called.

#include <memory>

#include "battlefield/game/actionsystem/IAction.h"
#include "core/basic/IdKObjectBehavior.h"
#include "core/basic/Signal.h"
#include "core/basic/TypeName.h"
#include "core/structure/Key.h"

namespace kel::game::actionsystem::engine {

class ActionKBehavior : public basic::IdKObjectBehavior, public virtual IAction {
public:
    [[nodiscard]] structure::Key Id() const override { return basic::IdKObjectBehavior::Id(); }
    // Does nothing by default.
    void Init() override {}

    // Scene value: initialise on the first frame.
    [[nodiscard]] bool InitSelfOnStart() const noexcept { return m_initSelfOnStart; }
    void SetInitSelfOnStart(bool a_initSelfOnStart) noexcept {
        m_initSelfOnStart = a_initSelfOnStart;
    }

protected:
    ActionKBehavior();

    // Initialises the action when InitSelfOnStart is set.
    void Start() override;
    // Emits "Completed" (the behaviour as sender).
    void complete();

    bool m_initSelfOnStart = false;

private:
    // Shared with the carried object's signal table, which outlives the behaviour's members.
    std::shared_ptr<basic::Signal> m_completed;
};

}  // namespace kel::game::actionsystem::engine

KEL_TYPE_NAME(kel::game::actionsystem::engine::ActionKBehavior,
              "KEL.Lib.Game.ActionSystem.Engine.ActionKBehavior")
