#pragma once
// SceneObject: one object of a scene, with a name, an own active flag and the
// effective active state it derives from its parents, a parent and children in
// sibling order, a placement (local and world position, rotation and scale) and the
// behaviours on it in add order. Objects are made by Scene::CreateObject,
// Engine::CreateObject and Engine::Instantiate, and destroyed by Engine::Destroy
// (at the end of the frame) or Engine::DestroyImmediate.

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <limits>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/engine/Behavior.h"
#include "platform/engine/EngineObject.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Vector.h"

namespace platform {

class Engine;
class Scene;

class SceneObject final : public EngineObject {
public:
    ~SceneObject() override;

    [[nodiscard]] const std::string& Name() const noexcept { return m_name; }
    void SetName(std::string a_name) { m_name = std::move(a_name); }
    // "<name> (SceneObject)", the text form messages print.
    [[nodiscard]] std::string ToString() const;

    [[nodiscard]] Engine& GetEngine() const noexcept { return *m_engine; }
    // The scene the object belongs to (its root's scene).
    [[nodiscard]] Scene& GetScene() const noexcept;

    // Activity. The own flag, and whether the object and all of its parents are active.
    [[nodiscard]] bool ActiveSelf() const noexcept { return m_activeSelf; }
    [[nodiscard]] bool ActiveInHierarchy() const noexcept { return m_activeInHierarchy; }
    // Sets the own flag; the behaviours of the subtree are woken, enabled or disabled at once.
    void SetActive(bool a_active);
    // True once Engine::Destroy asked for the object's end (it lives on until the frame ends).
    [[nodiscard]] bool IsMarkedForDestroy() const noexcept { return m_markedForDestroy; }
    // True while its destruction runs (OnDisable/OnDestroy of the subtree).
    [[nodiscard]] bool IsBeingDestroyed() const noexcept { return m_destroying; }

    // Hierarchy.
    [[nodiscard]] SceneObject* Parent() const noexcept { return m_parent; }
    [[nodiscard]] std::size_t ChildCount() const noexcept { return m_children.size(); }
    // The child at the index, or null past the end.
    [[nodiscard]] SceneObject* Child(std::size_t a_index) const noexcept;
    [[nodiscard]] std::vector<SceneObject*> Children() const;
    // Puts the object under a new parent (null: a root of its scene) as the last child,
    // keeping its world placement or its local placement. Refuses (engine error) a parent
    // inside its own subtree, and objects that are being destroyed; returns false then.
    bool SetParent(SceneObject* a_parent, bool a_keepWorldPlacement = true);
    // The position among its siblings (or among the scene's roots).
    [[nodiscard]] std::size_t SiblingIndex() const;
    // Moves the object to the position among its siblings (clamped to the last).
    void SetSiblingIndex(std::size_t a_index);
    // Moves the object after its siblings: a widget is then drawn over them and hit first.
    void SetAsLastSibling() { SetSiblingIndex(std::numeric_limits<std::size_t>::max()); }
    // Moves the object before its siblings.
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    // True when this object is the other or one of its ancestors.
    [[nodiscard]] bool IsAncestorOf(const SceneObject& a_other) const noexcept;

    // Placement. Local values are relative to the parent; world values to the scene.
    [[nodiscard]] Vector3 LocalPosition() const noexcept { return m_localPosition; }
    void SetLocalPosition(Vector3 a_position) noexcept { m_localPosition = a_position; }
    [[nodiscard]] Quaternion LocalRotation() const noexcept { return m_localRotation; }
    void SetLocalRotation(Quaternion a_rotation) noexcept { m_localRotation = a_rotation; }
    [[nodiscard]] Vector3 LocalScale() const noexcept { return m_localScale; }
    void SetLocalScale(Vector3 a_scale) noexcept { m_localScale = a_scale; }
    [[nodiscard]] Vector3 Position() const;
    void SetPosition(Vector3 a_position);
    [[nodiscard]] Quaternion Rotation() const;
    void SetRotation(Quaternion a_rotation);
    // The world scale (exact without rotated non-uniform scales, approximate otherwise).
    [[nodiscard]] Vector3 LossyScale() const;
    // A point of this object's local space in world space, and back.
    [[nodiscard]] Vector3 TransformPoint(Vector3 a_point) const;
    [[nodiscard]] Vector3 InverseTransformPoint(Vector3 a_point) const;

    // Behaviors. AddBehavior constructs T(args...) on this object; Awake and OnEnable
    // follow at once when the object is active (after the build when inside a scene or
    // template build). On an object that is being destroyed the behaviour never wakes and
    // goes with the object (an engine warning). Never null.
    template <class T, class... Args>
    T* AddBehavior(Args&&... a_args);
    [[nodiscard]] std::size_t BehaviorCount() const noexcept { return m_behaviours.size(); }
    // The behaviour at the index (add order), or null past the end.
    [[nodiscard]] Behavior* BehaviorAt(std::size_t a_index) const noexcept;
    // The first behaviour of type T on this object, whatever its state; null when none.
    template <class T>
    [[nodiscard]] T* GetBehavior() const;
    // Every behaviour of type T on this object, in add order.
    template <class T>
    [[nodiscard]] std::vector<T*> GetBehaviors() const;
    // Every behaviour of type T on this object and its descendants, pre-order, behaviours in
    // add order; objects not active in the hierarchy are skipped unless asked for.
    template <class T>
    [[nodiscard]] std::vector<T*> GetBehaviorsInChildren(bool a_includeInactive = false) const;
    // The first of GetBehaviorsInChildren, or null.
    template <class T>
    [[nodiscard]] T* GetBehaviorInChildren(bool a_includeInactive = false) const;

