/*
 * Builds the chain of start-up steps for the scene "Main" and starts it before handing it back, so
 * the caller waits on work already under way. Both entry classes go through beginLoad, which puts
 * the once-per-process steps at the front; the caller then adds its scene and colour steps and
 * calls Execute. An absent service or scene stack counts as done, so the chain moves on. Two flags
 * guard the work: m_loaded for one entry, and a static m_globalLoaded that each class keeps for
 * itself.
 */
#include "gameflow/startup/MainSceneEntry.h"

#include <string>
#include <vector>

#include "content/crafting/CraftingController.h"
#include "content/ui/Keys.h"
#include "content/ui/UIResourceController.h"
#include "core/basic/CompletableSequence.h"
#include "core/basic/CompleteableCompressor.h"
#include "core/basic/CompletedCompleteable.h"
#include "core/basic/KObject.h"
#include "core/basic/SlotDelegate.h"
#include "core/basic/WhenCompleted.h"
#include "core/basic/renderer/ScreenConfig.h"
#include "core/structure/StaticKey.h"
#include "gameflow/Version.h"
#include "gameflow/menu/MenuSceneEntries.h"
#include "platform/engine/Engine.h"
#include "ui/game/ui/LoadingIndicator.h"
#include "ui/game/ui/UIButtonSystem.h"
#include "ui/game/ui/UIDialogSystem.h"
#include "ui/game/ui/UIDynamicShowSystem.h"
#include "ui/game/ui/UIMessageSystem.h"
#include "ui/scene/SceneStack.h"
#include "ui/ui/engine/ColorDB.h"

