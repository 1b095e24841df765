/*
 * Binds the building frame and its cards to their child views. In both classes initComponent runs
 * the base binding first and stops if that fails, then casts the component and binds the children;
 * RemoveComponent undoes this, base first.
 */
#include "headquarters/decksystem/engine/DeckBuildingViews.h"

#include "ui/ui/engine/ViewSupport.h"

namespace vandrel::decksystem::engine {

using kel::ui::engine::BindChild;
using kel::ui::engine::UnbindChild;

bool DeckBuildingCardKBehavior::initComponent(const kel::mvc::KComponentPtr& a_component) {
    if (!AccessCardControlKBehavior::initComponent(a_component)) {
        return false;
    }
    // A component of another type leaves the member null: the base binding stands, the result is
    // still true and no child is bound.
    m_buildingCard = std::dynamic_pointer_cast<DeckBuildingCard>(a_component);
    if (m_buildingCard != nullptr) {
        BindChild(m_spirteImage.Get(), m_buildingCard->CardSprite());
    }
    return true;
}

void DeckBuildingCardKBehavior::RemoveComponent() {
    const DeckBuildingCardPtr card = std::move(m_buildingCard);
    m_buildingCard = nullptr;
    AccessCardControlKBehavior::RemoveComponent();
    if (card != nullptr) {
        UnbindChild(m_spirteImage.Get(), card->CardSprite());
    }
}

bool DeckBuildingFrameKBehavior::initComponent(const kel::mvc::KComponentPtr& a_component) {
    if (!ProgressBuildingFrameKBehavior::initComponent(a_component)) {
        return false;
    }
    m_frame = std::dynamic_pointer_cast<DeckBuildingFrame>(a_component);
    if (m_frame != nullptr) {
        BindChild(m_heroButton.Get(), m_frame->HeroButton());
        BindChild(m_deckCardList.Get(), m_frame->DeckCardList());
    }
    return true;
}

void DeckBuildingFrameKBehavior::RemoveComponent() {
    // The local pointer keeps the frame alive until its children are unbound, while the cleared
    // member makes a repeated call skip them.
    const DeckBuildingFramePtr frame = std::move(m_frame);
    m_frame = nullptr;
    ProgressBuildingFrameKBehavior::RemoveComponent();
    if (frame != nullptr) {
        UnbindChild(m_heroButton.Get(), frame->HeroButton());
        UnbindChild(m_deckCardList.Get(), frame->DeckCardList());
    }
}

}  // namespace vandrel::decksystem::engine
