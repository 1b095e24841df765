#pragma once
// DataBaseManager: a process-wide register of databases by Key id. A database registered
// as OpenOnReturn is opened when it is handed out closed. Used on the main thread only.

#include <memory>
#include <unordered_map>

#include "core/structure/Key.h"
#include "core/structure/Singleton.h"
#include "data/db/IKELDatabase.h"

namespace kel::db::basic {

class DataBaseManager {
public:
    enum class DBBehavior { ControlledExternal = 0, OpenOnReturn = 1 };
    struct DBEntry {
        std::shared_ptr<IKELDatabase> DB;
        DBBehavior Behavior = DBBehavior::ControlledExternal;
    };

    // The process-wide manager, made on first use.
    static DataBaseManager& Instance();

    // Registers the database under the id; false when the id is taken or the database none.
    bool AddDatabase(const structure::Key& a_id, std::shared_ptr<IKELDatabase> a_database,
                     DBBehavior a_behavior);
    // The database registered under the id (opened first when OpenOnReturn and closed or
    // broken); none, with the warning "Database {0} not found", for an unknown id.
    [[nodiscard]] std::shared_ptr<IKELDatabase> Database(const structure::Key& a_id);

private:
    friend class structure::Singleton<DataBaseManager>;
    DataBaseManager() = default;

    std::unordered_map<structure::Key, DBEntry, structure::KeyHasher> m_databases;
};

}  // namespace kel::db::basic
