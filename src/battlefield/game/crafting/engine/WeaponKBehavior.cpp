/*
 * Fills a weapon's track and action tables from scene references and passes the weapon to its
 * actions on mounting. The setters only store references, so new tracks or actions reach the
 * tables at the next binding. Mounting works on the action table as it stands, so binding and any
 * extension should come before it.
 */
#include "battlefield/game/crafting/engine/WeaponKBehavior.h"

#include "battlefield/game/BehaviorLink.h"
#include "battlefield/game/crafting/engine/IWeaponReceiver.h"

namespace kel::game::crafting::engine {

using actionsystem::ActionRef;
using actionsystem::engine::ActionKBehavior;
using actionsystem::engine::TimelineActionTargetHolder;

void WeaponKBehavior::SetTracks(const std::vector<TimelineActionTargetHolder*>& a_tracks) {
    m_tracksSerialized.assign(a_tracks.begin(), a_tracks.end());
}

void WeaponKBehavior::SetActions(const std::vector<ActionKBehavior*>& a_actions) {
    m_actionsSerialized.assign(a_actions.begin(), a_actions.end());
}

bool WeaponKBehavior::initComponent(const mvc::KComponentPtr& a_component) {
    if (!CraftingKBehavior::initComponent(a_component)) {
        return false;
    }
    std::vector<const TimelineActionTargetHolder*> holders;
    // Track holders that are unset or already destroyed are skipped, so the track table is built
    // from live ones only.
    for (const auto& track : m_tracksSerialized) {
        if (const TimelineActionTargetHolder* holder = track.Get()) {
            holders.push_back(holder);
        }
    }
    // The track table must be ready before the action table, because the actions are given this
    // weapon as their source of tracks while that table is built.
    m_actionTargetAccess = actionsystem::engine::ActionTargetAccess(holders);
    const auto live = LiveBehaviors(m_actionsSerialized);
    const std::vector<ActionRef> actions(live.begin(), live.end());
    m_actionAccess = actionsystem::ActionAccess(actions, *this);
    return true;
}

void WeaponKBehavior::ExtendActions(const std::vector<ActionRef>& a_actions) {
    m_actionAccess.InsertActions(a_actions);
}

void WeaponKBehavior::MountTo(engine::SlotHolder* a_holder) {
    CraftingKBehavior::MountTo(a_holder);
    for (const auto& actions : m_actionAccess.Actions().Values()) {
        for (const ActionRef& action : *actions) {
            // Actions that don't implement the receiver interface are passed over. The holder
            // isn't tested here, so the receivers get this weapon whatever holder was given.
            if (auto* receiver = action.As<IWeaponReceiver>()) {
                receiver->SetWeapon(this);
            }
        }
    }
}

}  // namespace kel::game::crafting::engine
