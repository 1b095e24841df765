/*
 * Keeps the open screens as an ordered list of entries, the last on top, beside a list of loaded
 * ones that also holds hidden screens. A push or replacement hands out a state; once that
 * completes, the entry is shown or the replaced ones are popped, with a counted loading indicator
 * covering the wait. Entries are held as references that turn null when the engine destroys them,
 * so Push, Replace and Pop drop dead ones first. One scene name can also be held as the engine's
 * active scene.
 */
#include "ui/scene/SceneStack.h"

#include <algorithm>

#include "core/basic/Format.h"
#include "core/basic/KObject.h"
#include "core/basic/Keys.h"
#include "core/basic/SlotDelegate.h"
#include "core/basic/WhenCompleted.h"
#include "core/debug/Logger.h"
#include "data/analytics/Tracker.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneManager.h"
#include "ui/game/ui/LoadingIndicator.h"

namespace kel::scene {

using analytics::Tracker;
using structure::Key;

SceneStack::SceneStack() : m_kObject(std::make_shared<basic::KObjectBehavior::DefaultKObject>()) {}

SceneStack::~SceneStack() {
    m_kObject->DisconnectEstablishedConnections();
}

// Installs m_requests under a handle that ends with the stack, and listens for active scene
// changes; the listener captures this, so OnDestroy must remove it.
void SceneStack::Awake() {
    (void)InstalledSceneRequests::Install({&m_requests, m_liveness.Handle()});
    m_activeSceneListener = GetEngine().Scenes().OnActiveSceneChanged(
        [this](platform::Scene& a_previous, platform::Scene& a_next) {
            onActiveSceneChanged(a_previous, a_next);
        });
}

void SceneStack::OnDestroy() {
    GetEngine().Scenes().RemoveActiveSceneChanged(m_activeSceneListener);
    // Another stack may have been installed since; its registration is left alone.
    if (InstalledSceneRequests::Get().Get() == &m_requests) {
        InstalledSceneRequests::Uninstall();
    }
    m_liveness.End();
    m_kObject->DisconnectEstablishedConnections();
    m_pending.clear();
    m_inFlight.clear();
}

SceneLoadStatePtr SceneStack::Push(const Key& a_id, bool a_configure, PushMode a_mode) {
    prune();
    // Tracked before the push, while topId still gives the screen it is opened from.
    Tracker::ShowScene(a_id, topId());
    const auto state = basic::KObject::Make<SceneLoadState>();
    if (a_mode == PushMode::Additive) {
        pushAdditive(state, a_id, a_configure);
    } else {
        startLoad(state, a_id, a_configure, a_mode);
    }
    // Runs at once, before Push returns, for an entry loaded already; otherwise when the load
    // completes.
    whenComplete(state, [this](const SceneLoadState& a_done) { showEntry(a_done); });
    return state;
}

void SceneStack::pushAdditive(const SceneLoadStatePtr& a_state, const Key& a_id,
                              bool a_configure) {
    // A load in flight counts until its entry's Load has completed, so nobody shows an entry
    // that is not ready, and no scene is loaded twice.
    if (const SceneLoadStatePtr loading = loadInFlight(a_id)) {
        join(a_state, loading);
        return;
    }
    if (AbstractSceneEntry* entry = loadedEntry(a_id)) {
        a_state->SetSceneEntry(entry);
        // An entry already on the stack keeps its place: pushing A on A, B leaves A, B with B on
        // top.
        if (!onStack(entry)) {
            m_scenes.emplace_back(entry);
        }
        a_state->Succeed();
        return;
    }
    startLoad(a_state, a_id, a_configure, PushMode::Additive);
}

// Lets a second push of a loading scene end as the first load does, without a load of its own. The
// first state is held weakly, so the slot waiting on it does not keep it alive.
void SceneStack::join(const SceneLoadStatePtr& a_state, const SceneLoadStatePtr& a_loading) {
    basic::WhenCompleted(
        a_loading, m_kObject.get(),
        basic::SlotDelegate(
            basic::SlotGuard(this),
            [this, a_state, loading = std::weak_ptr<SceneLoadState>(a_loading)](
                const basic::BasicSignalParameterPtr&) {
                const SceneLoadStatePtr first = loading.lock();
                AbstractSceneEntry* entry = first != nullptr ? first->SceneEntry() : nullptr;
                if (entry == nullptr || first->Failed()) {
                    a_state->Fail();
                    return;
                }
                a_state->SetSceneEntry(entry);
                // The entry may have been popped while it loaded; this later push puts it back.
                if (!onStack(entry)) {
                    m_scenes.emplace_back(entry);
                }
                a_state->Succeed();
            }));
}

// Calls back at once on a completed state, else connects to its signal under the loading
// indicator. The slot holds the state weakly, since a state owning a slot that owns it would never
// be freed; m_pending keeps it alive until completion.
template <class F>
void SceneStack::whenComplete(const SceneLoadStatePtr& a_state, F a_onComplete) {
    if (a_state->Completed()) {
        a_onComplete(*a_state);
        return;
    }
    showIndicator();
    m_pending.push_back(a_state);
    a_state->Connect(
        m_kObject.get(), basic::Keys::Signal().Completed,
        basic::SlotDelegate(basic::SlotGuard(this),
                            [this, state = std::weak_ptr<SceneLoadState>(a_state),
                             onComplete = std::move(a_onComplete)](
                                const basic::BasicSignalParameterPtr&) {
                                const SceneLoadStatePtr done = state.lock();
                                if (done == nullptr) {
                                    return;
                                }
                                std::erase(m_pending, done);
                                // Runs before the indicator is released, so the new screen is up
                                // by then. The local reference keeps the state alive after it left
                                // m_pending.
                                onComplete(*done);
                                hideIndicator();
                            }));
}

void SceneStack::showEntry(const SceneLoadState& a_state) {
    // An entry popped while it loaded stays hidden.
    AbstractSceneEntry* entry = a_state.SceneEntry();
    if (entry != nullptr && !a_state.Failed() && onStack(entry)) {
        entry->Show();
    }
}

void SceneStack::Pop(const Key& a_id, PopMode a_mode) {
    prune();
    popEntry(loadedEntry(a_id), a_mode);
}

void SceneStack::popEntry(AbstractSceneEntry* a_target, PopMode a_mode) {
    if (a_target == nullptr || !onStack(a_target)) {
        return;
    }
    Tracker::CloseScene(a_target->Id());
    const EntryRef target(a_target);
    // Each entry leaves the stack before it is called, and the end is read anew each round, so the
    // loop stays valid if that call changes the stack. With A, B, C from the bottom, popping B by
    // UnloadSingle hides C, unloads B and leaves A; Unload unloads both, Hide hides both.
    while (!m_scenes.empty()) {
        const EntryRef top = m_scenes.back();
        m_scenes.pop_back();
        AbstractSceneEntry* entry = top.Get();
        if (entry == nullptr) {
            continue;
        }
        const bool isTarget = top == target;
        if (a_mode == PopMode::Unload || (a_mode == PopMode::UnloadSingle && isTarget)) {
            unloadEntry(*entry);
        } else {
            entry->Hide();
        }
        // Asked again through the reference, as unloading may have destroyed the entry.
        if (AbstractSceneEntry* alive = top.Get()) {
            alive->Popped();
        }
        if (isTarget) {
            break;
        }
    }
}

void SceneStack::unloadEntry(AbstractSceneEntry& a_entry) {
    const EntryRef entry(&a_entry);
    // Off the loaded list first, so a push made during Unload does not find the entry as loaded.
    std::erase(m_loadedScenes, entry);
    // Name and scene are read before Unload, which may destroy the entry they come from.
    const Key name = EngineSceneName(a_entry.Id());
    const platform::Ref<platform::Scene> scene(&a_entry.Object().GetScene());
    a_entry.Unload();
    // The entry's own scene, unless it lives elsewhere: a second scene of the same name (one
    // the engine kept as its last scene, say) must not be unloaded in its place.
    platform::SceneManager& scenes = GetEngine().Scenes();
    platform::Scene* own = scene.Get();
    if (own != nullptr && own->IsLoaded() && !own->IsKeptScene() &&
        own->Name() == name.FullPath()) {
        scenes.UnloadSceneAsync(*own);
    } else {
        scenes.UnloadSceneAsync(name.FullPath());
    }
}

// Marks the old entry now and pops it only when the new one is ready, so it stays open during the
// load and after a failed one. Marks share one list: the first replacement to succeed pops every
// entry marked by then.
SceneLoadStatePtr SceneStack::Replace(const Key& a_id, bool a_configure, const Key& a_toReplaceId,
                                      PopMode a_mode) {
    prune();
    Tracker::ShowScene(a_id, topId());
    AbstractSceneEntry* toReplace = loadedEntry(a_toReplaceId);
    const bool marked = std::any_of(m_markedForReplace.begin(), m_markedForReplace.end(),
                                    [&](const auto& a_mark) { return a_mark.first.Get() == toReplace; });
    if (toReplace == nullptr) {
        debug::Logger::Warning(kTag, Format("Replace of {0} by {1}: {0} is not loaded; {1} is "
                                            "pushed and nothing is marked",
                                            a_toReplaceId, a_id));
    } else if (marked) {
        debug::Logger::Warning(
            kTag, Format("Replace of {0} by {1}: {0} is marked already; its first mark stays",
                         a_toReplaceId, a_id));
    } else {
        m_markedForReplace.emplace_back(toReplace, a_mode);
    }
    const auto state = basic::KObject::Make<SceneLoadState>();
    pushAdditive(state, a_id, a_configure);
    whenComplete(state, [this](const SceneLoadState& a_done) { finishReplace(a_done); });
    return state;
}

void SceneStack::finishReplace(const SceneLoadState& a_state) {
    AbstractSceneEntry* entry = a_state.SceneEntry();
    if (entry == nullptr || a_state.Failed()) {
        return;
    }
    // The new entry is taken off wherever it is (not only from the top), so popping an entry
    // below it cannot take it along, and it ends on top.
    const EntryRef taken(entry);
    // With A, B, C and A replaced by C: C comes off, popping A takes B along, and C returns alone.
    // An entry popped while it loaded is not on the stack here and is not put back.
    const bool wasOnStack = onStack(entry);
    std::erase(m_scenes, taken);
    popMarked();
    if (AbstractSceneEntry* alive = taken.Get(); alive != nullptr && wasOnStack) {
        m_scenes.push_back(taken);
        alive->Show();
    }
}

void SceneStack::popMarked() {
    // Taken over first, so a replacement started by a popped entry's slots marks into a fresh
    // list. A marked entry that an earlier pop took along is no longer on the stack, and popEntry
    // skips it.
    const std::vector<std::pair<EntryRef, PopMode>> marks = std::move(m_markedForReplace);
    m_markedForReplace.clear();
    for (const auto& [entry, mode] : marks) {
        popEntry(entry.Get(), mode);
    }
}

AbstractSceneEntry* SceneStack::Top() {
    prune();
    if (m_scenes.empty()) {
        debug::Logger::Error(kTag, "Top of an empty scene stack: no screen is open");
        return nullptr;
    }
    return m_scenes.back().Get();
}

Key SceneStack::topId() {
    prune();
    return m_scenes.empty() ? Key::Null() : m_scenes.back()->Id();
}

void SceneStack::SetActive(const Key& a_scene) {
    // Stored before the switch, so the change it raises already matches in onActiveSceneChanged,
    // and kept when the scene is not loaded yet.
    m_activeScene = a_scene;
    platform::SceneManager& scenes = GetEngine().Scenes();
    if (platform::Scene* scene = scenes.FindScene(a_scene.FullPath())) {
        scenes.SetActiveScene(*scene);
        return;
    }
    debug::Logger::Error(kTag, Format("Scene {0} cannot be made active: it is not loaded; it is "
                                      "made active once it is loaded and the active scene changes",
                                      a_scene));
}

void SceneStack::onActiveSceneChanged(platform::Scene&, platform::Scene& a_next) {
    // The name match also ends the recursion, as SetActiveScene below raises the change again with
    // the wanted scene.
    if (!m_activeScene.HasValue() || a_next.Name() == m_activeScene.FullPath()) {
        return;
    }
    platform::SceneManager& scenes = GetEngine().Scenes();
    // A scene on its way out (the change is the engine's answer to its unload) is not kept.
    if (platform::Scene* kept = scenes.FindScene(m_activeScene.FullPath());
        kept != nullptr && kept->IsLoaded() && !kept->IsDestroyed()) {
        scenes.SetActiveScene(*kept);
    }
}

std::vector<AbstractSceneEntry*> SceneStack::Scenes() {
    prune();
    std::vector<AbstractSceneEntry*> scenes;
    for (const EntryRef& entry : m_scenes) {
        scenes.push_back(entry.Get());
    }
    return scenes;
}

std::vector<AbstractSceneEntry*> SceneStack::LoadedScenes() {
    prune();
    std::vector<AbstractSceneEntry*> loaded;
    for (const EntryRef& entry : m_loadedScenes) {
        loaded.push_back(entry.Get());
    }
    return loaded;
}

Key SceneStack::EngineSceneName(const Key& a_id) const {
    const auto found = m_configured.find(a_id);
    return found != m_configured.end() ? found->second : Key();
}

// A destroyed entry reads as null through its reference. Callers that dereference an entry
// afterwards, as topId does, rely on this.
void SceneStack::prune() {
    const auto dead = [](const EntryRef& a_entry) { return a_entry.Get() == nullptr; };
    std::erase_if(m_loadedScenes, dead);
    std::erase_if(m_scenes, dead);
    std::erase_if(m_markedForReplace, [&](const auto& a_mark) { return dead(a_mark.first); });
}

AbstractSceneEntry* SceneStack::loadedEntry(const Key& a_id) const {
    for (const EntryRef& entry : m_loadedScenes) {
        AbstractSceneEntry* alive = entry.Get();
        if (alive != nullptr && alive->Id() == a_id) {
            return alive;
        }
    }
    return nullptr;
}

// Needs a non-null entry: null would match references to destroyed entries.
bool SceneStack::onStack(const AbstractSceneEntry* a_entry) const {
    return std::any_of(m_scenes.begin(), m_scenes.end(),
                       [a_entry](const EntryRef& a_held) { return a_held.Get() == a_entry; });
}

// The count lets overlapping loads share one indicator: two loads take it to 2, and only the step
// from 1 to 0 hides it.
void SceneStack::showIndicator() {
    if (m_indicatorUsers++ == 0) {
        if (game::ui::LoadingIndicator* indicator = game::ui::LoadingIndicator::Instance()) {
            indicator->Show();
        }
    }
}

void SceneStack::hideIndicator() {
    if (m_indicatorUsers > 0 && --m_indicatorUsers == 0) {
        if (game::ui::LoadingIndicator* indicator = game::ui::LoadingIndicator::Instance()) {
            indicator->Hide();
        }
    }
}

}  // namespace kel::scene
