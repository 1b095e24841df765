#pragma once
// FacilityManager: the facilities of a headquarters over a user database and a facility
// database; a placeholder that nothing makes. It keeps only its factory; its database set-up
// does nothing.

#include <memory>

#include "core/basic/TypeName.h"
#include "core/mvc/IComponentFactory.h"
#include "data/db/sqlite/SqliteDatabase.h"

namespace vandrel::base {

class FacilityManager {
public:
    FacilityManager(const std::shared_ptr<kel::db::sqlite::SqliteDatabase>& /*a_userDB*/,
                    const std::shared_ptr<kel::db::sqlite::SqliteDatabase>& /*a_facilityDB*/,
                    std::shared_ptr<kel::mvc::IComponentFactory> a_facilityFactory)
        : m_facilityFactory(std::move(a_facilityFactory)) {}

    [[nodiscard]] const std::shared_ptr<kel::mvc::IComponentFactory>& FacilityFactory() const noexcept {
        return m_facilityFactory;
    }

private:
    std::shared_ptr<kel::mvc::IComponentFactory> m_facilityFactory;
};

}  // namespace vandrel::base

KEL_TYPE_NAME(vandrel::base::FacilityManager, "KEL.Game.Vandrel.Base.FacilityManager")
