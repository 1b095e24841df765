#pragma once
// Reading the "Parameter" resource of an entity, as the factories of units, equipment and
// parts do: a typed parameter, and the supported slots of "Slot.Resource".

#include <memory>
#include <optional>
#include <vector>

#include "battlefield/game/crafting/SlotId.h"
#include "core/basic/Property.h"
#include "core/basic/PropertyCollection.h"
#include "core/structure/Key.h"

namespace kel::game::crafting {

// The parameter under the key when it holds a T; none when it is missing or of another
// value type (nothing is logged).
template <class T>
[[nodiscard]] basic::PropertyPtr<T> FindParameter(const basic::PropertyCollection& a_parameters,
                                                  const structure::Key& a_key) {
    return a_parameters.HasProperty(a_key) ? basic::TypedProperty<T>(a_parameters.Property(a_key))
                                           : nullptr;
}

// The slots of the "Slot.Resource" parameter, a key array, one slot id per key in order;
// none when it is missing or of another value type.
[[nodiscard]] std::optional<std::vector<SlotIdPtr>> SlotResource(
    const basic::PropertyCollection& a_parameters);

}  // namespace kel::game::crafting
