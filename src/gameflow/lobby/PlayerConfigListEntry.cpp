/*
 * Holds the model side of one player's row in a lobby: child controls with ids built from the
 * player's id, filled from a player configuration. Loading takes id, colour and name first, then
 * the faction and the deck if the player has them. Two parts take turns, the invitation to choose
 * a deck and the area showing the chosen one; loading a deck swaps the first for the second. The
 * row's view follows the colour property set here.
 */
#include "gameflow/lobby/PlayerConfigListEntry.h"

#include "battlefield/game/unit/Actor.h"
#include "content/translation/Keys.h"
#include "content/ui/control/AccessCardControl.h"
#include "core/basic/KObject.h"
#include "core/structure/StaticKey.h"
#include "data/resource/Keys.h"
#include "data/translation/Translator.h"
#include "platform/engine/ui/RichTextMarkup.h"
#include "ui/ui/ItemProperties.h"
#include "ui/ui/UIItemListModel.h"

namespace vandrel::lobby {

using kel::basic::KObject;
using kel::structure::Key;
using kel::structure::StaticKey;

PlayerConfigListEntry::PlayerConfigListEntry(Key a_playerId)
    : SelectableItem(a_playerId),
      m_playerId(a_playerId),
      m_deckCards(KObject::Make<kel::ui::controls::AbstractListControl>(
          ChildId(a_playerId, StaticKey<"DeckCards">()))),
      m_name(KObject::Make<kel::ui::Label>(ChildId(a_playerId, StaticKey<"Name">()))),
      m_faction(KObject::Make<kel::ui::Label>(ChildId(a_playerId, StaticKey<"Faction">()))),
      m_selectDeckParent(
          KObject::Make<kel::mvc::KComponent>(ChildId(a_playerId, StaticKey<"SelectDeckParent">()))),
      m_playerAreaParent(
          KObject::Make<kel::mvc::KComponent>(ChildId(a_playerId, StaticKey<"PlayerAreaParent">()))),
      m_heroImage(KObject::Make<kel::ui::Image>(ChildId(a_playerId, StaticKey<"HeroImage ">()))) {
    m_color = kel::ui::AddSignalizingProperty(*this, StaticKey<"Color">(), Key::Null());
    m_playerAreaParent->SetObjectEnabled(false);
}

// A player without a faction or deck leaves the faction label and both parts as they are, so a new
// entry keeps its invitation and its hidden player area. A null player changes nothing.
void PlayerConfigListEntry::Load(const configuration::PlayerConfigurationPtr& a_player,
                                 const kel::game::unit::IUnitLoaderPtr& a_unitLoader) {
    if (a_player == nullptr) {
        return;
    }
    // Must come before LoadDeck, which passes m_playerId to the unit loader for each template. The
    // child controls keep the ids built from the constructor's argument.
    m_playerId = a_player->PlayerId();
    m_color->SetValue(a_player->Color());
    m_name->SetText(platform::EscapeRichText(a_player->PlayerId().FullPath()));
    if (a_player->FactionType() != Key::Null()) {
        ChooseFaction(a_player->FactionType());
    }
    if (a_player->Deck() != nullptr) {
        LoadDeck(a_player->Deck(), a_player->Hero(), a_unitLoader);
    }
}

void PlayerConfigListEntry::LoadDeck(const kel::game::configuration::DeckConfigurationPtr& a_deck,
                                     const herosystem::HeroPtr& a_hero,
                                     const kel::game::unit::IUnitLoaderPtr& a_unitLoader) {
    // The swap also happens for a null deck: the invitation goes, the list gets an empty model and
    // the player area is shown.
    m_selectDeckParent->SetObjectEnabled(false);
    auto model = KObject::Make<kel::ui::UIItemListModel>();
    if (a_deck != nullptr) {
        for (const auto& unit : a_deck->UnitConfigurations()) {
            if (unit == nullptr) {
                continue;
            }
            auto card = KObject::Make<ui::control::AccessCardControl>(unit->ConfigId(), unit->UnitTableId());
            if (a_unitLoader != nullptr) {
                card->Load(a_unitLoader->Template(unit, m_playerId));
            }
            (void)model->Append(card);
        }
    }
    // Loading a newly made model means that a second deck replaces the cards of the first instead
    // of adding to them.
    m_deckCards->Load(model);
    if (a_hero != nullptr && a_hero->Resources() != nullptr) {
        const auto picture =
            std::dynamic_pointer_cast<kel::resource::IResourceOf<platform::Picture>>(
                a_hero->Resources()->FindResource(kel::resource::Keys::Sprite().CardSprite));
        // Without a hero, resources or a picture of this type, the image keeps what it showed
        // before.
        if (picture != nullptr) {
            m_heroImage->Load(picture);
        }
    }
    m_playerAreaParent->SetObjectEnabled(true);
}

void PlayerConfigListEntry::ChooseFaction(const Key& a_faction) {
    m_faction->SetText(kel::translation::Translator::Translation(
        a_faction, translation::Keys::Namespace().Faction));
}

// Leaves the player area alone, so before a deck is loaded neither part shows.
void PlayerConfigListEntry::NonSelectable() {
    m_selectDeckParent->SetObjectEnabled(false);
}

}  // namespace vandrel::lobby
