#pragma once
// The views of the deck building frame.
//
// DeckBuildingCardKBehavior: the access card's binding, then its image view shows the card's
// CardSprite; letting the card go releases the card's binding, then the image view.
//
// DeckBuildingFrameKBehavior: the progress frame's binding, then its text button view shows
// the hero button and its list view the deck's cards; letting the frame go releases the
// progress frame's binding, then the two views.

#include <memory>

#include "content/ui/control/engine/AccessCardControlKBehaviors.h"
#include "core/basic/TypeName.h"
#include "headquarters/decksystem/DeckBuildingCard.h"
#include "headquarters/decksystem/DeckBuildingFrame.h"
#include "headquarters/ui/engine/ProgressBuildingFrameKBehavior.h"
#include "platform/engine/Ref.h"
#include "ui/ui/engine/UIItemTemplateFactory.h"

namespace vandrel::decksystem::engine {

class DeckBuildingCardKBehavior : public ui::control::engine::AccessCardControlKBehavior {
public:
    void SetSpriteImage(kel::mvc::engine::KComponentKBehavior* a_view) { m_spirteImage = a_view; }
    void RemoveComponent() override;

protected:
    [[nodiscard]] bool initComponent(const kel::mvc::KComponentPtr& a_component) override;

private:
    platform::Ref<kel::mvc::engine::KComponentKBehavior> m_spirteImage;
    DeckBuildingCardPtr m_buildingCard;
};

class DeckBuildingFrameKBehavior : public ui::engine::ProgressBuildingFrameKBehavior {
public:
    void SetHeroButtonView(kel::mvc::engine::KComponentKBehavior* a_view) { m_heroButton = a_view; }
    void SetDeckCardListView(kel::mvc::engine::KComponentKBehavior* a_view) {
        m_deckCardList = a_view;
    }
    void RemoveComponent() override;

protected:
    [[nodiscard]] bool initComponent(const kel::mvc::KComponentPtr& a_component) override;

private:
    platform::Ref<kel::mvc::engine::KComponentKBehavior> m_heroButton;
    platform::Ref<kel::mvc::engine::KComponentKBehavior> m_deckCardList;
    DeckBuildingFramePtr m_frame;
};

}  // namespace vandrel::decksystem::engine

KEL_TYPE_NAME(vandrel::decksystem::engine::DeckBuildingCardKBehavior,
              "KEL.Game.Vandrel.DeckSystem.Engine.DeckBuildingCardKBehavior")
KEL_TYPE_NAME(vandrel::decksystem::engine::DeckBuildingFrameKBehavior,
              "KEL.Game.Vandrel.DeckSystem.Engine.DeckBuildingFrameKBehavior")

namespace vandrel::decksystem::engine {

// The item template factory of the building frame's card list: it shows DeckBuildingCard by
// DeckBuildingCardKBehavior, and nothing else.
class DeckBuildingCardTemplateFactory : public kel::ui::engine::UIItemTemplateFactory {
protected:
    void initTypes() override { (void)addType<DeckBuildingCard, DeckBuildingCardKBehavior>(); }
};

}  // namespace vandrel::decksystem::engine

KEL_TYPE_NAME(vandrel::decksystem::engine::DeckBuildingCardTemplateFactory,
              "KEL.Game.Vandrel.DeckSystem.Engine.DeckBuildingCardTemplateFactory")