namespace vandrel::startup {

using kel::basic::CompletedCompleteable;
using kel::basic::CompleteableCompressor;
using kel::basic::ICompleteable;
using kel::basic::KObject;
using kel::structure::Key;
using kel::structure::StaticKey;

namespace {

// Gives the sequence something to wait on when a step hands back null: null becomes an already
// completed completable, and a real one is moved through unchanged.
std::shared_ptr<ICompleteable> Started(std::shared_ptr<ICompleteable> a_step) {
    return a_step != nullptr ? std::move(a_step) : CompletedCompleteable::Make();
}

}  // namespace

const Key& MainSceneEntry::kMain() {
    return StaticKey<"Main">();
}

void MainSceneEntry::Start() {
    (void)Load();
}

std::shared_ptr<ICompleteable> MainSceneEntry::Load() {
    if (m_loaded) {
        return CompletedCompleteable::Make();
    }
    // Set before any step runs, so a second call made while the first chain is still in progress
    // also returns at once. Its completed result does not mean that the first chain has finished.
    m_loaded = true;
    const auto sequence = beginLoad(m_globalLoaded, m_version.Get());
    // The scenes must come before the colours, since loadDB needs the ColorDB that is there while
    // UIDB is loaded.
    sequence->AddCompletable(&MainSceneEntry::loadScenes);
    sequence->AddCompletable(&MainSceneEntry::loadDB);
    sequence->Execute();
    return sequence;
}

// The flag comes by reference so that each entry class can pass its own. The sequence is returned
// before Execute, so the caller can still add steps behind these.
std::shared_ptr<kel::basic::CompletableSequence> MainSceneEntry::beginLoad(
    bool& a_globalLoaded, platform::TextGraphic* a_version) {
    auto sequence = KObject::Make<kel::basic::CompletableSequence>();
    if (!a_globalLoaded) {
        // Set when the steps are queued, not when they complete: a later entry of the same class
        // gets a sequence without them even if they are still running.
        a_globalLoaded = true;
        platform::Engine::Current().Time().SetTargetFrameRate(kFrameRate);
        (void)crafting::CraftingController::Instance();
        sequence->AddCompletable(&MainSceneEntry::loadDynamicShowSytem);
        sequence->AddCompletable(&MainSceneEntry::loadMessageSystem);
    }
    // Outside the once-only block because each entry has its own label; a null label just leaves
    // the text out.
    if (a_version != nullptr) {
        a_version->SetText(std::string(Version::Game));
    }
    return sequence;
}

std::shared_ptr<ICompleteable> MainSceneEntry::loadDynamicShowSytem() {
    const auto& keys = ui::Keys::Resources();
    auto* system = kel::game::ui::UIDynamicShowSystem::Instance();
    if (system == nullptr) {
        return CompletedCompleteable::Make();
    }
    return Started(
        system->Init(kel::basic::renderer::ScreenConfig::Oriented(keys.Canvas), keys.UI));
}

std::shared_ptr<ICompleteable> MainSceneEntry::loadMessageSystem() {
    const auto& keys = ui::Keys::Resources();
    const auto& areas = ui::Keys::MessageArea();
    // A service without an instance adds nothing, so this holds between one and five steps. The
    // compressor joins them into one completable for the sequence to wait on.
    std::vector<std::shared_ptr<ICompleteable>> steps;
    steps.push_back(ui::UIResourceController::Instance().InitCraftingResources());
    if (auto* indicator = kel::game::ui::LoadingIndicator::Instance()) {
        steps.push_back(indicator->Init(areas.MostTopArea, keys.UI));
    }
    if (auto* messages = kel::game::ui::UIMessageSystem::Instance()) {
        steps.push_back(
            messages->Init(areas.MainMessageArea, keys.UI, {keys.MessageError, keys.MessageWarning}));
    }
    if (auto* dialogs = kel::game::ui::UIDialogSystem::Instance()) {
        steps.push_back(dialogs->Init(areas.DialogArea, keys.UI,
                                      {keys.DialogOkay, keys.DialogApplyRevert, keys.DialogTextInput}));
    }
    if (auto* buttons = kel::game::ui::UIButtonSystem::Instance()) {
        steps.push_back(buttons->Init(areas.ButtonArea, keys.UI,
                                      {keys.ButtonCircle, keys.ButtonCircleSpacer, keys.ButtonQuad}));
    }
    return KObject::Make<CompleteableCompressor>(steps);
}

std::shared_ptr<ICompleteable> MainSceneEntry::loadScenes() {
    auto* stack = kel::scene::SceneStack::Instance();
    if (stack == nullptr) {
        return CompletedCompleteable::Make();
    }
    std::vector<std::shared_ptr<ICompleteable>> loads;
    loads.push_back(stack->Push(StaticKey<"UIDB">(), false, kel::scene::PushMode::Additive));
    loads.push_back(
        stack->Push(StaticKey<"CampaignSelection">(), true, kel::scene::PushMode::Additive));
    return KObject::Make<CompleteableCompressor>(loads);
}

std::shared_ptr<ICompleteable> MainSceneEntry::loadDB() {
    // The table takes its colours now, while UIDB is loaded: the first screen pushed alone
    // (the headquarters) unloads UIDB, and the colours must outlive it.
    if (const auto* colors = kel::ui::engine::ColorDB::Instance()) {
        (void)colors->Fill();
    }
    return CompletedCompleteable::Make();
}

void MainSceneEntry_deprecated::Start() {
    (void)Load();
}

std::shared_ptr<ICompleteable> MainSceneEntry_deprecated::Load() {
    if (m_loaded) {
        return CompletedCompleteable::Make();
    }
    m_loaded = true;
    const auto sequence = MainSceneEntry::beginLoad(m_globalLoaded, m_version.Get());
    const platform::Ref<MainSceneEntry_deprecated> self(this);
    // This loadScenes is not static and may run long after Load has returned. The lambda therefore
    // holds a Ref and looks at it when called: if it gives null by then, the step counts as done
    // and nothing is pushed.
    sequence->AddCompletable([self]() -> std::shared_ptr<ICompleteable> {
        MainSceneEntry_deprecated* entry = self.Get();
        return entry != nullptr ? entry->loadScenes() : CompletedCompleteable::Make();
    });
    sequence->AddCompletable(&MainSceneEntry::loadDB);
    sequence->Execute();
    return sequence;
}

std::shared_ptr<ICompleteable> MainSceneEntry_deprecated::loadScenes() {
    auto* stack = kel::scene::SceneStack::Instance();
    if (stack == nullptr) {
        return CompletedCompleteable::Make();
    }
    std::vector<std::shared_ptr<ICompleteable>> loads;
    loads.push_back(stack->Push(StaticKey<"UIDB">(), false, kel::scene::PushMode::Additive));
    loads.push_back(
        stack->Push(StaticKey<"FactionSelection">(), true, kel::scene::PushMode::Additive));
    m_mainMenuLoader = stack->Push(StaticKey<"MainMenu">(), true, kel::scene::PushMode::Additive);
    loads.push_back(m_mainMenuLoader);
    // The same completable goes back to the sequence and triggers showMainMenu, so the menu waits
    // for all three pushes. Without a scene stack the method has already returned and no menu is
    // shown from here.
    auto loaded = KObject::Make<CompleteableCompressor>(loads);
    (void)kel::basic::WhenCompleted(
        loaded, this, kel::basic::SlotDelegate(this, &MainSceneEntry_deprecated::showMainMenu));
    return loaded;
}

void MainSceneEntry_deprecated::showMainMenu(const kel::basic::BasicSignalParameterPtr&) {
    // Looked up only now, after the push of its scene has completed. If the entry or its frame is
    // missing, nothing is shown.
    auto* menu = platform::Engine::Current().FindObjectOfType<menu::MainMenuSceneEntry>();
    if (menu != nullptr && menu->MainMenu() != nullptr) {
        menu->MainMenu()->Show();
    }
}

}  // namespace vandrel::startup
