/*
 * Keeps databases under key ids and shares ownership with callers, opening an entry on lookup when
 * its behavior asks for it.
 */
#include "data/db/basic/DataBaseManager.h"

#include "core/basic/Format.h"
#include "core/debug/Logger.h"

namespace kel::db::basic {

DataBaseManager& DataBaseManager::Instance() {
    return structure::Singleton<DataBaseManager>::Instance();
}

bool DataBaseManager::AddDatabase(const structure::Key& a_id,
                                  std::shared_ptr<IKELDatabase> a_database, DBBehavior a_behavior) {
    if (a_database == nullptr) {
        return false;
    }
    // A second database under a used id is dropped and gives false; the first stays.
    return m_databases.try_emplace(a_id, DBEntry{std::move(a_database), a_behavior}).second;
}

std::shared_ptr<IKELDatabase> DataBaseManager::Database(const structure::Key& a_id) {
    const auto found = m_databases.find(a_id);
    if (found == m_databases.end()) {
        debug::Logger::Warning("DatabaseManager", Format("Database {0} not found", a_id));
        return nullptr;
    }
    const DBEntry& entry = found->second;
    // Only a closed or broken connection is opened, so repeated lookups of an open one add no
    // uses. The database is returned even when Open gives false.
    if (entry.Behavior == DBBehavior::OpenOnReturn) {
        const ConnectionState state = entry.DB->State();
        if (state == ConnectionState::Closed || state == ConnectionState::Broken) {
            (void)entry.DB->Open();
        }
    }
    return entry.DB;
}

}  // namespace kel::db::basic
