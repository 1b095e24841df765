#pragma once
// DeckCard: a unit card of a deck row that can unfold a details area with the unit's stats or
// its abilities. Children (bare ids): DetailsArea ("DetailsArea"), StatArea ("StatArea") and
// AbilityArea ("AbilityArea", a detail ability list). Shown means ObjectEnabled.

#include <memory>

#include "content/capability/DetailAbilityListFrame.h"
#include "content/ui/control/AccessCardControl.h"
#include "core/mvc/KComponent.h"
#include "core/mvc/TableId.h"
#include "core/structure/Key.h"

namespace vandrel::deck {

class DeckCard : public ui::control::AccessCardControl {
public:
    DeckCard(kel::structure::Key a_id, kel::mvc::TableIdPtr a_modelId);

    // The card's Load; a unit's abilities then go into the ability area (any other payload
    // leaves the area as it is).
    void Load(const kel::mvc::KComponentPtr& a_payload) override;
    // Details and stats shown, abilities hidden.
    void ShowStats();
    // Details and abilities shown, stats hidden.
    void ShowAbilities();
    // The details area hidden (the stat and ability areas keep their flags).
    void HideDetails();

    [[nodiscard]] const kel::mvc::KComponentPtr& DetailsArea() const noexcept {
        return m_detailsArea;
    }
    [[nodiscard]] const kel::mvc::KComponentPtr& StatArea() const noexcept { return m_statArea; }
    [[nodiscard]] const capability::DetailAbilityListFramePtr& AbilityArea() const noexcept {
        return m_abilityArea;
    }

private:
    kel::mvc::KComponentPtr m_detailsArea;
    kel::mvc::KComponentPtr m_statArea;
    capability::DetailAbilityListFramePtr m_abilityArea;
};

using DeckCardPtr = std::shared_ptr<DeckCard>;

}  // namespace vandrel::deck

KEL_TYPE_NAME(vandrel::deck::DeckCard, "KEL.Game.Vandrel.Deck.DeckCard")
