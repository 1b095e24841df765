/*
 * Tells the shared PartsView base which child of the card belongs to each view.
 */
#include "content/capability/engine/EditableAbilityCardControlKBehavior.h"

namespace vandrel::capability::engine {

using kel::mvc::KComponentPtr;
using EditableCard = EditableAbilityCardControl;

// The order follows the Part enum, not the card's member order: AddButton comes last here though
// it is the card's second member. The entry MountToAddOverlay, at index 3, is paired with
// MountPreviewOverlay.
EditableAbilityCardControlKBehavior::EditableAbilityCardControlKBehavior()
    : PartsView(
          "EditableAbilityCardControl",
          {
              [](const EditableCard& a_card) -> KComponentPtr { return a_card.DeleteButton(); },
              [](const EditableCard& a_card) -> KComponentPtr { return a_card.EmptyOverlay(); },
              [](const EditableCard& a_card) -> KComponentPtr {
                  return a_card.RemoveMarkOverlay();
              },
              [](const EditableCard& a_card) -> KComponentPtr {
                  return a_card.MountPreviewOverlay();
              },
              [](const EditableCard& a_card) -> KComponentPtr { return a_card.AddButton(); },
          }) {}

}  // namespace vandrel::capability::engine
