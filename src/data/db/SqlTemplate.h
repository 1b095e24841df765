#pragma once
// SqlTemplate: fills a statement text whose names stand in named slots ("{T}", "{K}"), so
// that a class whose reads and writes put their names in different places still writes
// each text with the same slot names. Only SqlIdentifiers fill slots.

#include <initializer_list>
#include <string>
#include <string_view>

#include "data/db/SqlIdentifier.h"

namespace kel::db {

class SqlTemplate {
public:
    struct Slot {
        std::string_view name;
        const SqlIdentifier& identifier;
    };

    // The text with every "{name}" of a given slot replaced by the slot's identifier; other
    // braces are left as they stand.
    [[nodiscard]] static std::string Fill(std::string_view a_template,
                                          std::initializer_list<Slot> a_slots);
};

}  // namespace kel::db
