#pragma once
// PropertyTypeError: asking for a property as a value type other than its own. A
// programming error, the one failure of the property lookups that is not a result.

#include <stdexcept>
#include <string>

namespace kel::basic {

class PropertyTypeError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

}  // namespace kel::basic
