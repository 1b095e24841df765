/*
 * Resolves a target to a scene object once, when it is set, and stores the two apart: the target
 * in a holding or a watching field, the object in a reference of its own. SetTarget finds the
 * object before it writes to a field, so a refusal can simply return.
 */
#include "battlefield/game/target/TransformTargetReceiver.h"

#include <typeinfo>

#include "battlefield/game/map/Node.h"
#include "battlefield/game/map/NodeSlot.h"
#include "battlefield/game/target/ITransformHolder.h"
#include "battlefield/game/unit/Actor.h"
#include "core/basic/Format.h"
#include "core/basic/KObject.h"
#include "core/basic/KObjectBehavior.h"
#include "core/basic/TypeName.h"
#include "core/debug/Logger.h"

namespace kel::game::target {

ITarget* TransformTargetReceiver::Target() const {
    return m_heldTarget != nullptr ? m_heldTarget.get() : m_watchedTarget.Get();
}

bool TransformTargetReceiver::SetTarget(ITarget* a_target) {
    if (a_target == nullptr) {
        return false;
    }
    platform::SceneObject* transform = nullptr;
    if (auto* actor = dynamic_cast<unit::Actor*>(a_target)) {
        map::NodeSlot* slot = actor->CurrentSlot();
        // The slot is read once: a unit that moves later leaves the old slot's object here until
        // SetTarget runs again. A unit in no slot is still accepted, with no transform.
        transform = slot != nullptr ? &slot->Object() : nullptr;
    } else if (auto* node = dynamic_cast<map::Node*>(a_target)) {
        transform = &node->Object();
    } else if (auto* holder = dynamic_cast<ITransformHolder*>(a_target)) {
        transform = holder->TargetTransform();
    } else {
        debug::Logger::Error(
            k_tag(), Format("TransformTargetReceiver does not support target {0} or type {1}",
                            a_target->ToString(), TypeFullName(typeid(*a_target))));
        return false;
    }
    // Both are emptied because at most one is filled below; a held target left over would hide a
    // newly watched one in Target().
    m_heldTarget.reset();
    m_watchedTarget.Reset();
    if (auto* object = dynamic_cast<basic::KObject*>(a_target)) {
        m_heldTarget = std::dynamic_pointer_cast<ITarget>(object->Self());
    } else if (auto* behavior = dynamic_cast<basic::KObjectBehavior*>(a_target)) {
        m_watchedTarget = basic::Watched<ITarget>(a_target, behavior->Liveness());
    }
    m_targetTransform = transform;
    return true;
}

}  // namespace kel::game::target
