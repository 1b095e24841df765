#pragma once
// AbilityModuleResourceLinksDBController: the reader of the ability modules of the content
// database. "Parameter" gives one resource per row of "AbilityModule" (category the module
// key; "AbilityModuleType" and "TargetType" as keys), "Stat" one resource per module of
// "AbilityModuleStats" (category the module's key of "AbilityModuleKey"; one property per stat
// row). Both kinds first read the module keys once ("Keys"). "Tag" stays empty.
//
// Each Read reads its table again and appends. A database that cannot be read (a missing
// table, SQLite's error) is logged and the read answers false, keeping what it held.

#include <memory>
#include <optional>
#include <vector>

#include "core/basic/TypeName.h"
#include "core/structure/Key.h"
#include "data/db/generic/IdPairDB.h"
#include "data/db/generic/KeysDB.h"
#include "data/db/generic/StatDB.h"
#include "data/db/sqlite/SqliteDatabase.h"
#include "data/resource/PropertyResource.h"
#include "mechanics/abilities/db/ParameterStatReader.h"

namespace kel::game::capability::db {

class AbilityModuleResourceLinksDBController : public ParameterStatReader {
public:
    // Makes the key, stat and pair readers, which register their statements.
    explicit AbilityModuleResourceLinksDBController(
        std::shared_ptr<kel::db::sqlite::SqliteDatabase> a_db);

    // The "Parameter", "Stat" or "Tag" resources; none for any other kind.
    [[nodiscard]] std::optional<std::vector<kel::resource::PropertyResourcePtr>> Resources(
        const structure::Key& a_resourceId) const override;

    // Every key of "AbilityModuleKey" with its stored name and hash (empty before a read).
    [[nodiscard]] const std::vector<structure::Key>& ModuleKeys() const noexcept { return m_keys; }

private:
    // Reads the module keys once.
    void prepareRead() override;
    void readParameters() override;
    void readStats() override;

    std::shared_ptr<kel::db::sqlite::SqliteDatabase> m_db;
    kel::db::generic::KeysDB m_keysDB;
    kel::db::generic::StatDB m_statDB;
    kel::db::generic::IdPairDB m_paramsDB;
    std::vector<structure::Key> m_keys;
    std::vector<kel::resource::PropertyResourcePtr> m_tagResources;
};

}  // namespace kel::game::capability::db

KEL_TYPE_NAME(kel::game::capability::db::AbilityModuleResourceLinksDBController,
              "KEL.Lib.Game.Capability.DB.AbilityModuleResourceLinksDBController")
