/*
 * Copies a template from left to right in a single pass, swapping known slots for identifiers.
 * With T given as "items", "FROM {T} {X}" becomes "FROM items {X}".
 */
#include "data/db/SqlTemplate.h"

namespace kel::db {

std::string SqlTemplate::Fill(std::string_view a_template, std::initializer_list<Slot> a_slots) {
    std::string text;
    text.reserve(a_template.size() * 2);
    std::size_t position = 0;
    while (position < a_template.size()) {
        const std::size_t open = a_template.find('{', position);
        if (open == std::string_view::npos) {
            break;
        }
        const std::size_t close = a_template.find('}', open + 1);
        if (close == std::string_view::npos) {
            break;
        }
        text.append(a_template.substr(position, open - position));
        const std::string_view name = a_template.substr(open + 1, close - open - 1);
        const Slot* filled = nullptr;
        // The first slot of a matching name wins.
        for (const Slot& slot : a_slots) {
            if (slot.name == name) {
                filled = &slot;
                break;
            }
        }
        if (filled != nullptr) {
            text.append(filled->identifier.Text());
        } else {
            text.append(a_template.substr(open, close - open + 1));
        }
        // Continues after the brace in the template, so inserted text is never scanned for slots.
        position = close + 1;
    }
    // Adds the tail, including an opening brace that has no partner.
    text.append(a_template.substr(position));
    return text;
}

}  // namespace kel::db
