#pragma once
// SqlIdentifier: a table, column or language name that may be written into SQL text.
// Values are always bound as parameters; names cannot be, so every name that a table class
// formats into a statement goes through this type: ASCII letters, digits and underscores,
// not starting with a digit. Anything else is refused with a logged error, and the
// statement that needed it is not registered.

#include <concepts>
#include <optional>
#include <string>
#include <string_view>

#include "core/basic/Format.h"
#include "core/structure/Key.h"

namespace kel::db {

class SqlIdentifier {
public:
    // The identifier of the key's full path; none, with a logged error, when it is not valid.
    [[nodiscard]] static std::optional<SqlIdentifier> From(const structure::Key& a_key);
    // The identifier of the text; none, with a logged error, when it is not valid.
    [[nodiscard]] static std::optional<SqlIdentifier> From(std::string_view a_text);
    [[nodiscard]] static std::optional<SqlIdentifier> From(const char* a_text) {
        return From(std::string_view(a_text != nullptr ? a_text : ""));
    }
    // True when the text is a valid identifier (nothing is logged).
    [[nodiscard]] static bool IsValid(std::string_view a_text) noexcept;

    [[nodiscard]] const std::string& Text() const noexcept { return m_text; }
    [[nodiscard]] std::string ToString() const { return m_text; }

private:
    explicit SqlIdentifier(std::string a_text) : m_text(std::move(a_text)) {}

    std::string m_text;
};

// Fills the numbered placeholders of a statement text; only identifiers can be filled in.
template <class... Identifiers>
requires(std::same_as<Identifiers, SqlIdentifier>&&...) std::string
    FormatSql(std::string_view a_format, const Identifiers&... a_identifiers) {
    return Format(a_format, a_identifiers...);
}

}  // namespace kel::db
