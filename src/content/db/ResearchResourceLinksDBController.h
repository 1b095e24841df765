#pragma once
// ResearchResourceLinksDBController: the reader of a faction's research database.
//   "Parameter"  one resource per row of "Research" (category the research key) holding
//                Property<Key> "ResearchType", the research's type
//   "Stat"       one resource per research that owns rows of "Stat" (category the research
//                key), in the order of "Research"; stats of an owner that is no research are
//                skipped with a warning
// Each Read of a kind reads its tables again and replaces that kind's resources. Any other
// kind answers false; so does a database that cannot be read (logged, tag
// "ResearchResourceLinksDBController"), keeping what was held.

#include <memory>
#include <optional>
#include <vector>

#include "core/basic/TypeName.h"
#include "core/structure/Key.h"
#include "core/structure/StaticKey.h"
#include "data/db/generic/EntryDB.h"
#include "data/db/generic/StatDB.h"
#include "data/db/resource/IResourceLinksDBController.h"
#include "data/db/sqlite/SqliteDatabase.h"
#include "data/resource/PropertyResource.h"

namespace vandrel::db {

class ResearchResourceLinksDBController : public kel::db::resource::IResourceLinksDBController {
public:
    // The property of a research's type, the headquarters' research type key.
    static const kel::structure::Key& k_ResearchType() {
        return kel::structure::StaticKey<"ResearchType">();
    }

    // Makes the entry and stat readers, which register their statements.
    explicit ResearchResourceLinksDBController(
        std::shared_ptr<kel::db::sqlite::SqliteDatabase> a_db);

    [[nodiscard]] bool IsRead(const kel::structure::Key& a_resourceId) const override;
    // Reads "Parameter" or "Stat" (see the class comment); false for any other kind and when
    // the database could not be read.
    bool Read(const kel::structure::Key& a_resourceId) override;
    // The "Parameter" or "Stat" resources; none for any other kind.
    [[nodiscard]] std::optional<std::vector<kel::resource::PropertyResourcePtr>> Resources(
        const kel::structure::Key& a_resourceId) const override;

private:
    void readParameters();
    void readStats();

    std::vector<kel::structure::Key> m_readTables;
    kel::db::generic::EntryDB m_researchDB;
    kel::db::generic::StatDB m_statDB;
    std::vector<kel::resource::PropertyResourcePtr> m_statResources;
    std::vector<kel::resource::PropertyResourcePtr> m_parameterResources;
};

}  // namespace vandrel::db

KEL_TYPE_NAME(vandrel::db::ResearchResourceLinksDBController,
              "KEL.Game.Vandrel.DB.ResearchResourceLinksDBController")
