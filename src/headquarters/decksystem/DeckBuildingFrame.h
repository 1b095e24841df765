#pragma once
// DeckBuildingFrame: the frame of the running deck build in the deck overview, in place of the
// build controls: the progress frame's name (the deck's), bar, time left, finish and cancel
// buttons, plus the deck's hero (HeroButton, id + "HeroName", labelled with the hero's name)
// and one building card per unit of the deck (DeckCardList, id + "DeckCards") that fill one by
// one as the build advances (DeckCardFill).
//
// Load(deck) shows a deck whose templates are loaded (none: no name, hero or cards, as for a
// build of a deck that is not listed); when the deck stock reports a running
// build, that build is shown at once (one tick right away) and the timer repeats every second.
// Each tick refreshes bar and time, hides the frame once the build has completed, and fills the
// cards while the frame is shown. The finish button offers the instant finish for the deck's
// full price (Deck.RadBuyCost); the cancel button asks "Progress.Cancel" ("Base") with the deck
// name, and its apply cancels the build (no refund) and hides the frame. The overview connects
// the hero button.

#include <memory>
#include <vector>

#include "battlefield/game/unit/Deck.h"
#include "core/basic/BasicSignalParameter.h"
#include "core/basic/TypeName.h"
#include "core/structure/Key.h"
#include "headquarters/decksystem/DeckBuildingCard.h"
#include "headquarters/decksystem/DeckStockManager.h"
#include "headquarters/ui/InstantFinishDialog.h"
#include "headquarters/ui/ProgressBuildingFrame.h"
#include "ui/ui/TextButton.h"
#include "ui/ui/controls/AbstractListControl.h"

namespace vandrel::decksystem {

class DeckBuildingFrame : public ui::ProgressBuildingFrame {
public:
    DeckBuildingFrame(kel::structure::Key a_id, ui::InstantFinishDialogPtr a_finishDialog,
                      DeckStockManagerPtr a_deckStocks);

    // Shows the deck (see above).
    void Load(const kel::game::unit::DeckPtr& a_deck);

    [[nodiscard]] const kel::ui::TextButtonPtr& HeroButton() const noexcept {
        return m_heroButton;
    }
    [[nodiscard]] const kel::ui::controls::AbstractListControlPtr& DeckCardList() const noexcept {
        return m_deckCardList;
    }
    // The deck shown; none before the first Load.
    [[nodiscard]] const kel::game::unit::DeckPtr& Deck() const noexcept { return m_deck; }
    [[nodiscard]] const std::vector<DeckBuildingCardPtr>& Cards() const noexcept {
        return m_cards;
    }

protected:
    void onTimerTick(const kel::basic::BasicSignalParameterPtr& a_parameter) override;
    void showInstantFinishDialogSlot(const kel::basic::BasicSignalParameterPtr& a_parameter) override;
    void showCancelDialogSlot(const kel::basic::BasicSignalParameterPtr& a_parameter) override;

private:
    // Fills the cards from the build's percentage while a build is shown and the frame is.
    void fillCards();

    kel::ui::TextButtonPtr m_heroButton;
    kel::ui::controls::AbstractListControlPtr m_deckCardList;
    kel::game::unit::DeckPtr m_deck;
    DeckCardFill m_fill;
    std::vector<DeckBuildingCardPtr> m_cards;
    DeckStockManagerPtr m_deckStocks;
};

using DeckBuildingFramePtr = std::shared_ptr<DeckBuildingFrame>;

}  // namespace vandrel::decksystem

KEL_TYPE_NAME(vandrel::decksystem::DeckBuildingFrame,
              "KEL.Game.Vandrel.DeckSystem.DeckBuildingFrame")
