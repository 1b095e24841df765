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
#include "data/db/resource/IResourceLinksDBController.h"
#include "data/db/sqlite/SqliteDatabase.h"
#include "data/resource/PropertyResource.h"

namespace kel::game::capability::db {

class TargetFilterResourceLinksDBController : public kel::db::resource::IResourceLinksDBController {
public:
    // Makes the stat and pair readers, which register their statements.
    explicit TargetFilterResourceLinksDBController(
        std::shared_ptr<kel::db::sqlite::SqliteDatabase> a_db);

    // True when the kind was read.
    [[nodiscard]] bool IsRead(const structure::Key& a_resourceId) const override;
    // Reads "Parameter" or "Stat" and appends their resources; false for any other kind and
    // when the database could not be read (logged).
    bool Read(const structure::Key& a_resourceId) override;
    // The "Parameter" or "Stat" resources; none for any other kind.
    [[nodiscard]] std::optional<std::vector<kel::resource::PropertyResourcePtr>> Resources(
        const structure::Key& a_resourceId) const override;

private:
    void readParameters();
    void readStats();

    kel::db::generic::StatDB m_statDB;
    kel::db::generic::AutoIdPairDB m_paramDB;
    std::vector<structure::Key> m_readTables;
    std::vector<kel::resource::PropertyResourcePtr> m_parameterResources;
    std::vector<kel::resource::PropertyResourcePtr> m_statResources;
};

}  // namespace kel::game::capability::db

KEL_TYPE_NAME(kel::game::capability::db::TargetFilterResourceLinksDBController,
              "KEL.Lib.Game.Capability.DB.TargetFilterResourceLinksDBController")
