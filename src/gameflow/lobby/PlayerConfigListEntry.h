#pragma once
// PlayerConfigListEntry: one player of a lobby's list (id the player's id): its name (the
// full path of the player's id, escaped for rich text: the id of a network peer comes from
// the peer), its faction's translation (namespace "Faction"), its colour ("Color", a
// signalizing key property, none at first), the part inviting the deck choice
// (SelectDeckParent, entry id + "SelectDeckParent") and the part showing the chosen deck
// (PlayerAreaParent, entry id + "PlayerAreaParent", hidden at first) with one card per unit of
// the deck (DeckCards, entry id + "DeckCards") and the hero's card picture (HeroImage, entry
// id + "HeroImage " with its trailing blank). The select button (SelectableItem) is what the
// lobby connects a human's deck choice to. Shown and hidden mean ObjectEnabled.

#include <memory>

#include "battlefield/game/configuration/DeckConfiguration.h"
#include "battlefield/game/unit/IUnitLoader.h"
#include "content/herosystem/Hero.h"
#include "core/basic/SignalizingProperty.h"
#include "core/basic/TypeName.h"
#include "core/mvc/KComponent.h"
#include "core/structure/Key.h"
#include "gameflow/configuration/PlayerConfiguration.h"
#include "ui/ui/Image.h"
#include "ui/ui/Label.h"
#include "ui/ui/SelectableItem.h"
#include "ui/ui/controls/AbstractListControl.h"

namespace vandrel::lobby {

class PlayerConfigListEntry : public kel::ui::SelectableItem {
public:
    explicit PlayerConfigListEntry(kel::structure::Key a_playerId);

    // Shows the player: id, colour, name, the faction when it has one, the deck when it has one.
    void Load(const configuration::PlayerConfigurationPtr& a_player,
              const kel::game::unit::IUnitLoaderPtr& a_unitLoader);
    // Shows the deck: no more invitation, one card per unit configuration (its template from
    // the loader, in the player's category), the hero's "CardSprite", the deck part shown.
    void LoadDeck(const kel::game::configuration::DeckConfigurationPtr& a_deck,
                  const herosystem::HeroPtr& a_hero,
                  const kel::game::unit::IUnitLoaderPtr& a_unitLoader);
    // The faction's translation on the faction label.
    void ChooseFaction(const kel::structure::Key& a_faction);
    // No deck choice: the invitation hidden.
    void NonSelectable();

    [[nodiscard]] const kel::structure::Key& PlayerId() const noexcept { return m_playerId; }
    [[nodiscard]] kel::structure::Key Color() const { return m_color->Value(); }
    [[nodiscard]] const kel::ui::controls::AbstractListControlPtr& DeckCards() const noexcept {
        return m_deckCards;
    }
    [[nodiscard]] const kel::ui::LabelPtr& Name() const noexcept { return m_name; }
    [[nodiscard]] const kel::ui::LabelPtr& Faction() const noexcept { return m_faction; }
    [[nodiscard]] const kel::mvc::KComponentPtr& SelectDeckParent() const noexcept {
        return m_selectDeckParent;
    }
    [[nodiscard]] const kel::mvc::KComponentPtr& PlayerAreaParent() const noexcept {
        return m_playerAreaParent;
    }
    [[nodiscard]] const kel::ui::ImagePtr& HeroImage() const noexcept { return m_heroImage; }

private:
    kel::structure::Key m_playerId;
    kel::basic::SignalizingPropertyPtr<kel::structure::Key> m_color;
    kel::ui::controls::AbstractListControlPtr m_deckCards;
    kel::ui::LabelPtr m_name;
    kel::ui::LabelPtr m_faction;
    kel::mvc::KComponentPtr m_selectDeckParent;
    kel::mvc::KComponentPtr m_playerAreaParent;
    kel::ui::ImagePtr m_heroImage;
};

using PlayerConfigListEntryPtr = std::shared_ptr<PlayerConfigListEntry>;

}  // namespace vandrel::lobby

KEL_TYPE_NAME(vandrel::lobby::PlayerConfigListEntry, "KEL.Game.Vandrel.Lobby.PlayerConfigListEntry")
