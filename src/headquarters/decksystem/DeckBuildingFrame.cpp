/*
 * Shows a deck under construction and keeps its cards in step with the build. Load replaces the
 * cards and the list model, then takes the current progress from the deck stock and runs one tick
 * by hand. Each tick goes through the base frame first and then passes the percentage to
 * DeckCardFill, which works on the same card vector that Load filled. The two dialog slots read
 * name and price from the deck held since the last Load.
 */
#include "headquarters/decksystem/DeckBuildingFrame.h"

#include <string>

#include "battlefield/game/configuration/DeckConfiguration.h"
#include "battlefield/game/configuration/UnitConfiguration.h"
#include "battlefield/game/unit/Actor.h"
#include "core/basic/KObject.h"
#include "core/structure/StaticKey.h"
#include "data/translation/Translator.h"
#include "ui/ui/UIItemListModel.h"

namespace vandrel::decksystem {

using kel::basic::BasicSignalParameterPtr;
using kel::basic::KObject;
using kel::structure::Key;
using kel::structure::StaticKey;
using kel::translation::Translator;

// The base is initialised before the members, so it gets a copy of the stock pointer and only the
// last member may move from the parameter.
DeckBuildingFrame::DeckBuildingFrame(Key a_id, ui::InstantFinishDialogPtr a_finishDialog,
                                     DeckStockManagerPtr a_deckStocks)
    : ProgressBuildingFrame(a_id, a_deckStocks, std::move(a_finishDialog)),
      m_heroButton(KObject::Make<kel::ui::TextButton>(ChildId(a_id, StaticKey<"HeroName">()))),
      m_deckCardList(KObject::Make<kel::ui::controls::AbstractListControl>(
          ChildId(a_id, StaticKey<"DeckCards">()))),
      m_deckStocks(std::move(a_deckStocks)) {}

void DeckBuildingFrame::Load(const kel::game::unit::DeckPtr& a_deck) {
    m_cards.clear();
    // The fill state still points to a card of the previous deck; without the reset the next Fill
    // would write to that card and keep it alive.
    m_fill.Reset();
    m_deck = a_deck;
    auto model = KObject::Make<kel::ui::UIItemListModel>();
    NameLabel()->SetText("");
    m_heroButton->Label()->SetText("");
    if (m_deck != nullptr) {
        const auto& configuration = m_deck->Configuration();
        NameLabel()->SetText(configuration != nullptr ? configuration->ConfigName() : "");
        m_heroButton->Label()->SetText(
            configuration != nullptr
                ? Translator::Translation(configuration->Hero(), StaticKey<"Hero">())
                : "");
        for (const auto& unit : m_deck->Units()) {
            if (unit == nullptr) {
                continue;
            }
            const auto& unitConfiguration = unit->UnitConfiguration();
            // A unit without a configuration still gets a card, under its own id and with no table
            // id.
            auto card = KObject::Make<DeckBuildingCard>(
                unitConfiguration != nullptr ? unitConfiguration->ConfigId() : unit->Id(),
                unitConfiguration != nullptr ? unitConfiguration->UnitTableId() : nullptr);
            m_cards.push_back(card);
            card->Load(unit);
            (void)model->Append(card);
        }
    }
    m_deckCardList->Load(model);
    if (m_deckStocks != nullptr && m_deckStocks->IsProgressing()) {
        // The progress has to be set before the tick by hand, since fillCards does nothing without
        // it.
        m_buildProgress = m_deckStocks->CurrentProgress();
        onTimerTick(nullptr);
        if (m_timer != nullptr) {
            m_timer->Start(true);
        }
    }
}

// The base tick comes first because it may hide the frame, and fillCards then skips a hidden one.
void DeckBuildingFrame::onTimerTick(const BasicSignalParameterPtr& a_parameter) {
    ProgressBuildingFrame::onTimerTick(a_parameter);
    fillCards();
}

void DeckBuildingFrame::fillCards() {
    if (m_buildProgress == nullptr || !ObjectEnabled()) {
        return;
    }
    m_fill.Fill(m_cards, m_buildProgress->Percentage());
}

// Without a deck there is no id or price to offer, so the dialog stays closed.
void DeckBuildingFrame::showInstantFinishDialogSlot(const BasicSignalParameterPtr&) {
    if (m_deck == nullptr || FinishDialog() == nullptr) {
        return;
    }
    const auto& configuration = m_deck->Configuration();
    FinishDialog()->Show(m_deck->Id(), m_deck->RadBuyCost(),
                         configuration != nullptr ? configuration->ConfigName() : "");
}

void DeckBuildingFrame::showCancelDialogSlot(const BasicSignalParameterPtr&) {
    // The conditional yields a temporary, which the const reference keeps alive to the end of the
    // method. Unlike the instant finish, cancelling is offered without a deck too, with an empty
    // name in the text.
    const auto& configuration = m_deck != nullptr ? m_deck->Configuration() : nullptr;
    CancelDialog()->Message()->SetText(Translator::Translation(
        StaticKey<"Progress.Cancel">(), StaticKey<"Base">(),
        std::vector<std::string>{configuration != nullptr ? configuration->ConfigName() : ""}));
    CancelDialog()->Show();
}

}  // namespace vandrel::decksystem
