/*
 * Controls which areas of a unit card are visible. Load fills the ability area, while the Show and
 * Hide methods only switch flags on areas created once in the constructor.
 */
#include "content/deck/DeckCard.h"

#include "battlefield/game/unit/Actor.h"
#include "core/basic/KObject.h"
#include "core/structure/StaticKey.h"

namespace vandrel::deck {

using kel::basic::KObject;
using kel::structure::StaticKey;

DeckCard::DeckCard(kel::structure::Key a_id, kel::mvc::TableIdPtr a_modelId)
    : AccessCardControl(std::move(a_id), std::move(a_modelId)),
      m_detailsArea(KObject::Make<kel::mvc::KComponent>(StaticKey<"DetailsArea">())),
      m_statArea(KObject::Make<kel::mvc::KComponent>(StaticKey<"StatArea">())),
      m_abilityArea(KObject::Make<capability::DetailAbilityListFrame>(StaticKey<"AbilityArea">())) {
}

void DeckCard::Load(const kel::mvc::KComponentPtr& a_payload) {
    AccessCardControl::Load(a_payload);
    // A null payload also fails this cast, so the abilities loaded earlier stay.
    if (const auto* unit = dynamic_cast<const kel::game::unit::Actor*>(a_payload.get())) {
        m_abilityArea->Load(unit->Abilities());
    }
}

// The stat and ability areas exclude each other, so each Show method sets both flags and needs no
// knowledge of the earlier state.
void DeckCard::ShowStats() {
    m_detailsArea->SetObjectEnabled(true);
    m_statArea->SetObjectEnabled(true);
    m_abilityArea->SetObjectEnabled(false);
}

void DeckCard::ShowAbilities() {
    m_detailsArea->SetObjectEnabled(true);
    m_abilityArea->SetObjectEnabled(true);
    m_statArea->SetObjectEnabled(false);
}

void DeckCard::HideDetails() {
    m_detailsArea->SetObjectEnabled(false);
}

}  // namespace vandrel::deck
