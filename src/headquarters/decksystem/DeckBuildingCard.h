#pragma once
// DeckBuildingCard: one unit card of the deck building frame, filling as its unit is built.
// CardSprite (id + "CardSprite") shows the unit's "BuildCardSprite" picture; its fill is how
// much of the unit is done. Loading a unit that holds resource links without that picture
// logs "Cant find BuildCardSprite for {0}" (the card's id) and leaves the sprite empty.

#include <memory>

#include "content/ui/control/AccessCardControl.h"
#include "core/basic/TypeName.h"
#include "core/structure/Key.h"
#include "ui/ui/Image.h"

namespace vandrel::decksystem {

class DeckBuildingCard : public ui::control::AccessCardControl {
public:
    DeckBuildingCard(kel::structure::Key a_id, kel::mvc::TableIdPtr a_modelId);

    // The card's load, then the picture (see above).
    void Load(const kel::mvc::KComponentPtr& a_payload) override;

    [[nodiscard]] const kel::ui::ImagePtr& CardSprite() const noexcept { return m_cardSprite; }

private:
    kel::ui::ImagePtr m_cardSprite;
};

using DeckBuildingCardPtr = std::shared_ptr<DeckBuildingCard>;

// The filling of a deck's cards as its build advances: with n cards each takes a step of
// 100 / n percent (at least 1). At a percentage p, the cards before p / step are full and
// enabled, the cards after it empty and disabled, and the card at it becomes the filling card
// (enabled; the one before it is filled up) and shows (p mod step) / step, at once, so a
// frame opened during a build shows the right share. No cards fill nothing.
class DeckCardFill {
public:
    void Fill(const std::vector<DeckBuildingCardPtr>& a_cards, int a_percentage);
    // Forgets the filling card (a new deck).
    void Reset() noexcept { m_current = nullptr; }
    [[nodiscard]] const DeckBuildingCardPtr& Current() const noexcept { return m_current; }

private:
    DeckBuildingCardPtr m_current;
};

}  // namespace vandrel::decksystem

KEL_TYPE_NAME(vandrel::decksystem::DeckBuildingCard, "KEL.Game.Vandrel.DeckSystem.DeckBuildingCard")
