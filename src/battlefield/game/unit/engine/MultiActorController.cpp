/*
 * Steers a squad's members and sets up its shared weapon view. Init gathers the destination
 * followers and later moves steer only those, so one added afterwards waits for the next Init.
 * SetMergedWeapon has to be called before initWeaponActions can bind the view, and StartAction
 * looks for its action in the same view.
 */
#include "battlefield/game/unit/engine/MultiActorController.h"

#include <algorithm>

#include "battlefield/game/actionsystem/Keys.h"
#include "battlefield/game/map/Node.h"
#include "battlefield/game/map/NodeSlot.h"
#include "battlefield/game/map/NodeSubSlot.h"
#include "core/basic/Format.h"
#include "core/debug/Logger.h"
#include "platform/engine/SceneObject.h"

namespace kel::game::unit::engine {

using crafting::engine::WeaponKBehavior;

void MultiActorController::Init(const ActorPtr& a_actor, ActorKBehavior* a_behavior) {
    ActorController::Init(a_actor, a_behavior);
    // Init can run again on the same controller, as when a pooled unit is bound again; without the
    // clear each follower would be listed twice.
    m_destinationSetter.clear();
    for (platform::DestinationFollower* member :
         Object().GetBehaviorsInChildren<platform::DestinationFollower>(true)) {
        m_destinationSetter.emplace_back(member);
    }
}

std::vector<platform::DestinationFollower*> MultiActorController::Members() const {
    return LiveBehaviors(m_destinationSetter);
}

actionsystem::ActionRef MultiActorController::StartAction() const {
    return firstAction(m_mergedWeapon.Get(), actionsystem::Keys::Actions().StartWeaponAttack);
}

void MultiActorController::onMove() {
    const ActorPtr& actor = Actor();
    map::NodeSlot* slot = actor != nullptr ? actor->CurrentSlot() : nullptr;
    const map::Node* node = actor != nullptr ? actor->CurrentNode() : nullptr;
    if (slot == nullptr) {
        return;
    }
    const std::vector<platform::DestinationFollower*> members = Members();
    // The first member's parent is used for all of them below, so the members have to share one
    // parent.
    platform::SceneObject* root = members.empty() ? nullptr : members.front()->Object().Parent();
    // Children would be carried along when the squad's object moves, so they are detached first
    // and attached again afterwards.
    for (platform::DestinationFollower* member : members) {
        (void)member->Object().SetParent(nullptr);
    }
    if (node != nullptr) {
        Object().SetPosition(node->Object().Position());
    }
    for (platform::DestinationFollower* member : members) {
        (void)member->Object().SetParent(root);
    }
    const std::vector<map::NodeSubSlot*> subSlots = slot->SubSlots();
    // With five members and three sub-slots, members 0 to 2 get targets while members 3 and 4 each
    // log the error.
    for (std::size_t i = 0; i < members.size(); ++i) {
        if (i < subSlots.size()) {
            members[i]->SetTarget(&subSlots[i]->Object());
            continue;
        }
        debug::Logger::Error(Object().Name(),
                             Format("ActorController {0} can not occupy node slot {1}; it has not "
                                    "enough sub slots",
                                    Object().Name(), slot->Id()));
    }
}

void MultiActorController::initWeaponActions() {
    crafting::engine::MergedWeaponKBehavior* merged = m_mergedWeapon.Get();
    const ActorPtr& actor = Actor();
    // A merged view that is already bound keeps its weapon and members, so repeated calls change
    // nothing.
    if (merged == nullptr || merged->KComponent() != nullptr || actor == nullptr ||
        actor->Weapons().empty()) {
        return;
    }
    merged->SetComponent(actor->Weapons().front());
    std::vector<WeaponKBehavior*> members;
    for (WeaponKBehavior* weapon : Weapons()) {
        // The merged view was just given a weapon itself, so it is excluded by identity; a view
        // with nothing bound fails the cast.
        if (weapon != merged &&
            std::dynamic_pointer_cast<crafting::Weapon>(weapon->KComponent()) != nullptr) {
            members.push_back(weapon);
        }
    }
    merged->Init(members);
}

}  // namespace kel::game::unit::engine
