/*
 * Plays the timeline of a unit's move between two slots. Play checks the slots and the unit,
 * prepares the tracks through the unit's controller, moves the unit and then starts the timeline.
 * The move comes before the animation, so the unit already belongs to the target slot while it is
 * still seen travelling. The paths that cannot animate call complete() themselves, so nobody is
 * left waiting for the action's end.
 */
#include "battlefield/game/map/NodeSlotTransitionAction.h"

#include <memory>

#include "battlefield/game/actionsystem/IActionTargetAccess.h"
#include "battlefield/game/map/NodeSlot.h"
#include "battlefield/game/unit/Actor.h"
#include "battlefield/game/unit/Faction.h"
#include "battlefield/game/unit/UnitLoader.h"
#include "battlefield/game/unit/engine/ActorController.h"
#include "battlefield/game/unit/engine/ActorKBehavior.h"
#include "core/basic/Format.h"
#include "core/debug/Logger.h"
#include "platform/engine/SceneObject.h"

namespace kel::game::map {

namespace {

// The controller of the unit's view, found through the loader of the unit's faction; none
// when any of them is missing.
unit::engine::ActorController* ControllerOf(const unit::ActorPtr& a_actor) {
    const unit::FactionPtr faction = a_actor->Faction();
    // A loader of another kind than UnitLoader casts to null and counts as missing, which leads to
    // a move without bindings.
    const auto* loader = faction != nullptr
                             ? dynamic_cast<const unit::UnitLoader*>(faction->UnitLoader().get())
                             : nullptr;
    unit::engine::ActorKBehavior* view =
        loader != nullptr ? loader->RetrieveActorBehavior(a_actor) : nullptr;
    return view != nullptr ? view->Controller() : nullptr;
}

}  // namespace

void NodeSlotTransitionAction::SetNodes(NodeSlot* a_source, NodeSlot* a_target) {
    m_source = a_source;
    m_target = a_target;
}

void NodeSlotTransitionAction::Play() {
    const std::string& name = Object().Name();
    NodeSlot* source = m_source.Get();
    NodeSlot* target = m_target.Get();
    // Kept as a pointer of its own: the slot returns a reference to its member, which changes as
    // soon as the slot is freed.
    const unit::ActorPtr actor = source != nullptr ? source->Actor() : nullptr;
    if (target == nullptr || actor == nullptr) {
        debug::Logger::Error(name, Format("NodeSlotTransitionAction {0} has no unit to move from "
                                          "{1} to {2}",
                                          name, SourceNodeSlotId(), TargetNodeSlotId()));
        complete();
        return;
    }
    if (const unit::engine::ActorController* controller = ControllerOf(actor)) {
        const actionsystem::ActionTracks& tracks = controller->Tracks();
        platform::TimelinePlayer* director = Director();
        for (const actionsystem::ActionTrack& track : tracks) {
            const platform::TimelineTrack* own = AvailableTracks().Find(track.Track);
            // A controller track is passed over unless it overrides the root, names a track of
            // this timeline that is an animation, and a director exists. The offset is the source
            // slot's position, so the motion starts there although the unit is assigned to the
            // target before playing.
            if (track.RootOverride && own != nullptr && own->animation && director != nullptr) {
                (void)director->SetTrackPositionOffset(own->name, source->Object().Position());
            }
        }
        // Takes the whole track list, not just the tracks given an offset above, and has to come
        // before the timeline starts.
        setBindings(tracks);
    } else {
        debug::Logger::Warning(name, Format("NodeSlotTransitionAction {0} finds no controller of "
                                            "{1}; it plays without bindings",
                                            name, actor->Id()));
    }
    // Tried after the tracks are prepared and before playing, so a refused move shows no animation
    // of a unit that stays.
    if (!actor->Move(target)) {
        complete();  // the unit stays (Move logged why): nothing to animate
        return;
    }
    // On this path Play does not call complete() itself; completion is left to the base class,
    // which follows the timeline to its stop.
    TimelineAction::Play();
}

}  // namespace kel::game::map
