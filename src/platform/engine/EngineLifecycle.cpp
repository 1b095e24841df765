// The lifecycle of scene objects and behaviours: waking, enabling, disabling and
// destroying, and the deferral of all callbacks while a scene or template is built.

#include <algorithm>
#include <unordered_set>

#include "platform/engine/Engine.h"

namespace platform {
namespace {

// Appends an object before its children, so that passes over the list handle a parent ahead of its
// subtree. The child list is reached through the member pointer that the caller passes.
void CollectPreOrder(SceneObject& a_root, std::vector<SceneObject*>& a_out,
                     std::vector<std::unique_ptr<SceneObject>> SceneObject::*a_children) {
    a_out.push_back(&a_root);
    auto& children = a_root.*a_children;
    for (std::size_t i = 0; i < children.size(); ++i) {
        CollectPreOrder(*children[i], a_out, a_children);
    }
}

}  // namespace

// Makes an object, hands its ownership to the parent or to a scene's root list, and returns a
// plain pointer. With neither parent nor scene given it goes to the active scene. A stillborn
// object is linked in the same way, so the caller still gets a non-null pointer.
SceneObject* Engine::MakeObject(std::string a_name, SceneObject* a_parent, Scene* a_scene) {
    const bool stillborn =
        (a_parent != nullptr && (a_parent->IsDestroyed() || a_parent->m_destroying)) ||
        (a_parent == nullptr && a_scene != nullptr && !a_scene->m_loaded);
    if (stillborn) {
        LogWarning("'" + a_name + "' was made under an object or in a scene that is going away; " +
                   "it is destroyed at once");
    }
    auto made = std::make_unique<SceneObject>(SceneObject::PassKey{}, *this, std::move(a_name));
    SceneObject* object = made.get();
    if (a_parent != nullptr) {
        object->m_parent = a_parent;
        a_parent->m_children.push_back(std::move(made));
    } else {
        Scene& scene = a_scene != nullptr ? *a_scene : m_scenes->ActiveScene();
        object->m_scene = &scene;
        scene.m_roots.push_back(std::move(made));
    }
    object->RecomputeActiveInHierarchy();
    if (stillborn) {
        // With this flag set, DestroyNow leaves the object alone; its memory goes with the parent
        // or scene that owns it.
        object->m_destroying = true;
        object->Retire();
    }
    return object;
}

void Engine::BehaviorAttached(Behavior& a_behaviour) {
    m_behaviours.push_back(&a_behaviour);
    const SceneObject& object = a_behaviour.Object();
    if (object.IsDestroyed() || object.m_destroying) {
        LogWarning("A behaviour was added to '" + object.Name() +
                   "', which is being destroyed; it never wakes and goes with it");
        // While the object is still being destroyed, DestroyNow retires the new behaviour in its
        // last pass. Once the object is retired that pass is over, so it has to happen here.
        if (object.IsDestroyed()) {
            a_behaviour.Retire();
            m_behavioursRetired = true;
        }
        return;
    }
    SyncBehavior(a_behaviour);
}

// Brings one behaviour in line with its object and its own enabled flag: Awake once, then OnEnable
// or OnDisable if the wanted state differs from m_enabledState. Each flag is set before its
// callback runs, so a nested sync from inside the callback does not repeat it.
void Engine::SyncBehavior(Behavior& a_behaviour) {
    if (a_behaviour.IsDestroyed()) {
        return;
    }
    SceneObject& object = a_behaviour.Object();
    if (m_buildDepth > 0) {
        // During a build the object is just noted; EndBuild syncs it once the whole tree is in
        // place.
        m_buildTouched.emplace_back(&object);
        return;
    }
    auto live = [&object] { return object.m_activeInHierarchy && !object.m_destroying; };
    if (live() && !a_behaviour.m_awake) {
        a_behaviour.m_awake = true;
        Invoke(&a_behaviour, [&] { a_behaviour.Awake(); });
        if (a_behaviour.IsDestroyed()) {
            return;
        }
    }
    // Callbacks may have changed the state again (and synced it themselves): read it afresh.
    const bool enable = live() && a_behaviour.m_enabled && a_behaviour.m_awake;
    // Routines stop when the object goes inactive or is being destroyed. Disabling just the
    // behaviour leaves them running.
    if (!live() && !a_behaviour.m_routines.empty()) {
        StopAllRoutines(a_behaviour);
    }
    if (enable && !a_behaviour.m_enabledState) {
        a_behaviour.m_enabledState = true;
        // A behaviour disabled and enabled again before the start phase is still in the queue, and
        // m_startQueued keeps it from being added twice.
        if (!a_behaviour.m_started && !a_behaviour.m_startQueued) {
            a_behaviour.m_startQueued = true;
            m_startQueue.emplace_back(&a_behaviour);
        }
        Invoke(&a_behaviour, [&] { a_behaviour.OnEnable(); });
    } else if (!enable && a_behaviour.m_enabledState) {
        a_behaviour.m_enabledState = false;
        Invoke(&a_behaviour, [&] { a_behaviour.OnDisable(); });
    }
}

// Recomputes the active flags of the subtree, then syncs its behaviours. The flags are updated
// even during a build; the callbacks are what waits.
void Engine::SyncSubtree(SceneObject& a_root) {
    if (a_root.IsDestroyed()) {
        return;
    }
    a_root.RecomputeActiveInHierarchy();
    if (m_buildDepth > 0) {
        m_buildTouched.emplace_back(&a_root);
        return;
    }
    std::vector<SceneObject*> objects;
    CollectPreOrder(a_root, objects, &SceneObject::m_children);
    // The behaviours are collected as Refs before any callback runs, because a callback may
    // destroy behaviours further down the list.
    std::vector<Ref<Behavior>> behaviours;
    for (SceneObject* object : objects) {
        for (const auto& behaviour : object->m_behaviours) {
            behaviours.emplace_back(behaviour.get());
        }
    }
    for (const Ref<Behavior>& ref : behaviours) {
        if (Behavior* behaviour = ref.Get()) {
            SyncBehavior(*behaviour);
        }
    }
}

// Ends one build level. When the outermost one ends, the objects touched during the build are
// synced, which runs the callbacks held back until then.
void Engine::EndBuild() {
    if (--m_buildDepth > 0) {
        return;
    }
    // Moved out first, so that a build started by one of the callbacks below fills a list of its
    // own.
    const std::vector<Ref<SceneObject>> touched = std::move(m_buildTouched);
    m_buildTouched.clear();
    std::unordered_set<const SceneObject*> touchedSet;
    for (const Ref<SceneObject>& ref : touched) {
        if (const SceneObject* object = ref.Get()) {
            touchedSet.insert(object);
        }
    }
    // Wake the topmost touched objects' subtrees, in the order they were first touched.
    std::unordered_set<const SceneObject*> done;
    for (const Ref<SceneObject>& ref : touched) {
        SceneObject* object = ref.Get();
        if (object == nullptr || done.contains(object)) {
            continue;
        }
        done.insert(object);
        bool covered = false;
        for (const SceneObject* up = object->m_parent; up != nullptr; up = up->m_parent) {
            if (touchedSet.contains(up)) {
                covered = true;
                break;
            }
        }
        // If both a root and its child were touched, the child is covered and skipped here, since
        // the sync of the root reaches it.
        if (!covered) {
            SyncSubtree(*object);
        }
    }
}

// Destroys a subtree in passes: mark all objects, disable all behaviours, call OnDestroy on those
// that woke, then unlink the root and retire everything. All OnDisable calls therefore come before
// the first OnDestroy. The memory stays until FlushDestroyed.
void Engine::DestroyNow(SceneObject& a_object) {
    if (a_object.IsDestroyed() || a_object.m_destroying) {
        return;
    }
    std::vector<SceneObject*> objects;
    CollectPreOrder(a_object, objects, &SceneObject::m_children);
    for (SceneObject* object : objects) {
        // Marking the whole subtree before any callback makes a nested destroy of one of its
        // objects return at once and keeps SyncBehavior from enabling anything in it.
        object->m_destroying = true;
    }
    // The subtree cannot lose objects now (re-parenting is refused while it is being destroyed);
    // objects made in it meanwhile are destroyed at once, behaviours added never wake.
    for (SceneObject* object : objects) {
        for (std::size_t i = 0; i < object->m_behaviours.size(); ++i) {
            Behavior& behaviour = *object->m_behaviours[i];
            if (!behaviour.m_routines.empty()) {
                StopAllRoutines(behaviour);
            }
            if (behaviour.m_enabledState) {
                behaviour.m_enabledState = false;
                Invoke(&behaviour, [&] { behaviour.OnDisable(); });
            }
        }
    }
    for (SceneObject* object : objects) {
        for (std::size_t i = 0; i < object->m_behaviours.size(); ++i) {
            Behavior& behaviour = *object->m_behaviours[i];
            // A callback may destroy an ancestor, whose own passes then cover this subtree; the
            // flag keeps OnDestroy from running twice.
            if (behaviour.m_destroyCalled) {
                continue;
            }
            behaviour.m_destroyCalled = true;
            if (behaviour.m_awake) {
                Invoke(&behaviour, [&] { behaviour.OnDestroy(); });
            }
        }
    }
    if (a_object.IsDestroyed()) {
        return;  // destroyed with an ancestor meanwhile
    }
    // Taking the root out of its parent's children or its scene's roots moves the ownership of the
    // whole subtree here.
    std::unique_ptr<SceneObject> owned =
        a_object.m_parent != nullptr ? SceneObject::TakeOut(a_object.m_parent->m_children, a_object)
                                     : SceneObject::TakeOut(a_object.m_scene->m_roots, a_object);
    for (SceneObject* object : objects) {
        for (const auto& behaviour : object->m_behaviours) {
            if (!behaviour->m_routines.empty()) {
                StopAllRoutines(*behaviour);
            }
            behaviour->Retire();
        }
        object->Retire();
    }
    m_behavioursRetired = true;
    if (owned) {
        // Kept instead of freed, because callers further up the stack may still be running code of
        // these objects.
        m_deadObjects.push_back(std::move(owned));
    }
}

// Drops finished routines and frees retired objects and scenes. The pointers in m_behaviours are
// erased first, because the test reads the behaviours, which must still exist.
void Engine::FlushDestroyed() {
    if (m_behavioursRetired) {
        std::erase_if(m_behaviours,
                      [](const Behavior* a_behaviour) { return a_behaviour->IsDestroyed(); });
        m_behavioursRetired = false;
    }
    std::erase_if(m_routines, [](const auto& a_record) { return a_record->finished; });
    // Moved out first: destructors of dead objects may not find themselves half-removed.
    std::vector<std::unique_ptr<SceneObject>> objects = std::move(m_deadObjects);
    std::vector<std::unique_ptr<Scene>> scenes = std::move(m_deadScenes);
    m_deadObjects.clear();
    m_deadScenes.clear();
}

// Frees at once only between frames and outside callbacks and builds. Elsewhere a loop may be
// walking m_behaviours by index or a destroyed object may still be executing, so the memory waits
// for a later flush.
void Engine::FlushIfIdle() {
    if (m_phase == FramePhase::Idle && m_callbackDepth == 0 && m_buildDepth == 0) {
        FlushDestroyed();
    }
}

}  // namespace platform
