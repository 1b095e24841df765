/*
 * Decides which names may enter SQL text. Both out-of-line From overloads end in the IsValid
 * check, and the constructor is private, so an identifier made from text has passed it.
 */
#include "data/db/SqlIdentifier.h"

#include "core/debug/Logger.h"

namespace kel::db {
namespace {

// Plain ASCII ranges keep the result independent of the locale and refuse bytes of multi-byte
// characters.
bool IsLetter(char a_c) noexcept {
    return (a_c >= 'a' && a_c <= 'z') || (a_c >= 'A' && a_c <= 'Z') || a_c == '_';
}
bool IsDigit(char a_c) noexcept {
    return a_c >= '0' && a_c <= '9';
}

}  // namespace

bool SqlIdentifier::IsValid(std::string_view a_text) noexcept {
    // Emptiness is tested first because front() needs a character.
    if (a_text.empty() || !IsLetter(a_text.front())) {
        return false;
    }
    for (const char c : a_text) {
        if (!IsLetter(c) && !IsDigit(c)) {
            return false;
        }
    }
    return true;
}

std::optional<SqlIdentifier> SqlIdentifier::From(std::string_view a_text) {
    if (!IsValid(a_text)) {
        debug::Logger::Error("SQL", Format("SQL identifier \"{0}\" is not valid (letters, digits "
                                           "and underscores, not starting with a digit); the "
                                           "statement is not registered",
                                           a_text));
        return std::nullopt;
    }
    return SqlIdentifier(std::string(a_text));
}

std::optional<SqlIdentifier> SqlIdentifier::From(const structure::Key& a_key) {
    return From(std::string_view(a_key.FullPath()));
}

}  // namespace kel::db
