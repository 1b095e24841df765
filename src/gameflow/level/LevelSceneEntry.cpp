/*
 * Loads what a match needs and then builds the controller that plays it. Load reads the
 * configuration, gathers the separate loads as steps and joins them into one completeable, which
 * the caller receives and startSlot waits for. startSlot then collects level, loader, UI and
 * network seat and hands them to a GameController. The level and the UI source must therefore be
 * set before the steps complete, and m_configuration and m_networkMatch carry what Load took from
 * the store across the wait.
 */
#include "gameflow/level/LevelSceneEntry.h"

#include <utility>
#include <vector>

#include "battlefield/audio/AudioManager.h"
#include "content/crafting/CraftingController.h"
#include "content/crafting/ResourceSelectors.h"
#include "content/ui/UIResourceController.h"
#include "core/basic/CompleteableCompressor.h"
#include "core/basic/CompletedCompleteable.h"
#include "core/basic/KObject.h"
#include "core/basic/Keys.h"
#include "core/basic/SlotDelegate.h"
#include "core/basic/WhenCompleted.h"
#include "core/debug/Logger.h"
#include "core/game/generic/ConfigurationSceneTransfer.h"
#include "core/structure/StaticKey.h"
#include "data/resource/Keys.h"
#include "mechanics/network/NetworkConnector.h"
#include "ui/scene/SceneRequests.h"

namespace vandrel::level {

using kel::basic::ICompleteable;
using kel::structure::Key;
using kel::structure::StaticKey;

const Key& LevelSceneEntry::kLevel1() {
    return StaticKey<"Level1">();
}

const Key& LevelSceneEntry::kAudioTrack() {
    return StaticKey<"Council.Map.ClubMetal.Loop">();
}

std::shared_ptr<ICompleteable> LevelSceneEntry::Load() {
    // A repeated call gets the same completeable, finished or not, so nothing is loaded or pushed
    // twice.
    if (m_loading != nullptr) {
        return m_loading;
    }
    auto* store = kel::game::generic::ConfigurationSceneTransfer::Instance();
    const Key& key = configuration::GameConfiguration::kGameConfiguration();
    m_configuration = store != nullptr && store->ContainsConfig(key)
                          ? store->RetrieveConfig<configuration::GameConfigurationPtr>(key)
                          : nullptr;
    if (m_configuration == nullptr) {
        kel::debug::Logger::Error(kTag, "no GameConfiguration is stored; back to Main");
        (void)kel::scene::SceneRequests::Push(StaticKey<"Main">(), true,
                                              kel::scene::PushMode::Single);
        // The caller gets a completeable that is already done, so it does not wait for a level
        // that will not come. startSlot is not connected on this path, so no controller is made.
        m_loading = kel::basic::CompletedCompleteable::Make();
        return m_loading;
    }
    const Key& matchKey = configuration::GameConfiguration::kNetworkMatch();
    // The store needs no null check here, since a configuration can only have come out of an
    // existing one.
    if (store->ContainsConfig(matchKey)) {
        m_networkMatch = store->RetrieveConfig<kel::network::NetworkMatchPtr>(matchKey);
        store->RemoveConfig(matchKey);  // one match's: a later level makes or gets its own
    }
    std::vector<std::shared_ptr<ICompleteable>> steps;
    // Audio and crafting each add a step only if their manager exists; without one the level loads
    // with fewer steps.
    if (auto* audio = kel::audio::AudioManager::Instance()) {
        steps.push_back(audio->Load(kAudioTrack(), kel::resource::Keys::Audio().Track));
    }
    if (auto* crafting = crafting::CraftingController::Instance()) {
        crafting::DeckListResourceSelector::DeckList decks;
        for (const auto& player : m_configuration->Players()) {
            // Players without a deck add nothing to the selection and do not stop the load.
            if (player != nullptr && player->Deck() != nullptr) {
                decks.push_back(player->Deck());
            }
        }
        const auto& sprites = kel::resource::Keys::Sprite();
        const auto& templates = kel::resource::Keys::Template();
        const crafting::DeckListResourceSelector selector(
            std::move(decks), false,
            {{StaticKey<"Unit">(),
              {templates.GameTemplate, sprites.BuildCardSprite, sprites.TypeIcon}},
             {StaticKey<"Equipment">(), {templates.GameModel}}},
            kel::resource::ResourceSelector::UnloadMode::None);
        steps.push_back(crafting->Load(selector));
    }
    steps.push_back(vandrel::ui::UIResourceController::Instance().InitGameResources());
    steps.push_back(kel::scene::SceneRequests::Push(StaticKey<"GameUI">(), true,
                                                    kel::scene::PushMode::Additive));
    // All steps are started by now, so they run side by side, and the slowest one decides when
    // startSlot is called.
    m_loading = kel::basic::KObject::Make<kel::basic::CompleteableCompressor>(steps);
    (void)kel::basic::WhenCompleted(m_loading, this,
                                    kel::basic::SlotDelegate(this, &LevelSceneEntry::startSlot));
    return m_loading;
}

void LevelSceneEntry::startSlot(const kel::basic::BasicSignalParameterPtr&) {
    // An entry makes one controller only; a further completion must not replace a match already
    // set up.
    if (m_controller != nullptr) {
        return;
    }
    if (auto* audio = kel::audio::AudioManager::Instance()) {
        audio->PlayMusic(kAudioTrack());
    }
    const auto* crafting = crafting::CraftingController::Instance();
    const auto ui = m_gameUISource ? m_gameUISource() : nullptr;
    // A loader set on the entry wins over the crafting controller's. If both are missing it is
    // null, as is the UI without a source, and GameController::Init then logs an error and sets up
    // no match.
    const kel::game::unit::UnitLoaderPtr loader = m_loader != nullptr   ? m_loader
                                                  : crafting != nullptr ? crafting->UnitLoader()
                                                                        : nullptr;
    // Stays empty without a connector, which is enough for a local match. The lobby's network
    // match is moved into it, so the entry gives up its own reference.
    NetworkSeat seat;
    if (auto* connector = kel::network::NetworkConnector::Instance()) {
        seat = NetworkSeat{connector, connector->SharedClient(), std::move(m_networkMatch)};
    }
    m_controller = kel::basic::KObject::Make<GameController>(MatchStage{m_level.Get(), loader}, ui,
                                                             std::move(seat));
    // Passes the configuration taken in Load instead of having the controller read the store
    // again, so the match fits the decks that were loaded even if the stored entry has changed
    // since.
    m_controller->Init(m_configuration);
}

}  // namespace vandrel::level
