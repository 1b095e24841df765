/*
 * Fills a table that maps an id to the list of actions sharing it. Inserted actions pass through
 * one private step that files, initialises and appends them, while shared ones go straight into
 * their list because their own table has initialised them already. Both ways find or create the
 * list by the same lookup.
 */
#include "battlefield/game/actionsystem/ActionAccess.h"

#include <memory>

#include "battlefield/game/actionsystem/IActionTargetAccess.h"

namespace kel::game::actionsystem {

ActionAccess::ActionAccess(const std::vector<ActionRef>& a_actions) {
    InsertActions(a_actions);
}

ActionAccess::ActionAccess(const std::vector<ActionRef>& a_actions,
                           const IActionTargetAccess& a_target) {
    for (const ActionRef& action : a_actions) {
        insert(action, &a_target);
    }
}

void ActionAccess::InsertActions(const std::vector<ActionRef>& a_actions) {
    for (const ActionRef& action : a_actions) {
        insert(action, nullptr);
    }
}

void ActionAccess::InsertActionLists(const std::vector<std::vector<ActionRef>>& a_lists) {
    for (const std::vector<ActionRef>& list : a_lists) {
        InsertActions(list);
    }
}

void ActionAccess::ShareActions(const ActionTable& a_table) {
    for (const auto& list : a_table.Values()) {
        for (const ActionRef& action : *list) {
            if (const IAction* shared = action.Get()) {
                listOf(shared->Id()).push_back(action);
            }
        }
    }
}

ActionList& ActionAccess::listOf(const structure::Key& a_id) {
    if (ActionList* list = m_actions.Find(a_id)) {
        return *list;
    }
    auto made = std::make_shared<ActionList>();
    // Taken before the move empties the pointer; the list lives on the heap, so the reference
    // holds while the table keeps it.
    ActionList& list = *made;
    m_actions.Add(a_id, std::move(made));
    return list;
}

void ActionAccess::insert(const ActionRef& a_action, const IActionTargetAccess* a_target) {
    IAction* action = a_action.Get();
    if (action == nullptr) {
        return;
    }
    // The id is read before Init, so an id changed there does not move the action to another list.
    ActionList& list = listOf(action->Id());
    if (a_target != nullptr) {
        if (auto* taker = dynamic_cast<IActionTargetAccessTaker*>(action)) {
            taker->SetTargetAccess(*a_target);
        }
    }
    action->Init();
    list.push_back(a_action);
}

}  // namespace kel::game::actionsystem
