#pragma once
// HeroResourceLinksDBController: the reader of the hero family of the content database
// ("Hero", "HeroKey", "HeroTypeKey", stats in "Stat"). Heroes need no slot rows: a hero's
// "Parameter" resource holds only Property<Key> "HeroTypeKey", its type (its faction) with the
// stored name and hash; a hero whose type has no "HeroTypeKey" row gets no "Parameter" resource.

#include <memory>

#include "content/db/GenericResourceLinksDBController.h"
#include "core/basic/TypeName.h"
#include "data/db/sqlite/SqliteDatabase.h"

namespace vandrel::db {

class HeroResourceLinksDBController : public GenericResourceLinksDBController {
public:
    explicit HeroResourceLinksDBController(std::shared_ptr<kel::db::sqlite::SqliteDatabase> a_db);

protected:
    void readParameters(ResourceMap& a_map) override;
};

}  // namespace vandrel::db

KEL_TYPE_NAME(vandrel::db::HeroResourceLinksDBController,
              "KEL.Game.Vandrel.DB.HeroResourceLinksDBController")
