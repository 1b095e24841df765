#pragma once
// KEnum: the first element of an enumeration.

#include <optional>
#include <ranges>

#include "core/basic/TypeName.h"

namespace kel::extension::classes {

class KEnum {
public:
    KEnum() = delete;

    // The first element of the range, reached by one step from its start (a single-pass
    // range gives it up); none for an empty range.
    template <std::ranges::input_range R>
    [[nodiscard]] static std::optional<std::ranges::range_value_t<R>> GetFirstElement(R&& a_range) {
        auto first = std::ranges::begin(a_range);
        if (first == std::ranges::end(a_range)) {
            return std::nullopt;
        }
        return std::optional<std::ranges::range_value_t<R>>(*first);
    }

    // The same for a range that may be absent: none for none.
    template <std::ranges::input_range R>
    [[nodiscard]] static std::optional<std::ranges::range_value_t<R>> GetFirstElement(R* a_range) {
        if (a_range == nullptr) {
            return std::nullopt;
        }
        return GetFirstElement(*a_range);
    }
};

}  // namespace kel::extension::classes

KEL_TYPE_NAME(kel::extension::classes::KEnum, "KEL.Lib.Extension.Class.KEnum")
