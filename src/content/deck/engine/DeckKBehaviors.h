#pragma once
// The views of a deck row and its cards.
//
// DeckEntryKBehavior: the selectable item view's binding (the row's select button), then one
// view per part of the row, set in the scene data (name label, edit, delete, details, stats,
// abilities, build buttons, build Rad and build time labels, hero button and label, the card
// strip, the stat details parent, the count label), bound to that part; unbinding releases
// them after the row.
//
// DeckCardKBehavior: the access card's binding, then the details, stat and ability area views
// are bound to the card's DetailsArea, StatArea and AbilityArea; unbinding releases them after
// the card.

#include <cstddef>

#include "content/deck/DeckCard.h"
#include "content/deck/DeckEntry.h"
#include "content/ui/control/engine/AccessCardControlKBehaviors.h"
#include "content/ui/control/engine/ChildViews.h"
#include "core/basic/TypeName.h"
#include "ui/ui/engine/SelectableItemKBehavior.h"

namespace vandrel::deck::engine {

class DeckEntryKBehavior
    : public ui::control::engine::PartsView<kel::ui::engine::SelectableItemKBehavior, DeckEntry,
                                            14> {
public:
    enum Part : std::size_t {
        NameLabel,
        EditButton,
        DeleteButton,
        DetailsButton,
        StatButton,
        AbilityButton,
        BuildButton,
        BuildRadLabel,
        BuildTimeLabel,
        HeroButton,
        HeroLabel,
        DeckCards,
        StatDetailsParent,
        AmountLabel
    };

    DeckEntryKBehavior();
};

class DeckCardKBehavior
    : public ui::control::engine::PartsView<ui::control::engine::AccessCardControlKBehavior,
                                            DeckCard, 3> {
public:
    enum Part : std::size_t { DetailsArea, StatArea, AbilityArea };

    DeckCardKBehavior();
};

}  // namespace vandrel::deck::engine

KEL_TYPE_NAME(vandrel::deck::engine::DeckEntryKBehavior,
              "KEL.Game.Vandrel.Deck.Engine.DeckEntryKBehavior")
KEL_TYPE_NAME(vandrel::deck::engine::DeckCardKBehavior,
              "KEL.Game.Vandrel.Deck.Engine.DeckCardKBehavior")
