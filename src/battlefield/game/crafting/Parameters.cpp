/*
 * Turns a key array held as a parameter into slot ids, keeping its order and duplicates.
 */
#include "battlefield/game/crafting/Parameters.h"

#include "battlefield/game/crafting/Keys.h"

namespace kel::game::crafting {

std::optional<std::vector<SlotIdPtr>> SlotResource(const basic::PropertyCollection& a_parameters) {
    const auto keys =
        FindParameter<std::vector<structure::Key>>(a_parameters, Keys::Slot().Resource);
    // An empty array gives an empty list, not nullopt.
    if (keys == nullptr) {
        return std::nullopt;
    }
    std::vector<SlotIdPtr> slots;
    for (const structure::Key& key : keys->Value()) {
        slots.push_back(MakeSlotId(key));
    }
    return slots;
}

}  // namespace kel::game::crafting