    // Visits this object and its descendants in pre-order (the callee must not re-parent).
    template <class F>
    void VisitPreOrder(F&& a_visit) const;

private:
    friend class Engine;
    friend class Scene;
    friend class SceneManager;
    struct PassKey {};

public:
    SceneObject(PassKey, Engine& a_engine, std::string a_name);

private:
    // Takes the object out of the list that owns it (its parent's children or its scene's
    // roots); null when it is not there.
    template <class List>
    static std::unique_ptr<SceneObject> TakeOut(List& a_owners, const SceneObject& a_object);
    Behavior* AttachBehavior(std::unique_ptr<Behavior> a_behaviour);
    void RecomputeActiveInHierarchy() noexcept;
    static void BeginConstruction(SceneObject* a_owner) noexcept;
    static void EndConstruction() noexcept;

    Engine* m_engine;
    Scene* m_scene = nullptr;  // set on roots only
    std::string m_name;
    bool m_activeSelf = true;
    bool m_activeInHierarchy = false;
    bool m_markedForDestroy = false;
    bool m_destroying = false;
    SceneObject* m_parent = nullptr;
    std::vector<std::unique_ptr<SceneObject>> m_children;
    Vector3 m_localPosition;
    Quaternion m_localRotation;
    Vector3 m_localScale = Vector3::One();
    std::vector<std::unique_ptr<Behavior>> m_behaviours;
};

template <class T, class... Args>
T* SceneObject::AddBehavior(Args&&... a_args) {
    static_assert(std::is_base_of_v<Behavior, T>, "AddBehavior makes behaviours only");
    struct Construction {
        explicit Construction(SceneObject* a_owner) { BeginConstruction(a_owner); }
        ~Construction() { EndConstruction(); }
        Construction(const Construction&) = delete;
        Construction& operator=(const Construction&) = delete;
    };
    std::unique_ptr<T> made;
    {
        const Construction guard(this);
        made = std::make_unique<T>(std::forward<Args>(a_args)...);
    }
    T* raw = made.get();
    static_cast<Behavior*>(raw)->m_classNumber = detail::BehaviorClassNumberOf<T>();
    AttachBehavior(std::move(made));
    return raw;
}

template <class List>
std::unique_ptr<SceneObject> SceneObject::TakeOut(List& a_owners, const SceneObject& a_object) {
    // From the back: the object taken out is most often the one added last.
    const auto found = std::find_if(a_owners.rbegin(), a_owners.rend(), [&](const auto& a_entry) {
        return a_entry.get() == &a_object;
    });
    if (found == a_owners.rend()) {
        return nullptr;
    }
    std::unique_ptr<SceneObject> taken = std::move(*found);
    a_owners.erase(std::next(found).base());
    return taken;
}

template <class T>
T* SceneObject::GetBehavior() const {
    for (const auto& behaviour : m_behaviours) {
        if (auto* typed = BehaviorCast<T>(behaviour.get())) {
            return typed;
        }
    }
    return nullptr;
}

template <class T>
std::vector<T*> SceneObject::GetBehaviors() const {
    std::vector<T*> found;
    for (const auto& behaviour : m_behaviours) {
        if (auto* typed = BehaviorCast<T>(behaviour.get())) {
            found.push_back(typed);
        }
    }
    return found;
}

template <class F>
void SceneObject::VisitPreOrder(F&& a_visit) const {
    a_visit(*this);
    for (const auto& child : m_children) {
        child->VisitPreOrder(a_visit);
    }
}

template <class T>
std::vector<T*> SceneObject::GetBehaviorsInChildren(bool a_includeInactive) const {
    std::vector<T*> found;
    VisitPreOrder([&](const SceneObject& a_object) {
        if (a_object.m_destroying || (!a_includeInactive && !a_object.m_activeInHierarchy)) {
            return;
        }
        for (const auto& behaviour : a_object.m_behaviours) {
            if (auto* typed = BehaviorCast<T>(behaviour.get())) {
                found.push_back(typed);
            }
        }
    });
    return found;
}

template <class T>
T* SceneObject::GetBehaviorInChildren(bool a_includeInactive) const {
    const std::vector<T*> found = GetBehaviorsInChildren<T>(a_includeInactive);
    return found.empty() ? nullptr : found.front();
}

// Activates or deactivates the object the reference holds; nothing once it is gone (or never
// set), as for a scene value left empty.
inline void SetActive(const Ref<SceneObject>& a_object, bool a_active) {
    if (SceneObject* object = a_object.Get()) {
        object->SetActive(a_active);
    }
}

}  // namespace platform
