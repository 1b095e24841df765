#pragma once
// Scene: a loaded scene, holding its root objects in order. Scenes are made by the
// scene manager (loading by name, the first empty scene, the scene of objects kept
// across scene loads) and go away when unloaded.

#include <cstddef>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/EngineObject.h"

namespace platform {

class Engine;
class SceneObject;

class Scene final : public EngineObject {
public:
    ~Scene() override;

    [[nodiscard]] const std::string& Name() const noexcept { return m_name; }
    [[nodiscard]] Engine& GetEngine() const noexcept { return *m_engine; }
    // True from its load until its unload.
    [[nodiscard]] bool IsLoaded() const noexcept { return m_loaded; }
    // True for the scene of objects kept across scene loads.
    [[nodiscard]] bool IsKeptScene() const noexcept { return m_kept; }

    [[nodiscard]] std::size_t RootCount() const noexcept { return m_roots.size(); }
    // The root at the index, or null past the end.
    [[nodiscard]] SceneObject* Root(std::size_t a_index) const noexcept;
    [[nodiscard]] std::vector<SceneObject*> RootObjects() const;

    // Makes a new active root object in this scene. In a scene that is no longer loaded the object
    // is destroyed at once (an engine warning; its handles read none). Never null.
    SceneObject* CreateObject(std::string a_name);

private:
    friend class Engine;
    friend class SceneManager;
    friend class SceneObject;
    struct PassKey {};

public:
    Scene(PassKey, Engine& a_engine, std::string a_name, bool a_kept);

private:
    Engine* m_engine;
    std::string m_name;
    bool m_kept;
    bool m_loaded = true;
    // In order. Unloading the scene or ending the engine destroys the roots from the front
    // one after another, which a deque takes out in constant time each.
    std::deque<std::unique_ptr<SceneObject>> m_roots;
};

}  // namespace platform
