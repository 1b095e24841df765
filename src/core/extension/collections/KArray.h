#pragma once
// KArray: arrays extended into new arrays (the given ones are not changed).

#include <vector>

#include "core/basic/TypeName.h"

namespace kel::extension::collections {

class KArray {
public:
    KArray() = delete;

    // A new array: the array's elements, then the item.
    template <class T>
    [[nodiscard]] static std::vector<T> Extend(const std::vector<T>& a_array, const T& a_item) {
        std::vector<T> extended;
        extended.reserve(a_array.size() + 1);
        extended.insert(extended.end(), a_array.begin(), a_array.end());
        extended.push_back(a_item);
        return extended;
    }
    // A new array: the first array's elements, then the second's.
    template <class T>
    [[nodiscard]] static std::vector<T> Extend(const std::vector<T>& a_array,
                                               const std::vector<T>& a_second) {
        std::vector<T> extended;
        extended.reserve(a_array.size() + a_second.size());
        extended.insert(extended.end(), a_array.begin(), a_array.end());
        extended.insert(extended.end(), a_second.begin(), a_second.end());
        return extended;
    }
};

}  // namespace kel::extension::collections

KEL_TYPE_NAME(kel::extension::collections::KArray, "KEL.Lib.Extension.Collections.KArray")
