#pragma once
// ConfigurationDB: a table T of named configurations: an auto-numbered id column I, a name
// column N (text) and a type column Y (a key stored as its hash, named through the key
// table Y). The statements are registered at construction (a name that is not an SQL
// identifier registers nothing, logged); every operation is bracketed by Open and Close.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/structure/Key.h"
#include "data/db/generic/Configuration.h"
#include "data/db/sqlite/SqliteDatabase.h"

namespace kel::db::generic {

class ConfigurationDB {
public:
    ConfigurationDB(std::shared_ptr<sqlite::SqliteDatabase> a_db, structure::Key a_table,
                    structure::Key a_configKey, structure::Key a_configName,
                    structure::Key a_configType);

    // Every configuration in row order; its key is the auto key of its id (named by the
    // type key's full path, in the namespace "Auto").
    [[nodiscard]] std::vector<Configuration> Read();
    // Writes (or replaces) the configuration under the key's hash as id.
    void Write(const structure::Key& a_key, const std::string& a_name,
               const structure::Key& a_type);
    // Inserts a new configuration; its row id, -1 when nothing was inserted.
    std::int64_t Insert(const std::string& a_name, const structure::Key& a_type);
    // Removes the configuration of the key's hash as id.
    void Delete(const structure::Key& a_key);

private:
    std::shared_ptr<sqlite::SqliteDatabase> m_db;
    structure::Key m_configTable;
    structure::Key m_configKey;
    structure::Key m_configName;
    structure::Key m_configType;
    structure::Key m_readKey;
    structure::Key m_writeKey;
    structure::Key m_writeNewKey;
    structure::Key m_deleteKey;
};

}  // namespace kel::db::generic
