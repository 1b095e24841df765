/*
 * Keeps one current card in step with a list control and turns button signals into selection and
 * confirmation. The connect methods route a card's buttons to the click and drag handlers, which
 * compare the card with m_currentItem to decide what happens. That member is the state everything
 * here shares, and it is set or cleared together with the list control's selection.
 */
#include "content/ui/viewmodel/CardListFrame.h"

#include "core/basic/KObject.h"
#include "core/basic/Keys.h"
#include "core/basic/SlotDelegate.h"
#include "core/structure/StaticKey.h"
#include "ui/ui/Keys.h"

namespace vandrel::ui::viewmodel {

using control::AccessCardControl;
using control::AccessCardControlPtr;
using kel::basic::BasicSignalParameterPtr;
using kel::basic::KObject;
using kel::basic::SlotDelegate;
using kel::structure::StaticKey;

CardListFrame::CardListFrame(kel::structure::Key a_id)
    : Frame(std::move(a_id)),
      m_listOverflowSymbol(KObject::Make<kel::mvc::KComponent>(StaticKey<"ListOverflowSymbol">())),
      m_listControl(
          KObject::Make<kel::ui::controls::AbstractListControl>(StaticKey<"CardListFrame">())),
      m_onCardSelectedSignal(this),
      m_onCardConfirmedSignal(this) {
    const auto& signals = kel::basic::Keys::Signal();
    addSignal(signals.Selected, m_onCardSelectedSignal);
    addSignal(signals.Confirmed, m_onCardConfirmedSignal);
    m_listOverflowSymbol->SetObjectEnabled(false);
}

void CardListFrame::Unselect() {
    // Cleared before the list control is told, so code that runs during Select(nullptr) already
    // finds no current card here.
    m_currentItem.reset();
    m_listControl->Select(nullptr);
}

void CardListFrame::Unload() {
    Unselect();
    m_listControl->Unload();
}

void CardListFrame::Hide() {
    // The base class hides first, so the selection still stands while Frame::Hide runs.
    Frame::Hide();
    Unselect();
}

kel::mvc::KComponentPtr CardListFrame::CurrentSelection() const {
    return m_currentItem != nullptr ? m_currentItem->Payload() : nullptr;
}

void CardListFrame::onCardClicked(const AccessCardControlPtr& a_card) {
    // With nothing selected, a click on card A selects it, a second click confirms and drops it,
    // and a third selects it again. A click on B while A is selected just moves the selection to
    // B.
    if (a_card != nullptr && a_card == m_currentItem) {
        // Must come before Unselect: in the other order a listener calling CurrentSelection would
        // get null.
        emitConfirmed();
        Unselect();
        return;
    }
    selectCard(a_card);
}

void CardListFrame::selectCard(const AccessCardControlPtr& a_card) {
    if (a_card == nullptr) {
        return;
    }
    // Member and list control are both updated before the signal, so a listener reads the new card
    // from either.
    m_currentItem = a_card;
    m_listControl->Select(a_card);
    m_onCardSelectedSignal.Emit();
}

void CardListFrame::onCardDragConfirmed(const AccessCardControlPtr& a_card) {
    // The null test matters when nothing is selected, since a null card would then equal the empty
    // m_currentItem and be confirmed.
    if (a_card == nullptr || a_card != m_currentItem) {
        return;
    }
    emitConfirmed();
    Unselect();
}

void CardListFrame::emitConfirmed() {
    m_onCardConfirmedSignal.Emit();
}

void CardListFrame::connectCardClick(const AccessCardControlPtr& a_card) {
    // Held weakly because the slot is kept by the card's own button; a shared pointer would close
    // a cycle and keep the card alive. The card passed in must not be null, as it is dereferenced
    // at once.
    const std::weak_ptr<AccessCardControl> watched = a_card;
    a_card->SelectButton()->Connect(
        this, kel::ui::Keys::Signal::Input().Released,
        SlotDelegate(kel::basic::SlotGuard(this), [this, watched](const BasicSignalParameterPtr&) {
            if (const AccessCardControlPtr card = watched.lock()) {
                onCardClicked(card);
            }
        }));
}

void CardListFrame::connectCardDrag(const control::DragAccessCardControlPtr& a_card) {
    const std::weak_ptr<AccessCardControl> watched = a_card;
    a_card->DragButton()->Connect(
        this, kel::basic::Keys::Signal().Confirmed,
        SlotDelegate(kel::basic::SlotGuard(this), [this, watched](const BasicSignalParameterPtr&) {
            if (const AccessCardControlPtr card = watched.lock()) {
                onCardDragConfirmed(card);
            }
        }));
}

}  // namespace vandrel::ui::viewmodel
