#pragma once
// CardListFrame: a frame with one list of cards in which a first click on a card selects it
// and a second click on the same card confirms it. ListControl (the bare id "CardListFrame")
// shows the cards; ListOverflowSymbol (the bare id "ListOverflowSymbol", hidden at first) is what
// derived frames show when their list overflows. Signals "Selected" (a card became the selected
// one) and "Confirmed" (the selected card was confirmed; the card is still selected while its
// listeners run, and unselected afterwards).
//
// States: no card -> a card selected ("Selected") -> confirmed ("Confirmed", back to no card)
// or another card selected ("Selected"). Hiding, unloading and Unselect return to no card
// without a signal.
//
// Derived frames make the cards, wire each card's select button to onCardClicked
// (connectCardClick) and, for drag cards, the drag button to onCardDragConfirmed
// (connectCardDrag), and load their model into the list control.

#include <memory>

#include "content/ui/control/AccessCardControl.h"
#include "content/ui/control/DragAccessCardControl.h"
#include "core/basic/Signal.h"
#include "core/mvc/KComponent.h"
#include "core/structure/Key.h"
#include "ui/ui/Frame.h"
#include "ui/ui/controls/AbstractListControl.h"

namespace vandrel::ui::viewmodel {

class CardListFrame : public kel::ui::Frame {
public:
    explicit CardListFrame(kel::structure::Key a_id);

    // No selected card; the list control selects nothing (the card's "Select" flag cleared).
    void Unselect();
    // Unselects, then empties the list control.
    void Unload();
    // Hides the frame, then unselects.
    void Hide() override;

    // The selected card's payload; none without a selected card.
    [[nodiscard]] kel::mvc::KComponentPtr CurrentSelection() const;
    // The selected card; none without one.
    [[nodiscard]] const control::AccessCardControlPtr& CurrentCard() const noexcept {
        return m_currentItem;
    }
    [[nodiscard]] const kel::ui::controls::AbstractListControlPtr& ListControl() const noexcept {
        return m_listControl;
    }
    [[nodiscard]] const kel::mvc::KComponentPtr& ListOverflowSymbol() const noexcept {
        return m_listOverflowSymbol;
    }

protected:
    // A click on the card: the selected card is confirmed ("Confirmed", then unselected);
    // another card becomes the selected one (selectCard).
    virtual void onCardClicked(const control::AccessCardControlPtr& a_card);

    // The card becomes the selected one, the list control selects it, "Selected" is emitted.
    void selectCard(const control::AccessCardControlPtr& a_card);
    // Emits "Confirmed".
    void emitConfirmed();
    // A completed drag of the card: only the selected card is confirmed by a drag ("Confirmed"
    // while it is still selected, then unselected); a drag of another card, or with no card
    // selected, does nothing.
    virtual void onCardDragConfirmed(const control::AccessCardControlPtr& a_card);

    // Connects the card's select button "Released" to onCardClicked(card). The button holds the
    // slot and the slot watches the card and this frame.
    void connectCardClick(const control::AccessCardControlPtr& a_card);
    // Connects the drag card's drag button "Confirmed" to onCardDragConfirmed(card), held and
    // watched as above.
    void connectCardDrag(const control::DragAccessCardControlPtr& a_card);

private:
    kel::mvc::KComponentPtr m_listOverflowSymbol;
    kel::ui::controls::AbstractListControlPtr m_listControl;
    control::AccessCardControlPtr m_currentItem;
    kel::basic::Signal m_onCardSelectedSignal;
    kel::basic::Signal m_onCardConfirmedSignal;
};

using CardListFramePtr = std::shared_ptr<CardListFrame>;

}  // namespace vandrel::ui::viewmodel

KEL_TYPE_NAME(vandrel::ui::viewmodel::CardListFrame, "KEL.Game.Vandrel.UI.ViewModel.CardListFrame")
