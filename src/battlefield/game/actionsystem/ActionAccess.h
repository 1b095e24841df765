#pragma once
// ActionAccess: the plain action table of weapons, actor views and abilities. Actions are
// inserted in order, each under its id (an id's list keeps insertion order) and each
// initialised as it is inserted. Given a target access, the actions among them that take one
// (IActionTargetAccessTaker: the engine side's TargetAccessAction) get it before they are
// initialised.

#include <vector>

#include "battlefield/game/actionsystem/IAction.h"
#include "battlefield/game/actionsystem/IActionAccess.h"
#include "battlefield/game/actionsystem/IActionTargetAccess.h"
#include "core/basic/TypeName.h"

namespace kel::game::actionsystem {

class ActionAccess : public IActionAccess {
public:
    ActionAccess() = default;
    explicit ActionAccess(const std::vector<ActionRef>& a_actions);
    // Gives each timeline action among them the tracks of the target access first.
    ActionAccess(const std::vector<ActionRef>& a_actions, const IActionTargetAccess& a_target);

    // Inserts each action in order: its id's list is made when missing, the action is
    // initialised and appended. Actions that are none are left out.
    void InsertActions(const std::vector<ActionRef>& a_actions);
    // InsertActions for each list in order.
    void InsertActionLists(const std::vector<std::vector<ActionRef>>& a_lists);
    // Appends the actions of another table, id by id in its order, without initialising them:
    // they are that table's, which initialised them (abilities reach their equipment's actions
    // this way). Actions that are none are left out.
    void ShareActions(const ActionTable& a_table);

    [[nodiscard]] const ActionTable& Actions() const override { return m_actions; }

private:
    void insert(const ActionRef& a_action, const IActionTargetAccess* a_target);
    // The list of the id, made when missing.
    ActionList& listOf(const structure::Key& a_id);

    ActionTable m_actions;
};

}  // namespace kel::game::actionsystem

KEL_TYPE_NAME(kel::game::actionsystem::ActionAccess, "KEL.Lib.Game.ActionSystem.ActionAccess")
