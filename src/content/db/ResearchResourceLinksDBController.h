#pragma once
// ResearchResourceLinksDBController: the reader of a faction's research database.
//   "Parameter"  one resource per row of "Research" (category the research key) holding
//                Property<Key> "ResearchType", the research's type
//   "Stat"       one resource per research that owns rows of "Stat" (category the research
//                key), in the order of "Research"; stats of an owner that is no research are
//                skipped with a warning
// Reading is ParameterAndStatDBController's (tag "ResearchResourceLinksDBController").

#include <memory>
#include <optional>
#include <vector>

#include "content/db/ParameterAndStatDBController.h"
#include "core/basic/TypeName.h"
#include "core/structure/Key.h"
#include "core/structure/StaticKey.h"
#include "data/db/generic/EntryDB.h"
#include "data/db/generic/StatDB.h"
#include "data/db/sqlite/SqliteDatabase.h"
#include "data/resource/PropertyResource.h"

namespace vandrel::db {

class ResearchResourceLinksDBController : public ParameterAndStatDBController {
public:
    // The property of a research's type, the headquarters' research type key.
    static const kel::structure::Key& k_ResearchType() {
        return kel::structure::StaticKey<"ResearchType">();
    }

    // Makes the entry and stat readers, which register their statements.
    explicit ResearchResourceLinksDBController(
        std::shared_ptr<kel::db::sqlite::SqliteDatabase> a_db);

protected:
    [[nodiscard]] ResourceList readParameters() override;
    [[nodiscard]] ResourceList readStats() override;

private:
    kel::db::generic::EntryDB m_researchDB;
    kel::db::generic::StatDB m_statDB;
};

}  // namespace vandrel::db

KEL_TYPE_NAME(vandrel::db::ResearchResourceLinksDBController,
              "KEL.Game.Vandrel.DB.ResearchResourceLinksDBController")
