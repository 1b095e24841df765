/*
 * Lets the player pick a hero card and passes the choice on to a waiting deck configuration. The
 * constructor builds the controls and connects the slots, and Init then fills the card list for
 * the stored faction. A change of current card runs itemChangedSlot, which updates the stat frame
 * and this window together. selectSlot reads the current card afresh from the list instead of
 * remembering it, so the list is the one source of the selection.
 */
#include "content/herosystem/HeroSelectionWindow.h"

#include <cstdint>

#include "battlefield/game/unit/Keys.h"
#include "content/herosystem/HeroCard.h"
#include "content/ui/DefaultButtons.h"
#include "content/ui/control/AccessCardControl.h"
#include "core/basic/KObject.h"
#include "core/basic/SlotDelegate.h"
#include "core/game/generic/ConfigurationSceneTransfer.h"
#include "core/structure/StaticKey.h"
#include "ui/scene/SceneRequests.h"
#include "ui/ui/Keys.h"
#include "ui/ui/controls/Keys.h"

namespace vandrel::herosystem {

using kel::basic::BasicSignalParameterPtr;
using kel::basic::KObject;
using kel::basic::SlotDelegate;
using kel::game::generic::ConfigurationSceneTransfer;
using kel::structure::Key;
using kel::structure::StaticKey;

namespace {
// The deck configuration waiting for its hero in the scene transfer store, and the scene of
// the deck configuration screen.
const Key& DeckConfigurationKey() {
    return StaticKey<"DeckConfiguration">();
}
}  // namespace

// The id is copied into the base because the select button's child id is still derived from it.
HeroSelectionWindow::HeroSelectionWindow(Key a_id,
                                         kel::resource::IResourceManagerPtr a_unitSpriteManager)
    : HeroDetailWindow(a_id, std::move(a_unitSpriteManager)),
      m_selectButton(
          KObject::Make<kel::ui::GraphicalTextButton>(ChildId(a_id, StaticKey<"SelectButton">()))) {
    ui::DefaultButtons::ConfigureSelectButton(*m_selectButton);
    m_selectButton->SetObjectEnabled(false);

    // The crafting window receives the list object that the base class created, so when Load or
    // Unload of the base changes the list, the crafting window's copy of the pointer sees the same
    // content.
    m_craftingWindow =
        KObject::Make<crafting::CraftingWindow>(StaticKey<"CraftingWindow">(), UnitTypeList());
    const auto& browser = m_craftingWindow->CardViewFrame();
    browser->HideTabs();
    browser->ActiveTabControl()->SetObjectEnabled(false);
    m_craftingWindow->Hud()->SetObjectEnabled(false);
    m_craftingWindow->DragArea()->SetObjectEnabled(false);

    const Key& released = kel::ui::Keys::Signal::Input().Released;
    // Connecting here, before Init can load the list, means that a change of current item during
    // that load already reaches the slot.
    browser->CardList()->Connect(this, kel::ui::controls::Keys::ListModel().CurrentItem,
                                 SlotDelegate(this, &HeroSelectionWindow::itemChangedSlot));
    m_craftingWindow->BackButton()->Connect(this, released,
                                            SlotDelegate(this, &HeroSelectionWindow::backSlot));
    m_selectButton->Connect(this, released, SlotDelegate(this, &HeroSelectionWindow::selectSlot));
}

void HeroSelectionWindow::Init(std::shared_ptr<const HeroDB> a_heroDB) {
    m_heroDB = std::move(a_heroDB);
    const ConfigurationSceneTransfer* store = ConfigurationSceneTransfer::Instance();
    // Without a store the faction is an empty key, and the comparison below then keeps only heroes
    // whose faction equals that key.
    const Key faction = store != nullptr
                            ? store->RetrieveConfig<Key>(kel::game::unit::Keys::Faction().Faction)
                            : Key();
    // A new model for each call keeps cards of an earlier faction from staying in the list.
    m_heroCardModel = KObject::Make<kel::ui::UIItemListModel>();
    if (m_heroDB != nullptr) {
        const auto& heroes = m_heroDB->Heroes();
        for (std::size_t i = 0; i < heroes.size(); ++i) {
            const HeroPtr& hero = heroes[i];
            if (hero == nullptr || hero->Faction() != faction) {
                continue;
            }
            // The index counts skipped heroes too. With factions Council, Vuzu, Council and
            // Council chosen, the two cards get the model ids 0 and 2, which still index Heroes()
            // directly.
            const kel::mvc::TableIdPtr modelId =
                kel::mvc::MakeTableId(static_cast<std::int32_t>(i));
            // The card takes the hero's id as its own; selectSlot depends on this when it hands
            // the card's id to the deck as the hero.
            auto card = KObject::Make<HeroCard>(hero->Id(), modelId);
            (void)m_heroCardModel->Insert(modelId, card);
            card->Load(hero);
        }
    }
    m_craftingWindow->CardViewFrame()->CardList()->Load(m_heroCardModel);
    m_craftingWindow->StatFrame()->Hide();
    m_craftingWindow->StatFrame()->Show();
}

void HeroSelectionWindow::itemChangedSlot(const BasicSignalParameterPtr&) {
    // The cast gives null for no current item and for an item of another type, so both lead to the
    // clearing branch.
    const auto* card = dynamic_cast<const ui::control::AccessCardControl*>(
        m_craftingWindow->CardViewFrame()->CardList()->CurrentItem().get());
    const auto& statFrame = m_craftingWindow->StatFrame();
    if (card != nullptr) {
        const auto hero = std::dynamic_pointer_cast<Hero>(card->Payload());
        // The button is not hidden again when the selection is lost, which is why selectSlot
        // checks for a current item itself.
        m_selectButton->SetObjectEnabled(true);
        statFrame->Load(hero);
        Load(hero);
        Show();
    } else {
        statFrame->Unload();
        Unload();
        Hide();
    }
}

void HeroSelectionWindow::selectSlot(const BasicSignalParameterPtr&) {
    const kel::ui::UIItemPtr current = m_craftingWindow->CardViewFrame()->CardList()->CurrentItem();
    if (current == nullptr) {
        return;
    }
    ConfigurationSceneTransfer* store = ConfigurationSceneTransfer::Instance();
    const auto deck =
        store != nullptr
            ? store->RetrieveConfig<kel::game::configuration::DBInsertDeckConfigurationPtr>(
                  DeckConfigurationKey())
            : nullptr;
    // Without a waiting deck configuration there is nothing to receive the hero, so no scene is
    // opened.
    if (deck == nullptr) {
        return;
    }
    // The hero is set through the retrieved pointer, before the push, and nothing is written back
    // to the store.
    deck->SetHero(current->Id());
    (void)kel::scene::SceneRequests::Push(DeckConfigurationKey(), false,
                                          kel::scene::PushMode::Single);
}

// Going back leaves the waiting deck configuration in the store as it is.
void HeroSelectionWindow::backSlot(const BasicSignalParameterPtr&) {
    (void)kel::scene::SceneRequests::Push(StaticKey<"Main">(), true, kel::scene::PushMode::Single);
}

}  // namespace vandrel::herosystem
