/*
 * Turns a player's deck into draggable build cards and controls which of them react. Load fills
 * two things with the same cards: the model given to the list control, and m_buildCards, through
 * which Focus and Unfocus reach them directly. Clicks pass through onCardClicked, where m_focused
 * blocks a change of selection until Unfocus is called.
 */
#include "content/unit/BuildUnitListFrame.h"

#include <cstdint>

#include "content/unit/BuildCardPicture.h"
#include "core/basic/KObject.h"
#include "ui/ui/UIItemListModel.h"

namespace vandrel::unit {

using kel::basic::KObject;
using kel::structure::Key;
using ui::control::AccessCardControlPtr;
using ui::control::DragAccessCardControl;
using ui::control::DragAccessCardControlPtr;

BuildUnitListFrame::BuildUnitListFrame(Key a_id,
                                       kel::resource::IResourceManagerPtr a_imageResourceManager)
    : CardListFrame(std::move(a_id)), m_imageResourceManager(std::move(a_imageResourceManager)) {}

void BuildUnitListFrame::Load(const std::shared_ptr<kel::game::unit::Faction>& a_player) {
    auto model = KObject::Make<kel::ui::UIItemListModel>();
    // Cleared before the deck is read, so a null player or configuration leaves no old cards and
    // still loads an empty model below.
    m_buildCards.clear();
    const auto configuration = a_player != nullptr ? a_player->Configuration() : nullptr;
    // Counts the cards made, not the configurations visited, so model ids have no gaps: for hero,
    // A, B without template and C, A gets 0 and C gets 1.
    std::int32_t column = 0;
    if (configuration != nullptr) {
        for (const auto& unitConfiguration : configuration->UnitConfigurations()) {
            if (unitConfiguration->UnitTypeId() == configuration->HeroUnitType()) {
                continue;
            }
            const kel::game::unit::ActorPtr unit =
                a_player->UnitTemplate(unitConfiguration->ConfigId());
            if (unit == nullptr) {
                continue;
            }
            // Added before the card loads the unit, so the picture is already among the unit's
            // links by then.
            AddBuildCardPicture(unit->Resources().get(), m_imageResourceManager.get(),
                                unitConfiguration->UnitTypeId());
            const kel::mvc::TableIdPtr modelId = kel::mvc::MakeTableId(column);
            auto card =
                KObject::Make<DragAccessCardControl>(unitConfiguration->ConfigId(), modelId);
            card->Load(unit);
            connectCardClick(card);
            connectCardDrag(card);
            (void)model->Insert(modelId, card);
            // Moved last, as the connections and the insertion above still use the pointer.
            m_buildCards.push_back(std::move(card));
            ++column;
        }
    }
    ListControl()->SetAutoSelect(false);
    ListControl()->Load(model);
}

// Null as well when the selection is something other than an Actor.
kel::game::unit::ActorPtr BuildUnitListFrame::CurrentUnitBuildTemplate() const {
    return std::dynamic_pointer_cast<kel::game::unit::Actor>(CurrentSelection());
}

// Cards are only disabled here, never enabled, so moving the focus from one configuration to
// another needs Unfocus in between. An id that matches no card disables the whole list.
void BuildUnitListFrame::Focus(const Key& a_configId) {
    m_focused = true;
    for (const DragAccessCardControlPtr& card : m_buildCards) {
        if (card->Id() != a_configId) {
            card->SetDisabled(true);
        }
    }
}

void BuildUnitListFrame::Unfocus() {
    for (const DragAccessCardControlPtr& card : m_buildCards) {
        card->SetDisabled(false);
    }
    // Cleared before Unselect, so code that runs during the unselecting already reads Focused() as
    // false.
    m_focused = false;
    Unselect();
}

void BuildUnitListFrame::onCardClicked(const AccessCardControlPtr& a_card) {
    if (m_focused || a_card == CurrentCard()) {
        return;
    }
    selectCard(a_card);
}

}  // namespace vandrel::unit
