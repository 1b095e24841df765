#pragma once
// SceneManager: the registry of scene builders by name, the loaded scenes in load
// order, the active scene and the scene of objects kept across scene loads.
//
// A scene is a C++ function that fills a fresh Scene: it creates the objects, adds the
// behaviours and sets the values an editor would have set; no behaviour callback runs
// until it has returned. Loading and unloading complete in a later frame (the load
// latency, one frame by default), in request order.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/AsyncOperation.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Scene.h"

namespace platform {

class Engine;
class SceneObject;

using SceneBuilder = std::function<void(Scene& a_scene)>;

enum class LoadSceneMode {
    Single,    // the new scene replaces every loaded scene (kept objects stay)
    Additive,  // the new scene is loaded beside the others
};

// The load of one scene; its scene is known once it succeeded.
class SceneLoadOperation final : public AsyncOperation {
public:
    SceneLoadOperation(std::string a_name, LoadSceneMode a_mode)
        : m_name(std::move(a_name)), m_mode(a_mode) {}
    [[nodiscard]] const std::string& SceneName() const noexcept { return m_name; }
    [[nodiscard]] LoadSceneMode Mode() const noexcept { return m_mode; }
    // The loaded scene while it stays loaded; null before, after a failure and after its unload.
    [[nodiscard]] Scene* GetScene() const noexcept { return m_scene.Get(); }

private:
    friend class SceneManager;
    std::string m_name;
    LoadSceneMode m_mode;
    Ref<Scene> m_scene;
};

class SceneManager {
public:
    using ActiveSceneChanged = std::function<void(Scene& a_previous, Scene& a_next)>;

    explicit SceneManager(Engine& a_engine);
    SceneManager(const SceneManager&) = delete;
    SceneManager& operator=(const SceneManager&) = delete;
    ~SceneManager();

    // Registers a scene builder under a name; a name already taken is refused with an
    // engine error (the first builder stays) and gives false.
    bool Register(std::string a_name, SceneBuilder a_builder);
    [[nodiscard]] bool IsRegistered(std::string_view a_name) const;

    // Starts loading the scene of that name. An unknown name logs an engine error at once
    // and the operation completes as failed in a later frame.
    std::shared_ptr<SceneLoadOperation> LoadSceneAsync(
        std::string a_name, LoadSceneMode a_mode = LoadSceneMode::Single);
    // Starts unloading the first loaded scene of that name (or the given scene). A scene that is
    // not loaded, and the last loaded scene, are refused with an engine error: the operation
    // completes as failed in a later frame.
    std::shared_ptr<AsyncOperation> UnloadSceneAsync(std::string_view a_name);
    std::shared_ptr<AsyncOperation> UnloadSceneAsync(Scene& a_scene);

    // The scene new root objects go to; there always is one.
    [[nodiscard]] Scene& ActiveScene() const noexcept { return *m_active; }
    // Makes a loaded scene the active one (the change event follows at once when it changes);
    // refuses the kept scene and scenes that are not loaded, with false. A scene counts as
    // unloaded from the start of its unload, so a listener of the change event that the
    // unload fires cannot make it active again.
    bool SetActiveScene(Scene& a_scene);
    // Calls the listener whenever the active scene changes, with the previous scene (still there
    // during the call, though it may be unloaded right after) and the new one. Returns an id for
    // RemoveActiveSceneChanged.
    std::uint64_t OnActiveSceneChanged(ActiveSceneChanged a_listener);
    void RemoveActiveSceneChanged(std::uint64_t a_id);

    // The loaded scenes in load order (the kept scene is not one of them).
    [[nodiscard]] std::vector<Scene*> LoadedScenes() const;
    // The first loaded scene of that name, or null.
    [[nodiscard]] Scene* FindScene(std::string_view a_name) const;
    // The scene of objects kept across scene loads.
    [[nodiscard]] Scene& KeptScene() const noexcept { return *m_kept; }
    // Moves a root object (and its subtree) into the kept scene, so single-mode loads leave it.
    // A child object is refused with an engine warning.
    void KeepAcrossSceneLoads(SceneObject& a_object);

    // Frames from a request to its completion (at least 1, the default).
    void SetLoadLatency(int a_frames);
    [[nodiscard]] int LoadLatency() const noexcept { return m_latency; }

private:
    friend class Engine;

    void CompleteLoad(const std::shared_ptr<SceneLoadOperation>& a_operation);
    void CompleteUnload(const std::shared_ptr<AsyncOperation>& a_operation, Ref<Scene> a_scene);
    // Destroys the scene's objects and removes the scene (its roots first, in order).
    void UnloadNow(Scene& a_scene);
    std::int64_t NextDueFrame();
    Scene& AddScene(std::string a_name);
    void RemoveScene(Scene& a_scene);
    void ChangeActive(Scene& a_next);
    // Destroys every scene and object without unload bookkeeping (engine shutdown).
    void DestroyAll();

    Engine& m_engine;
    std::map<std::string, SceneBuilder, std::less<>> m_builders;
    std::vector<std::unique_ptr<Scene>> m_loaded;
    std::unique_ptr<Scene> m_kept;
    Scene* m_active = nullptr;
    std::vector<std::pair<std::uint64_t, ActiveSceneChanged>> m_listeners;
    std::uint64_t m_nextListenerId = 1;
    int m_latency = 1;
    std::int64_t m_lastDueFrame = 0;
};

}  // namespace platform
