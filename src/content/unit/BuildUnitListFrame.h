#pragma once
// BuildUnitListFrame: the in-game list of build cards: one drag card per unit configuration of
// the active player's deck, the hero's left out, from which the player picks the unit to build
// and confirms the build by dragging the card. A card's id is its configuration's id, its
// model id TableId(c) for the c-th card, and it shows the configuration's template unit with
// the build card picture of its unit type (from the unit sprite manager given at construction,
// when the template has none).
//
// A click selects a card ("Selected"; a click on the selected card does nothing). While
// focused, clicks are ignored and every card but the focused configuration's is disabled. A
// completed drag of the selected card emits "Confirmed" (the card is still the selected one for
// its listeners) and unselects; a drag of another card, or with no card selected, does nothing.

#include <memory>
#include <vector>

#include "battlefield/game/unit/Actor.h"
#include "battlefield/game/unit/Faction.h"
#include "content/ui/control/DragAccessCardControl.h"
#include "content/ui/viewmodel/CardListFrame.h"
#include "core/structure/Key.h"
#include "data/resource/IResourceManager.h"

namespace vandrel::unit {

class BuildUnitListFrame : public ui::viewmodel::CardListFrame {
public:
    BuildUnitListFrame(kel::structure::Key a_id,
                       kel::resource::IResourceManagerPtr a_imageResourceManager);

    // Replaces the cards by those of the player's deck (see above); a configuration without
    // template gives no card. The list control's automatic selection is switched off.
    void Load(const std::shared_ptr<kel::game::unit::Faction>& a_player);
    // The selected card's unit; none without a selected card.
    [[nodiscard]] kel::game::unit::ActorPtr CurrentUnitBuildTemplate() const;
    // Focused; every card whose id differs from the configuration id is disabled.
    void Focus(const kel::structure::Key& a_configId);
    // Every card enabled, not focused, unselected.
    void Unfocus();

    // The cards of the latest load, in list order.
    [[nodiscard]] const std::vector<ui::control::DragAccessCardControlPtr>& BuildCards()
        const noexcept {
        return m_buildCards;
    }
    [[nodiscard]] bool Focused() const noexcept { return m_focused; }

protected:
    // Ignored while focused and for the selected card; else the card is selected.
    void onCardClicked(const ui::control::AccessCardControlPtr& a_card) override;

private:
    std::vector<ui::control::DragAccessCardControlPtr> m_buildCards;
    kel::resource::IResourceManagerPtr m_imageResourceManager;
    bool m_focused = false;
};

using BuildUnitListFramePtr = std::shared_ptr<BuildUnitListFrame>;

}  // namespace vandrel::unit

KEL_TYPE_NAME(vandrel::unit::BuildUnitListFrame, "KEL.Game.Vandrel.Unit.BuildUnitListFrame")
