// SceneStack: loading a scene and finding its entry.

#include <algorithm>
#include <vector>

#include "core/basic/Format.h"
#include "core/basic/renderer/ScreenConfig.h"
#include "core/debug/Logger.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "ui/scene/SceneStack.h"

namespace kel::scene {

using structure::Key;

// The load is listed before its routine starts, so loadInFlight can already find it when the
// routine's first code runs. Completed loads are dropped only here, which means the list may hold
// finished ones until the next load starts.
void SceneStack::startLoad(const SceneLoadStatePtr& a_state, const Key& a_id, bool a_configure,
                           PushMode a_mode) {
    std::erase_if(m_inFlight, [](const InFlight& a_load) { return a_load.state->Completed(); });
    m_inFlight.push_back({a_id, a_state});
    // Without a valid routine nothing else would complete the state, and a later push of the id
    // would join a load that never ends.
    if (!StartRoutine(loadRoutine(a_state, a_id, a_configure, a_mode)).IsValid()) {
        debug::Logger::Error(kTag, Format("Scene {0} cannot be loaded: the scene stack is inactive",
                                          a_id));
        a_state->Fail();
    }
}

// The parameters are taken by value because the routine outlives the call that started it;
// references could dangle after the first yield.
platform::Routine SceneStack::loadRoutine(SceneLoadStatePtr a_state, Key a_id, bool a_configure,
                                          PushMode a_mode) {
    if (a_mode == PushMode::Single) {
        // Every screen goes with the scenes the single load replaces: unloaded, no Popped.
        for (const EntryRef& entry : std::vector<EntryRef>(m_loadedScenes)) {
            // The loop walks a copy, so an Unload that changes m_loadedScenes cannot upset the
            // iteration.
            if (AbstractSceneEntry* alive = entry.Get()) {
                alive->Unload();
            }
        }
        m_loadedScenes.clear();
        m_scenes.clear();
    }
    const Key name = a_configure ? basic::renderer::ScreenConfig::Configured(a_id) : a_id;
    // Each load overwrites the name: an id loaded plain and later configured maps to the
    // configured name from then on.
    m_configured.insert_or_assign(a_id, name);
    const auto operation = GetEngine().Scenes().LoadSceneAsync(
        name.FullPath(), a_mode == PushMode::Single ? platform::LoadSceneMode::Single
                                                    : platform::LoadSceneMode::Additive);
    while (!operation->IsDone()) {
        co_yield platform::NextFrame{};
    }
    prune();
    // A failed load and a scene without a fitting entry both end as a null entry; the scene
    // pointer tells failLoad which it was.
    platform::Scene* scene = operation->Succeeded() ? operation->GetScene() : nullptr;
    AbstractSceneEntry* entry = scene != nullptr ? findEntry(a_id, scene) : nullptr;
    if (entry == nullptr) {
        failLoad(*a_state, a_id, name, scene, a_mode);
        co_return;
    }
    const EntryRef found(entry);
    a_state->SetSceneEntry(entry);
    // Marked entries go before the new one is stacked, since a pop also takes everything above its
    // target. With A, B on the stack and B marked, this leaves A and then A, N; stacking N first
    // would lose it together with B.
    popMarked();
    m_loadedScenes.push_back(found);
    a_state->WaitFor(entry->Load());
    // The entry is looked up again through its ref, since Load may have destroyed it, and is not
    // added twice if it is on the stack by now.
    if (AbstractSceneEntry* alive = found.Get(); alive != nullptr && !onStack(alive)) {
        m_scenes.push_back(found);
    }
    a_state->Succeed();
}

AbstractSceneEntry* SceneStack::findEntry(const Key& a_id, const platform::Scene* a_scene) const {
    const auto fits = [&](AbstractSceneEntry* a_entry) {
        // Entries already held are passed over, so an older scene with the same id cannot supply
        // its entry for the new load.
        return a_entry->Id() == a_id &&
               std::none_of(m_loadedScenes.begin(), m_loadedScenes.end(),
                            [a_entry](const EntryRef& a_held) { return a_held.Get() == a_entry; });
    };
    // The loaded scene's own entry first: another scene of the same name (one the engine could
    // not unload) may still hold an entry of the id.
    for (const platform::SceneObject* root : a_scene->RootObjects()) {
        for (AbstractSceneEntry* entry : root->GetBehaviorsInChildren<AbstractSceneEntry>()) {
            if (fits(entry)) {
                return entry;
            }
        }
    }
    for (AbstractSceneEntry* entry : GetEngine().FindObjectsOfType<AbstractSceneEntry>()) {
        if (fits(entry)) {
            return entry;
        }
    }
    return nullptr;
}

void SceneStack::failLoad(SceneLoadState& a_state, const Key& a_id, const Key& a_name,
                          platform::Scene* a_scene, PushMode a_mode) {
    if (a_scene == nullptr) {
        debug::Logger::Error(kTag, Format("Scene {0} cannot be loaded; {1} is not pushed", a_name,
                                          a_id));
    } else {
        debug::Logger::Error(kTag, Format("Scene {0} has no active entry {1}; nothing is pushed",
                                          a_name, a_id));
        // A scene loaded with Single stays, as it has already taken the place of the others.
        if (a_mode == PushMode::Additive) {
            GetEngine().Scenes().UnloadSceneAsync(*a_scene);  // nothing would ever unload it
        }
    }
    // The load that finished consumes the marks, as a load that succeeds does; the marked
    // screens stay, since their replacement did not come.
    m_markedForReplace.clear();
    // Failing comes last, so callbacks run by the completion find the marks already cleared.
    a_state.Fail();
}

SceneLoadStatePtr SceneStack::loadInFlight(const Key& a_id) const {
    for (const InFlight& load : m_inFlight) {
        // Completed loads can still be listed; skipping them lets a push after a failure start
        // afresh.
        if (load.id == a_id && !load.state->Completed()) {
            return load.state;
        }
    }
    return nullptr;
}

}  // namespace kel::scene
