/*
 * Supplies the shared PartsView base with a name and a list of getters that lead from a row or
 * card to its child components. The classes add no binding code of their own; what differs between
 * them is the list and the base view given as template argument.
 */
#include "content/deck/engine/DeckKBehaviors.h"

namespace vandrel::deck::engine {

using kel::mvc::KComponentPtr;

// The getters stand in the order of the Part enum: StatsButton is at StatButton, index 4, and
// CountLabel at AmountLabel, index 13. A new part has to enter the enum, this list and the count
// of 14 together. The explicit return type turns the different child pointers into one common
// type.
DeckEntryKBehavior::DeckEntryKBehavior()
    : PartsView(
          "DeckEntry",
          {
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

// Same order rule as above, with three parts: indices 0 to 2.
DeckCardKBehavior::DeckCardKBehavior()
    : PartsView("DeckCard",
                {
                    [](const DeckCard& a_card) -> KComponentPtr { return a_card.DetailsArea(); },
                    [](const DeckCard& a_card) -> KComponentPtr { return a_card.StatArea(); },
                    [](const DeckCard& a_card) -> KComponentPtr { return a_card.AbilityArea(); },
                }) {}

}  // namespace vandrel::deck::engine
