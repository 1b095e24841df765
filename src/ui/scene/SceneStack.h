#pragma once
// SceneStack: the one owner, for the whole run, of the screens that are loaded and of the
// order they were opened in. Every screen is an engine scene holding one AbstractSceneEntry.
//
// Push loads the scene of an id (alone: Single, or beside the others: Additive) over several
// frames, finds its entry, waits for the entry's Load, puts it on top of the stack and shows
// it; the loading indicator is shown while any push or replace is pending. An id whose entry
// is loaded already comes back at once, and a push of an id whose load is in flight joins
// that load. Pop takes an entry and every entry above it off the stack, unloading or hiding
// them (PopMode), each emitting Popped. Replace pushes additively and pops the marked entry
// once the new scene is there. Pushes and replaces report a scene visit, pops one scene
// close for the named entry, through the analytics tracker.
//
// A scene is loaded under its id's full path or, configured, under that path followed by the
// orientation and "Touch" (ScreenConfig::Configured); the name used is remembered and used
// again to unload it. Failures are log lines of the tag "SceneStack"; nothing is raised.
// Once awake, the stack is what SceneRequests reaches (InstalledSceneRequests) until it is
// destroyed. Main thread only.
//
// Where it lives: the operations in SceneStack.cpp, the load routine in SceneStackLoading.cpp.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/basic/KObjectBehavior.h"
#include "core/basic/Liveness.h"
#include "core/basic/TypeName.h"
#include "core/structure/Key.h"
#include "core/structure/SingletonGlobalBehavior.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Scene.h"
#include "ui/scene/AbstractSceneEntry.h"
#include "ui/scene/SceneLoadState.h"
#include "ui/scene/SceneRequests.h"

namespace kel::scene {

class SceneStack : public structure::SingletonGlobalBehavior<SceneStack> {
public:
    // The modes of SceneRequests (ui/scene/SceneRequests.h), which the stack answers once it
    // is awake.
    using PushMode = scene::PushMode;
    using PopMode = scene::PopMode;

    // The tag of the stack's log lines.
    static constexpr const char* kTag = "SceneStack";

    SceneStack();
    ~SceneStack() override;

    // Pushes the scene of the id; the state completes once its entry is on the stack and
    // loaded. A scene that cannot be loaded or lacks an active entry of the id is logged,
    // fails the state and leaves the stack as it was (an additive scene without its entry is
    // unloaded again).
    SceneLoadStatePtr Push(const structure::Key& a_id, bool a_configure, PushMode a_mode);
    // Takes the loaded entry of the id and every entry above it off the stack. Nothing, and
    // nothing reported, when the id is not loaded or not on the stack.
    void Pop(const structure::Key& a_id, PopMode a_mode);
    // Pushes the id additively and, once its scene is there, pops the loaded entry of
    // a_toReplaceId with the mode; the new entry ends on top. An id to replace that is not
    // loaded, or is marked already, is logged and changes no mark.
    SceneLoadStatePtr Replace(const structure::Key& a_id, bool a_configure,
                              const structure::Key& a_toReplaceId, PopMode a_mode);
    // The entry on top of the stack; none, with an error, when the stack is empty.
    [[nodiscard]] AbstractSceneEntry* Top();
    // Makes the engine scene named by the id's full path active, and keeps it active: whenever
    // the engine's active scene changes while that scene is loaded, it is made active again.
    // A scene that is not loaded is logged (it is remembered all the same).
    void SetActive(const structure::Key& a_scene);

    // The opened entries, bottom first.
    [[nodiscard]] std::vector<AbstractSceneEntry*> Scenes();
    // The loaded entries, in load order.
    [[nodiscard]] std::vector<AbstractSceneEntry*> LoadedScenes();
    // The id kept active by SetActive; none before.
    [[nodiscard]] const structure::Key& ActiveScene() const noexcept { return m_activeScene; }
    // The key whose full path is the engine scene name the id was last loaded under; none
    // when the id was never loaded.
    [[nodiscard]] structure::Key EngineSceneName(const structure::Key& a_id) const;
    // The pushes and replaces whose state has not completed yet.
    [[nodiscard]] std::size_t PendingCount() const noexcept { return m_pending.size(); }

