/*
 * Keeps the object tree and derives world placement from it. Each object is owned by exactly one
 * list, its parent's children or its scene's roots, and re-parenting or reordering moves that
 * ownership through TakeOut. World values are not stored: they are computed by climbing the
 * parents, so a moved parent needs no update below it. Changes that can affect activity end in the
 * engine's SyncSubtree.
 */
#include "platform/engine/SceneObject.h"

#include <algorithm>
#include <utility>

#include "platform/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Scene.h"

namespace platform {

SceneObject::SceneObject(PassKey, Engine& a_engine, std::string a_name)
    : m_engine(&a_engine), m_name(std::move(a_name)) {}

SceneObject::~SceneObject() {
    // A behaviour being destroyed is no longer whole: lookups on it (from its own destructors
    // or another's) go back to dynamic_cast, which knows what is left of it.
    for (const auto& behaviour : m_behaviours) {
        // This body runs before the members are destroyed, so all the numbers are cleared before
        // the first behaviour goes.
        behaviour->m_classNumber = 0;
    }
}

std::string SceneObject::ToString() const {
    return m_name + " (SceneObject)";
}

Scene& SceneObject::GetScene() const noexcept {
    const SceneObject* root = this;
    while (root->m_parent != nullptr) {
        root = root->m_parent;
    }
    return *root->m_scene;
}

void SceneObject::SetActive(bool a_active) {
    if (m_activeSelf == a_active) {
        return;
    }
    m_activeSelf = a_active;
    if (!IsDestroyed()) {
        m_engine->SyncSubtree(*this);
    }
}

SceneObject* SceneObject::Child(std::size_t a_index) const noexcept {
    return a_index < m_children.size() ? m_children[a_index].get() : nullptr;
}

std::vector<SceneObject*> SceneObject::Children() const {
    std::vector<SceneObject*> children;
    children.reserve(m_children.size());
    for (const auto& child : m_children) {
        // The pointers are a snapshot without ownership: callers may re-parent while walking it,
        // but a destroyed child leaves its pointer dangling.
        children.push_back(child.get());
    }
    return children;
}

bool SceneObject::IsAncestorOf(const SceneObject& a_other) const noexcept {
    for (const SceneObject* object = &a_other; object != nullptr; object = object->m_parent) {
        // The walk starts at the other object itself, which is how SetParent also refuses an
        // object as its own parent.
        if (object == this) {
            return true;
        }
    }
    return false;
}

bool SceneObject::SetParent(SceneObject* a_parent, bool a_keepWorldPlacement) {
    if (IsDestroyed() || m_destroying || (a_parent != nullptr && a_parent->m_destroying)) {
        LogError("Cannot set the parent of '" + m_name + "': an object is being destroyed");
        return false;
    }
    if (a_parent != nullptr && (a_parent->IsDestroyed() || IsAncestorOf(*a_parent))) {
        LogError("Cannot set the parent of '" + m_name + "' to '" + a_parent->m_name +
                 "': the parent is destroyed or inside its own subtree");
        return false;
    }
    if (a_parent == m_parent) {
        return true;
    }
    // World values and the scene are read through the old parent, so this must come before the
    // object is detached.
    const Vector3 position = Position();
    const Quaternion rotation = Rotation();
    const Vector3 scale = LossyScale();
    Scene& scene = GetScene();
    std::unique_ptr<SceneObject> self =
        m_parent != nullptr ? TakeOut(m_parent->m_children, *this) : TakeOut(scene.m_roots, *this);
    if (a_parent != nullptr) {
        m_parent = a_parent;
        m_scene = nullptr;
        a_parent->m_children.push_back(std::move(self));
    } else {
        m_parent = nullptr;
        m_scene = &scene;
        scene.m_roots.push_back(std::move(self));
    }
    if (a_keepWorldPlacement) {
        // The setters now work against the new parent. Under an unrotated parent at x = 10 with
        // scale 2, world x = 14 becomes local 2 and world scale 6 becomes local 3.
        SetPosition(position);
        SetRotation(rotation);
        m_localScale =
            InverseScale(scale, m_parent != nullptr ? m_parent->LossyScale() : Vector3::One());
    }
    // Comes last, so that behaviours reacting to a changed active state see the new parent and
    // placement.
    m_engine->SyncSubtree(*this);
    return true;
}

std::size_t SceneObject::SiblingIndex() const {
    auto indexIn = [this](const auto& a_siblings) -> std::size_t {
        for (std::size_t i = 0; i < a_siblings.size(); ++i) {
            if (a_siblings[i].get() == this) {
                return i;
            }
        }
        return 0;
    };
    return m_parent != nullptr ? indexIn(m_parent->m_children) : indexIn(GetScene().m_roots);
}

void SceneObject::SetSiblingIndex(std::size_t a_index) {
    auto moveIn = [this, a_index](auto& a_siblings) {
        std::unique_ptr<SceneObject> self = TakeOut(a_siblings, *this);
        if (!self) {
            return;
        }
        // The index counts the list without this object. Moving A to 2 in A, B, C leaves B, C,
        // then inserts at min(2, 2), giving B, C, A.
        const std::size_t index = std::min(a_index, a_siblings.size());
        a_siblings.insert(a_siblings.begin() + static_cast<std::ptrdiff_t>(index), std::move(self));
    };
    if (m_parent != nullptr) {
        moveIn(m_parent->m_children);
    } else {
        moveIn(GetScene().m_roots);
    }
}

Vector3 SceneObject::TransformPoint(Vector3 a_point) const {
    // Scale, then rotation, then offset: unrotated, with scale 2 and position 5, point 3 becomes
    // 11 in the parent's space.
    const Vector3 inParent = m_localPosition + m_localRotation * Scale(m_localScale, a_point);
    return m_parent != nullptr ? m_parent->TransformPoint(inParent) : inParent;
}

Vector3 SceneObject::InverseTransformPoint(Vector3 a_point) const {
    const Vector3 inParent =
        m_parent != nullptr ? m_parent->InverseTransformPoint(a_point) : a_point;
    // Undoes the same steps in reverse after the parents have undone theirs: (11 - 5) / 2 gives 3
    // again.
    return InverseScale(Inverse(m_localRotation) * (inParent - m_localPosition), m_localScale);
}

Vector3 SceneObject::Position() const {
    return m_parent != nullptr ? m_parent->TransformPoint(m_localPosition) : m_localPosition;
}

void SceneObject::SetPosition(Vector3 a_position) {
    m_localPosition =
        m_parent != nullptr ? m_parent->InverseTransformPoint(a_position) : a_position;
}

Quaternion SceneObject::Rotation() const {
    return m_parent != nullptr ? m_parent->Rotation() * m_localRotation : m_localRotation;
}

void SceneObject::SetRotation(Quaternion a_rotation) {
    // Rotations don't commute: the parent's inverse must stand on the left to cancel the parent
    // factor in Rotation.
    m_localRotation = m_parent != nullptr ? Inverse(m_parent->Rotation()) * a_rotation : a_rotation;
}

Vector3 SceneObject::LossyScale() const {
    return m_parent != nullptr ? platform::Scale(m_parent->LossyScale(), m_localScale)
                               : m_localScale;
}

Behavior* SceneObject::BehaviorAt(std::size_t a_index) const noexcept {
    return a_index < m_behaviours.size() ? m_behaviours[a_index].get() : nullptr;
}

Behavior* SceneObject::AttachBehavior(std::unique_ptr<Behavior> a_behaviour) {
    Behavior* raw = a_behaviour.get();
    // Stored before the engine is told, so a behaviour woken at once can already be found on its
    // object.
    m_behaviours.push_back(std::move(a_behaviour));
    m_engine->BehaviorAttached(*raw);
    return raw;
}

void SceneObject::RecomputeActiveInHierarchy() noexcept {
    // Reads the parent's stored state, so parents must be up to date first; hence the object is
    // computed before its children.
    m_activeInHierarchy = m_activeSelf && (m_parent == nullptr || m_parent->m_activeInHierarchy);
    for (const auto& child : m_children) {
        child->RecomputeActiveInHierarchy();
    }
}

}  // namespace platform
