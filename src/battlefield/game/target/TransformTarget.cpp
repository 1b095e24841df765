/*
 * Turns a scene object into a target by storing it and reporting its own type key.
 */
#include "battlefield/game/target/TransformTarget.h"

namespace kel::game::target {

TransformTarget::TransformTarget(platform::SceneObject* a_transform)
    : m_targetTransform(a_transform) {}

basic::MetaType TransformTarget::Type() const {
    return basic::MetaType(k_TransformTarget());
}

}  // namespace kel::game::target
