#include "content/deck/engine/DeckKBehaviors.h"

#include <memory>

namespace vandrel::deck::engine {

using kel::mvc::KComponentPtr;

DeckEntryKBehavior::DeckEntryKBehavior()
    : m_parts({
          [](const DeckEntry& a_row) -> KComponentPtr { return a_row.NameLabel(); },
          [](const DeckEntry& a_row) -> KComponentPtr { return a_row.EditButton(); },
          [](const DeckEntry& a_row) -> KComponentPtr { return a_row.DeleteButton(); },
          [](const DeckEntry& a_row) -> KComponentPtr { return a_row.DetailsButton(); },
          [](const DeckEntry& a_row) -> KComponentPtr { return a_row.StatsButton(); },
          [](const DeckEntry& a_row) -> KComponentPtr { return a_row.AbilitiesButton(); },
          [](const DeckEntry& a_row) -> KComponentPtr { return a_row.BuildButton(); },
          [](const DeckEntry& a_row) -> KComponentPtr { return a_row.BuildRadLabel(); },
          [](const DeckEntry& a_row) -> KComponentPtr { return a_row.BuildTimeLabel(); },
          [](const DeckEntry& a_row) -> KComponentPtr { return a_row.HeroButton(); },
          [](const DeckEntry& a_row) -> KComponentPtr { return a_row.HeroLabel(); },
          [](const DeckEntry& a_row) -> KComponentPtr { return a_row.DeckCards(); },
          [](const DeckEntry& a_row) -> KComponentPtr { return a_row.StatDetailsParent(); },
          [](const DeckEntry& a_row) -> KComponentPtr { return a_row.CountLabel(); },
      }) {}

bool DeckEntryKBehavior::initComponent(const KComponentPtr& a_component) {
    if (!SelectableItemKBehavior::initComponent(a_component)) {
        return false;
    }
    m_entry = std::dynamic_pointer_cast<DeckEntry>(a_component);
    if (m_entry == nullptr) {
        return refuse(a_component, "DeckEntry");
    }
    m_parts.Bind(*m_entry);
    return true;
}

void DeckEntryKBehavior::RemoveComponent() {
    const DeckEntryPtr entry = std::move(m_entry);
    m_entry = nullptr;
    SelectableItemKBehavior::RemoveComponent();
    if (entry != nullptr) {
        m_parts.Unbind(*entry);
    }
}

DeckCardKBehavior::DeckCardKBehavior()
    : m_parts({
          [](const DeckCard& a_card) -> KComponentPtr { return a_card.DetailsArea(); },
          [](const DeckCard& a_card) -> KComponentPtr { return a_card.StatArea(); },
          [](const DeckCard& a_card) -> KComponentPtr { return a_card.AbilityArea(); },
      }) {}

bool DeckCardKBehavior::initComponent(const KComponentPtr& a_component) {
    if (!AccessCardControlKBehavior::initComponent(a_component)) {
        return false;
    }
    m_deckCard = std::dynamic_pointer_cast<DeckCard>(a_component);
    if (m_deckCard == nullptr) {
        return refuse(a_component, "DeckCard");
    }
    m_parts.Bind(*m_deckCard);
    return true;
}

void DeckCardKBehavior::RemoveComponent() {
    const DeckCardPtr card = std::move(m_deckCard);
    m_deckCard = nullptr;
    AccessCardControlKBehavior::RemoveComponent();
    if (card != nullptr) {
        m_parts.Unbind(*card);
    }
}

}  // namespace vandrel::deck::engine
