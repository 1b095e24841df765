/*
 * Three constructors that pick table keys for the generic reader, which builds its statements from
 * them and does all reading and lookup itself.
 */
#include "content/db/EntityResourceLinksDBControllers.h"

#include "battlefield/game/crafting/Keys.h"
#include "content/db/Keys.h"

namespace vandrel::db {

namespace {

const kel::game::crafting::Keys::TypeKeys& Types() {
    return kel::game::crafting::Keys::Type();
}

}  // namespace

// The six-argument base constructor chooses the parameter statement with slots, so a unit without
// slot rows gets no "Parameter" resource.
UnitResourceLinksDBController::UnitResourceLinksDBController(
    std::shared_ptr<kel::db::sqlite::SqliteDatabase> a_db)
    : GenericResourceLinksDBController(std::move(a_db), Keys::Tables().Unit, Keys::Tables().UnitKey,
                                       Keys::Tables().UnitTypeKey, Types().UnitType,
                                       Keys::Tables().Stat) {}

EquipmentResourceLinksDBController::EquipmentResourceLinksDBController(
    std::shared_ptr<kel::db::sqlite::SqliteDatabase> a_db)
    : GenericResourceLinksDBController(std::move(a_db), Keys::Tables().Equipment,
                                       Keys::Tables().EquipmentKey, Keys::Tables().EquipmentTypeKey,
                                       Types().EquipmentType, Keys::Tables().Stat) {}

// All three families name the same stat table. The base joins its IdKey to the family's own key
// table, so part keys select the part rows here.
PartResourceLinksDBController::PartResourceLinksDBController(
    std::shared_ptr<kel::db::sqlite::SqliteDatabase> a_db)
    : GenericResourceLinksDBController(std::move(a_db), Keys::Tables().Part, Keys::Tables().PartKey,
                                       Keys::Tables().PartTypeKey, Types().PartType,
                                       Keys::Tables().Stat) {}

}  // namespace vandrel::db
