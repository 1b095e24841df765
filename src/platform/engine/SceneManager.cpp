/*
 * Turns scene load and unload requests into operations that finish in a later frame. A request
 * takes its due frame from NextDueFrame and hands the engine a closure that leads to CompleteLoad
 * or CompleteUnload; a refused request takes the same route and completes with false. Both
 * completions rely on UnloadNow, which passes on the active role, destroys the roots and retires
 * the scene. There is an active scene from construction on, because a single-mode load adds its
 * scene before removing the others and the last loaded scene can't be unloaded.
 */
#include "platform/engine/SceneManager.h"

#include <algorithm>

#include "platform/Log.h"
#include "platform/engine/Engine.h"

namespace platform {

SceneManager::SceneManager(Engine& a_engine) : m_engine(a_engine) {
    m_kept = std::make_unique<Scene>(Scene::PassKey{}, a_engine, "KeepAcrossSceneLoads", true);
    // An ordinary loaded scene, so root objects have a home before the first load; the first
    // single-mode load removes it.
    m_active = &AddScene("Untitled");
}

SceneManager::~SceneManager() = default;

bool SceneManager::Register(std::string a_name, SceneBuilder a_builder) {
    if (!a_builder) {
        LogError("Scene '" + a_name + "' has no builder");
        return false;
    }
    if (m_builders.contains(a_name)) {
        LogError("Scene '" + a_name + "' is already registered");
        return false;
    }
    m_builders.emplace(std::move(a_name), std::move(a_builder));
    return true;
}

bool SceneManager::IsRegistered(std::string_view a_name) const {
    return m_builders.find(a_name) != m_builders.end();
}

// Due frames never go backwards, so lowering the latency can't let a request overtake an earlier
// one. Latency 3 at frame 10 gives 13; latency 1 at frame 11 sums to 12, but the answer stays 13.
std::int64_t SceneManager::NextDueFrame() {
    m_lastDueFrame = std::max(m_engine.Time().FrameCount() + m_latency, m_lastDueFrame);
    return m_lastDueFrame;
}

std::shared_ptr<SceneLoadOperation> SceneManager::LoadSceneAsync(std::string a_name,
                                                                 LoadSceneMode a_mode) {
    auto operation = std::make_shared<SceneLoadOperation>(std::move(a_name), a_mode);
    if (!IsRegistered(operation->SceneName())) {
        LogError("Scene '" + operation->SceneName() +
                 "' couldn't be loaded because it is not registered");
        m_engine.ScheduleCompletion(NextDueFrame(), [operation] { operation->Complete(false); });
        return operation;
    }
    m_engine.ScheduleCompletion(NextDueFrame(), [this, operation] { CompleteLoad(operation); });
    return operation;
}

void SceneManager::CompleteLoad(const std::shared_ptr<SceneLoadOperation>& a_operation) {
    // The lookup can't miss: LoadSceneAsync checked the name and builders are never removed. Map
    // entries keep their address, so the reference survives a Register call from a callback below.
    const SceneBuilder& builder = m_builders.find(a_operation->SceneName())->second;
    Scene& scene = AddScene(a_operation->SceneName());
    a_operation->m_scene = &scene;
    if (a_operation->Mode() == LoadSceneMode::Single) {
        ChangeActive(scene);
        for (;;) {
            // Each unload erases from m_loaded and may run callbacks, so the search starts afresh
            // instead of keeping an iterator.
            const auto other =
                std::find_if(m_loaded.begin(), m_loaded.end(),
                             [&](const auto& a_entry) { return a_entry.get() != &scene; });
            if (other == m_loaded.end()) {
                break;
            }
            UnloadNow(**other);
        }
    }
    if (scene.IsLoaded()) {
        m_engine.BeginBuild();
        m_engine.Invoke(&scene, [&] { builder(scene); });
        m_engine.EndBuild();
    }
    a_operation->Complete(scene.IsLoaded());
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(std::string_view a_name) {
    if (Scene* scene = FindScene(a_name)) {
        return UnloadSceneAsync(*scene);
    }
    LogError("Scene '" + std::string(a_name) + "' couldn't be unloaded because it is not loaded");
    auto operation = std::make_shared<AsyncOperation>();
    m_engine.ScheduleCompletion(NextDueFrame(), [operation] { operation->Complete(false); });
    return operation;
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(Scene& a_scene) {
    auto operation = std::make_shared<AsyncOperation>();
    if (a_scene.IsKeptScene() || !a_scene.IsLoaded()) {
        LogError("Scene '" + a_scene.Name() + "' couldn't be unloaded because it is not loaded");
        m_engine.ScheduleCompletion(NextDueFrame(), [operation] { operation->Complete(false); });
        return operation;
    }
    // The scene may be gone by the due frame, so the closure holds a Ref that CompleteUnload
    // tests, not a plain reference.
    m_engine.ScheduleCompletion(NextDueFrame(), [this, operation, scene = Ref<Scene>(&a_scene)] {
        CompleteUnload(operation, scene);
    });
    return operation;
}

void SceneManager::CompleteUnload(const std::shared_ptr<AsyncOperation>& a_operation,
                                  Ref<Scene> a_scene) {
    Scene* scene = a_scene.Get();
    if (scene == nullptr || !scene->IsLoaded()) {
        a_operation->Complete(false);  // unloaded meanwhile (by a single-mode load)
        return;
    }
    // Counted at completion, not at the request: with A and B loaded and both unloads requested, A
    // goes and B, by then the last, is refused.
    if (m_loaded.size() == 1) {
        LogError("Unloading the last loaded scene '" + scene->Name() + "' is not supported");
        a_operation->Complete(false);
        return;
    }
    UnloadNow(*scene);
    a_operation->Complete(true);
}

void SceneManager::UnloadNow(Scene& a_scene) {
    // No new roots from here on, and no listener of the active-scene change below can make
    // the scene active again.
    a_scene.m_loaded = false;
    if (&a_scene == m_active) {
        // The first other loaded scene in load order takes over; the loop ends at once, so it
        // doesn't iterate on after listeners have run.
        for (const auto& other : m_loaded) {
            if (other.get() != &a_scene && other->IsLoaded()) {
                ChangeActive(*other);
                break;
            }
        }
    }
    // Destroying a root can run callbacks that destroy other roots or detach a child as a new one.
    // Each round therefore walks a snapshot of references and skips those already gone; later
    // rounds pick up new roots, and the limit stops an endless chain.
    for (int round = 0; round < 8 && !a_scene.m_roots.empty(); ++round) {
        std::vector<Ref<SceneObject>> roots;
        for (const auto& root : a_scene.m_roots) {
            roots.emplace_back(root.get());
        }
        for (const Ref<SceneObject>& root : roots) {
            if (SceneObject* object = root.Get()) {
                m_engine.DestroyNow(*object);
            }
        }
    }
    RemoveScene(a_scene);
}

Scene& SceneManager::AddScene(std::string a_name) {
    auto made = std::make_unique<Scene>(Scene::PassKey{}, m_engine, std::move(a_name), false);
    Scene& scene = *made;
    m_loaded.push_back(std::move(made));
    return scene;
}

void SceneManager::RemoveScene(Scene& a_scene) {
    const auto found = std::find_if(m_loaded.begin(), m_loaded.end(),
                                    [&](const auto& a_entry) { return a_entry.get() == &a_scene; });
    if (found == m_loaded.end()) {
        return;
    }
    a_scene.m_loaded = false;
    a_scene.Retire();
    // The engine takes ownership instead of the scene being freed here, so references held by
    // callers such as UnloadNow stay valid.
    m_engine.m_deadScenes.push_back(std::move(*found));
    m_loaded.erase(found);
}

bool SceneManager::SetActiveScene(Scene& a_scene) {
    if (a_scene.IsKeptScene() || !a_scene.IsLoaded() || a_scene.IsDestroyed()) {
        LogError("Scene '" + a_scene.Name() + "' cannot be made active: it is not a loaded scene");
        return false;
    }
    ChangeActive(a_scene);
    return true;
}

void SceneManager::ChangeActive(Scene& a_next) {
    if (&a_next == m_active) {
        return;
    }
    Scene& previous = *m_active;
    m_active = &a_next;
    // Listeners run from a copy, so they may add or remove listeners: an added one waits for the
    // next change, a removed one is still called this time. ActiveScene already gives the new
    // scene.
    const auto listeners = m_listeners;
    for (const auto& entry : listeners) {
        const ActiveSceneChanged& listener = entry.second;
        m_engine.Invoke(nullptr, [&] { listener(previous, a_next); });
    }
}

std::uint64_t SceneManager::OnActiveSceneChanged(ActiveSceneChanged a_listener) {
    const std::uint64_t id = m_nextListenerId++;
    m_listeners.emplace_back(id, std::move(a_listener));
    return id;
}

void SceneManager::RemoveActiveSceneChanged(std::uint64_t a_id) {
    std::erase_if(m_listeners, [a_id](const auto& a_entry) { return a_entry.first == a_id; });
}

std::vector<Scene*> SceneManager::LoadedScenes() const {
    std::vector<Scene*> scenes;
    scenes.reserve(m_loaded.size());
    for (const auto& scene : m_loaded) {
        scenes.push_back(scene.get());
    }
    return scenes;
}

Scene* SceneManager::FindScene(std::string_view a_name) const {
    for (const auto& scene : m_loaded) {
        if (scene->Name() == a_name) {
            return scene.get();
        }
    }
    return nullptr;
}

void SceneManager::KeepAcrossSceneLoads(SceneObject& a_object) {
    if (a_object.Parent() != nullptr) {
        LogWarning("KeepAcrossSceneLoads only works for root objects; '" + a_object.Name() +
                   "' has a parent");
        return;
    }
    if (a_object.IsDestroyed() || a_object.IsBeingDestroyed()) {
        return;
    }
    Scene& from = a_object.GetScene();
    if (&from == m_kept.get()) {
        return;
    }
    std::unique_ptr<SceneObject> moved = SceneObject::TakeOut(from.m_roots, a_object);
    if (!moved) {
        return;
    }
    // Descendants find their scene through the root, so this one pointer moves the whole subtree.
    a_object.m_scene = m_kept.get();
    m_kept->m_roots.push_back(std::move(moved));
}

void SceneManager::SetLoadLatency(int a_frames) {
    // A refused value leaves the latency unchanged, and requests already made keep their due
    // frames.
    if (a_frames < 1) {
        LogError("The load latency must be at least one frame; got " + std::to_string(a_frames));
        return;
    }
    m_latency = a_frames;
}

// Unlike UnloadNow, this picks no new active scene, calls no change listener and leaves the scenes
// in m_loaded.
void SceneManager::DestroyAll() {
    for (const auto& scene : m_loaded) {
        scene->m_loaded = false;
        scene->Retire();
    }
    m_kept->m_loaded = false;
    m_kept->Retire();
}

}  // namespace platform
