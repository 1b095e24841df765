#pragma once
// SceneRequests: how a model asks for a screen to open, to close or to be the engine's active
// scene, without seeing the scene stack that does it. The process-wide scene stack installs
// itself here when it is made (InstalledSceneRequests); models call the static operations.
// While no stack is installed, or once it is gone, every request is logged as the error
// "SceneRequests cannot {0} {1}: no scene stack is installed" (tag "SceneRequests") and a push
// gives none.
//
// PushMode and PopMode are the scene stack's: a single push replaces every loaded scene, an
// additive one loads beside them; a pop unloads every popped entry, unloads the named one and
// hides those above it, or hides them all.

#include <memory>

#include "core/basic/ICompleteable.h"
#include "core/basic/Liveness.h"
#include "core/structure/Installed.h"
#include "core/structure/Key.h"

namespace kel::scene {

enum class PushMode : int {
    Single = 0,    // the new scene replaces every loaded scene
    Additive = 1,  // the new scene is loaded beside the others
};
enum class PopMode : int {
    Unload = 0,        // every popped entry is unloaded
    UnloadSingle = 1,  // the named entry is unloaded, the entries above it are hidden
    Hide = 2,          // every popped entry is hidden and stays loaded
};

// What the scene stack answers.
class ISceneRequests {
public:
    virtual ~ISceneRequests() = default;
    // Opens the scene of the id (in its configured form when asked: the orientation and the
    // input type appended); the completable completes when the screen is loaded and shown.
    virtual std::shared_ptr<basic::ICompleteable> Push(const structure::Key& a_id, bool a_configure,
                                                       PushMode a_mode) = 0;
    // Closes the screen of the id and every screen above it.
    virtual void Pop(const structure::Key& a_id, PopMode a_mode) = 0;
    // Keeps the scene of the name as the engine's active scene.
    virtual void SetActive(const structure::Key& a_scene) = 0;
    // The id of the top entry; the absent key when no entry is on the stack (also for a
    // stack that does not tell).
    [[nodiscard]] virtual structure::Key TopId() { return structure::Key(); }

protected:
    ISceneRequests() = default;
    ISceneRequests(const ISceneRequests&) = default;
    ISceneRequests& operator=(const ISceneRequests&) = default;
};

// The hook: the stack that answers, watched, so it is forgotten once its handle expires.
using InstalledSceneRequests = structure::Installed<basic::Watched<ISceneRequests>>;

class SceneRequests {
public:
    SceneRequests() = delete;

    // The installed stack's Push; none, with the error, without a stack.
    static std::shared_ptr<basic::ICompleteable> Push(const structure::Key& a_id, bool a_configure,
                                                      PushMode a_mode);
    // The installed stack's Pop; the error without a stack.
    static void Pop(const structure::Key& a_id, PopMode a_mode);
    // The installed stack's SetActive; the error without a stack.
    static void SetActive(const structure::Key& a_scene);
    // The installed stack's TopId; the absent key, with the error, without a stack.
    [[nodiscard]] static structure::Key TopId();
};

}  // namespace kel::scene
