/*
 * Keeps two lists for the sequence and parallel kinds: the pushed entries, which outlast a play,
 * and the play list, which a play uses up. playBase copies the first into the second and stamps
 * each copy with a ticket, by which inPlayList and removeFromPlayList find it again. A stop in the
 * derived kinds leads to preemtAction, which picks the interruption by mode.
 */
#include "battlefield/game/actionsystem/ActionCollection.h"

#include <algorithm>
#include <string>
#include <utility>

#include "core/basic/Format.h"
#include "core/basic/IResetable.h"
#include "core/debug/Logger.h"

namespace kel::game::actionsystem {

ActionCollection::ActionCollection(structure::Key a_id) : Action(std::move(a_id)) {}

std::vector<ActionRef> ActionCollection::Actions() const {
    std::vector<ActionRef> actions;
    actions.reserve(m_actions.size());
    for (const ActionEntry& entry : m_actions) {
        actions.push_back(entry.Action);
    }
    return actions;
}

void ActionCollection::Push(ActionRef a_action, ActionPlayMode a_mode) {
    // The same action may be pushed twice; ticket 0 marks an entry outside the play list, since
    // the tickets of a play start at 1.
    m_actions.push_back({std::move(a_action), a_mode, 0});
}

void ActionCollection::Clear() {
    m_actions.clear();
    m_playList.clear();
}

void ActionCollection::Skip() {
    Stop();
}

void ActionCollection::playBase() {
    if (!m_playList.empty()) {
        debug::Logger::Error(
            Id(), Format("{0} action collection still has actions in play list; ", Id()) + "\r\n" +
                      std::string(57, ' ') + "stop before playing again!");
    }
    for (ActionEntry entry : m_actions) {
        // The count runs on across plays: two entries get 1 and 2, then 3 and 4 on the next play,
        // so a walk left over from the first play cannot match the second's entries.
        entry.Ticket = ++m_lastTicket;
        m_playList.push_back(std::move(entry));
    }
}

bool ActionCollection::inPlayList(std::uint64_t a_ticket) const {
    return std::any_of(
        m_playList.begin(), m_playList.end(),
        [a_ticket](const ActionEntry& a_entry) { return a_entry.Ticket == a_ticket; });
}

void ActionCollection::removeFromPlayList(std::uint64_t a_ticket) {
    std::erase_if(m_playList,
                  [a_ticket](const ActionEntry& a_entry) { return a_entry.Ticket == a_ticket; });
}

void ActionCollection::preemtAction(ActionEntry a_entry) {
    IAction* action = a_entry.Action.Get();
    if (action == nullptr) {
        return;
    }
    const ActionPlayMode mode = a_entry.PlayMode;
    auto* stoppable = dynamic_cast<IActionStoppable*>(action);
    // An action that cannot be stopped falls through to the error at the end and is not reset
    // either.
    if ((mode == ActionPlayMode::Optional || mode == ActionPlayMode::OptionalRevert) &&
        stoppable != nullptr) {
        stoppable->Stop();
        if (mode == ActionPlayMode::OptionalRevert) {
            if (auto* resetable = dynamic_cast<basic::IResetable*>(action)) {
                resetable->ResetIt();
            } else {
                debug::Logger::Error(
                    Id(), Format("Action {0} with mode {1} cant be reseted", action->Id(), mode));
            }
        }
        return;
    }
    if (mode == ActionPlayMode::OptionalSkip) {
        if (auto* skippable = dynamic_cast<IActionSkippable*>(action)) {
            skippable->Skip();
            return;
        }
    }
    // Reached by Wait and NonWaiting, and by an optional mode whose action lacks the interface it
    // needs.
    debug::Logger::Error(Id(),
                         Format("Action {0} with mode {1} cant be preemted", action->Id(), mode));
}

bool ActionCollection::passOverDestroyed(const ActionEntry& a_entry) {
    if (a_entry.Action.Get() != nullptr) {
        return false;
    }
    debug::Logger::Warning(
        Id(), Format("{0} action collection passes over an action that was destroyed", Id()));
    return true;
}

}  // namespace kel::game::actionsystem
