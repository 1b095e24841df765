#pragma once
// TargetFilterResourceLinksDBController: the reader of the target filters of the ability
// modules. "Parameter" gives one resource per row of "TargetFilter", whose category is the
// filter id (an auto key: the filter type's full path as name, the TargetFilterId as hash,
// the namespace "Auto"), with "TargetFilterType" and "AbilityModuleKey" as keys; "Stat" one
// resource per filter of "TargetFilterStats", whose category is the auto key "TargetFilter"
// with the filter id as hash. Both categories are explicit-hash keys, never interned, and
// equal exactly when they name the same filter.
//
// Each Read reads its table again and appends. A database that cannot be read is logged and
// the read answers false.

#include <memory>
#include <optional>
#include <vector>

#include "core/basic/TypeName.h"
#include "core/structure/Key.h"
#include "data/db/generic/AutoIdPairDB.h"
#include "data/db/generic/StatDB.h"
#include "data/db/sqlite/SqliteDatabase.h"
#include "mechanics/abilities/db/ParameterStatReader.h"

namespace kel::game::capability::db {

class TargetFilterResourceLinksDBController : public ParameterStatReader {
public:
    // Makes the stat and pair readers, which register their statements.
    explicit TargetFilterResourceLinksDBController(
        std::shared_ptr<kel::db::sqlite::SqliteDatabase> a_db);

private:
    void readParameters() override;
    void readStats() override;

    kel::db::generic::StatDB m_statDB;
    kel::db::generic::AutoIdPairDB m_paramDB;
};

}  // namespace kel::game::capability::db

KEL_TYPE_NAME(kel::game::capability::db::TargetFilterResourceLinksDBController,
              "KEL.Lib.Game.Capability.DB.TargetFilterResourceLinksDBController")
