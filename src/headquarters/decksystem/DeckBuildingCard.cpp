/*
 * Puts a unit's picture on its build card and spreads one build percentage over a row of such
 * cards. A card takes its picture from the resource links of the payload it is loaded with.
 * DeckCardFill remembers the card being filled between calls, so it must be reset whenever the row
 * of cards is replaced.
 */
#include "headquarters/decksystem/DeckBuildingCard.h"

#include <algorithm>
#include <cstddef>

#include "core/basic/Format.h"
#include "core/basic/KObject.h"
#include "core/debug/Logger.h"
#include "core/structure/StaticKey.h"
#include "data/resource/IResourceLinkHolder.h"
#include "data/resource/Keys.h"
#include "data/resource/ResourceLinks.h"

namespace vandrel::decksystem {

using kel::basic::KObject;
using kel::structure::StaticKey;

DeckBuildingCard::DeckBuildingCard(kel::structure::Key a_id, kel::mvc::TableIdPtr a_modelId)
    : AccessCardControl(a_id, std::move(a_modelId)),
      m_cardSprite(KObject::Make<kel::ui::Image>(ChildId(a_id, StaticKey<"CardSprite">()))) {}

void DeckBuildingCard::Load(const kel::mvc::KComponentPtr& a_payload) {
    AccessCardControl::Load(a_payload);
    // The payload type need not offer resource links, so this is a checked cross-cast; a null
    // payload gives a null holder as well and ends in the quiet return below.
    const auto* holder = dynamic_cast<const kel::resource::IResourceLinkHolder*>(a_payload.get());
    const kel::resource::ResourceLinksPtr links = holder != nullptr ? holder->Resources() : nullptr;
    if (links == nullptr) {
        return;
    }
    const auto sprite = std::dynamic_pointer_cast<kel::ui::SpriteResourcePtr::element_type>(
        links->FindResource(kel::resource::Keys::Sprite().BuildCardSprite));
    if (sprite == nullptr) {
        kel::debug::Logger::Error(Id().FullPath(),
                                  kel::Format("Cant find BuildCardSprite for {0}", Id()));
        return;
    }
    m_cardSprite->Load(sprite);
}

void DeckCardFill::Fill(const std::vector<DeckBuildingCardPtr>& a_cards, int a_percentage) {
    if (a_cards.empty()) {
        return;
    }
    // Integer division would give 0 for more than 100 cards, and the divisions below need at least
    // 1.
    const int step = std::max(1, 100 / static_cast<int>(a_cards.size()));
    // With 3 cards the step is 33, so 70 percent gives index 2 and a share of 4 / 33, about 0.12.
    const float share =
        static_cast<float>(a_percentage % step) / static_cast<float>(step);
    if (m_current != nullptr) {
        m_current->CardSprite()->SetFill(share);
    }
    // The index can lie past the last card: 3 cards at 100 percent give 3, so the loop finds no
    // filling card and fills them all.
    const int index = a_percentage / step;
    for (std::size_t i = 0; i < a_cards.size(); ++i) {
        const DeckBuildingCardPtr& card = a_cards[i];
        const int at = static_cast<int>(i);
        if (at == index) {
            // An unchanged filling card already got its share above; only a change of card needs
            // the handover.
            if (card != m_current) {
                if (m_current != nullptr) {
                    m_current->CardSprite()->SetFill(1.0F);
                }
                m_current = card;
                card->SetDisabled(false);
                card->CardSprite()->SetFill(share);
            }
        } else if (at > index) {
            card->CardSprite()->SetFill(0.0F);
            card->SetDisabled(true);
        } else {
            card->SetDisabled(false);
            card->CardSprite()->SetFill(1.0F);
        }
    }
}

}  // namespace vandrel::decksystem
