#pragma once
// Configuration: one row of a configuration table: its auto key (the row id as hash), its
// name and its type. Fixed at construction.

#include <string>
#include <utility>

#include "core/structure/Key.h"

namespace kel::db::generic {

class Configuration {
public:
    Configuration(structure::Key a_key, std::string a_name, structure::Key a_type)
        : m_key(std::move(a_key)), m_name(std::move(a_name)), m_type(std::move(a_type)) {}

    [[nodiscard]] const structure::Key& Key() const noexcept { return m_key; }
    [[nodiscard]] const std::string& Name() const noexcept { return m_name; }
    [[nodiscard]] const structure::Key& Type() const noexcept { return m_type; }

private:
    structure::Key m_key;
    std::string m_name;
    structure::Key m_type;
};

}  // namespace kel::db::generic