    // Expires when the stack is destroyed; its slots and routines watch it.
    [[nodiscard]] std::weak_ptr<const void> Liveness() const { return m_liveness.Handle(); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    using EntryRef = platform::Ref<AbstractSceneEntry>;
    // What models reach through SceneRequests: this stack's own operations.
    class Requests final : public ISceneRequests {
    public:
        explicit Requests(SceneStack& a_stack) noexcept : m_stack(a_stack) {}
        std::shared_ptr<basic::ICompleteable> Push(const structure::Key& a_id, bool a_configure,
                                                   PushMode a_mode) override {
            return m_stack.Push(a_id, a_configure, a_mode);
        }
        void Pop(const structure::Key& a_id, PopMode a_mode) override { m_stack.Pop(a_id, a_mode); }
        void SetActive(const structure::Key& a_scene) override { m_stack.SetActive(a_scene); }
        [[nodiscard]] structure::Key TopId() override {
            AbstractSceneEntry* top = m_stack.Top();
            return top != nullptr ? top->Id() : structure::Key();
        }

    private:
        SceneStack& m_stack;
    };
    struct InFlight {
        structure::Key id;
        SceneLoadStatePtr state;
    };

    // SceneStack.cpp
    void prune();
    [[nodiscard]] AbstractSceneEntry* loadedEntry(const structure::Key& a_id) const;
    [[nodiscard]] bool onStack(const AbstractSceneEntry* a_entry) const;
    [[nodiscard]] structure::Key topId();
    void pushAdditive(const SceneLoadStatePtr& a_state, const structure::Key& a_id,
                      bool a_configure);
    void join(const SceneLoadStatePtr& a_state, const SceneLoadStatePtr& a_loading);
    // Runs the callback when the state completes (at once when it has), holding the state
    // and showing the loading indicator meanwhile.
    template <class F>
    void whenComplete(const SceneLoadStatePtr& a_state, F a_onComplete);
    void showEntry(const SceneLoadState& a_state);
    void finishReplace(const SceneLoadState& a_state);
    void popEntry(AbstractSceneEntry* a_target, PopMode a_mode);
    void popMarked();
    void unloadEntry(AbstractSceneEntry& a_entry);
    void showIndicator();
    void hideIndicator();
    void onActiveSceneChanged(platform::Scene& a_previous, platform::Scene& a_next);

    // SceneStackLoading.cpp
    void startLoad(const SceneLoadStatePtr& a_state, const structure::Key& a_id, bool a_configure,
                   PushMode a_mode);
    platform::Routine loadRoutine(SceneLoadStatePtr a_state, structure::Key a_id,
                                  bool a_configure, PushMode a_mode);
    [[nodiscard]] AbstractSceneEntry* findEntry(const structure::Key& a_id,
                                                const platform::Scene* a_scene) const;
    void failLoad(SceneLoadState& a_state, const structure::Key& a_id,
                  const structure::Key& a_name, platform::Scene* a_scene, PushMode a_mode);
    [[nodiscard]] SceneLoadStatePtr loadInFlight(const structure::Key& a_id) const;

    const std::shared_ptr<basic::KObjectBehavior::DefaultKObject> m_kObject;
    std::vector<EntryRef> m_loadedScenes;
    std::vector<EntryRef> m_scenes;
    std::unordered_map<structure::Key, structure::Key> m_configured;
    std::vector<std::pair<EntryRef, PopMode>> m_markedForReplace;
    structure::Key m_activeScene;
    std::vector<InFlight> m_inFlight;
    std::vector<SceneLoadStatePtr> m_pending;
    int m_indicatorUsers = 0;
    std::uint64_t m_activeSceneListener = 0;
    basic::LivenessToken m_liveness;
    Requests m_requests{*this};
};

}  // namespace kel::scene

KEL_TYPE_NAME(kel::scene::SceneStack, "KEL.Lib.Scene.SceneStack")
