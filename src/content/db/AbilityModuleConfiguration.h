#pragma once
// The records of ability modules as the ability database controller hands them in and out: a
// module (its key, module type, target type, stats and target filters) and a target filter
// (its id, type and stats). AbilityModuleConfiguration is a module read or written, with the
// cell of the ability list model entry that holds its part; DBInsertAbilityModuleConfiguration
// a module to be written. A TargetFilter made without an id gets Key::Null(): a filter's id is
// the row id the database gives it. Plain shared objects.

#include <memory>
#include <utility>
#include <vector>

#include "core/basic/TypeName.h"
#include "core/mvc/TableId.h"
#include "core/stats/StatSet.h"
#include "core/structure/Key.h"

namespace vandrel::db {

class AbstractTargetFilter {
public:
    virtual ~AbstractTargetFilter() = default;

    [[nodiscard]] const kel::structure::Key& Id() const noexcept { return m_id; }
    [[nodiscard]] const kel::structure::Key& TargetFilterTypeKey() const noexcept {
        return m_targetFilterTypeKey;
    }
    [[nodiscard]] const kel::stats::StatSetPtr& Stats() const noexcept { return m_stats; }

protected:
    AbstractTargetFilter(kel::structure::Key a_id, kel::structure::Key a_type,
                         kel::stats::StatSetPtr a_stats)
        : m_id(std::move(a_id)),
          m_targetFilterTypeKey(std::move(a_type)),
          m_stats(std::move(a_stats)) {}
    AbstractTargetFilter(const AbstractTargetFilter&) = default;
    AbstractTargetFilter& operator=(const AbstractTargetFilter&) = default;

private:
    kel::structure::Key m_id;
    kel::structure::Key m_targetFilterTypeKey;
    kel::stats::StatSetPtr m_stats;
};

using AbstractTargetFilterPtr = std::shared_ptr<AbstractTargetFilter>;

class TargetFilter : public AbstractTargetFilter {
public:
    TargetFilter(kel::structure::Key a_id, kel::structure::Key a_type,
                 kel::stats::StatSetPtr a_stats)
        : AbstractTargetFilter(std::move(a_id), std::move(a_type), std::move(a_stats)) {}
    // A filter to be written: its id is Key::Null() until the database numbers it.
    TargetFilter(kel::structure::Key a_type, kel::stats::StatSetPtr a_stats)
        : AbstractTargetFilter(kel::structure::Key::Null(), std::move(a_type), std::move(a_stats)) {
    }
};

class AbstractAbilityModuleConfiguration {
public:
    virtual ~AbstractAbilityModuleConfiguration() = default;

    // The module key.
    [[nodiscard]] const kel::structure::Key& Id() const noexcept { return m_id; }
    [[nodiscard]] const kel::structure::Key& AbilityModuleTypeKey() const noexcept {
        return m_abilityModuleTypeKey;
    }
    [[nodiscard]] const kel::structure::Key& TargetTypeKey() const noexcept {
        return m_targetTypeKey;
    }
    [[nodiscard]] const kel::stats::StatSetPtr& Stats() const noexcept { return m_stats; }
    // The filters in the order added.
    [[nodiscard]] const std::vector<AbstractTargetFilterPtr>& TargetFilters() const noexcept {
        return m_targetFilters;
    }
    // Adds the filter unless it is none or this very object is held already.
    void AddTargetFilter(const AbstractTargetFilterPtr& a_filter);

protected:
    AbstractAbilityModuleConfiguration(kel::structure::Key a_id, kel::structure::Key a_moduleType,
                                       kel::structure::Key a_targetType,
                                       kel::stats::StatSetPtr a_stats)
        : m_id(std::move(a_id)),
          m_abilityModuleTypeKey(std::move(a_moduleType)),
          m_targetTypeKey(std::move(a_targetType)),
          m_stats(std::move(a_stats)) {}
    AbstractAbilityModuleConfiguration(const AbstractAbilityModuleConfiguration&) = default;
    AbstractAbilityModuleConfiguration& operator=(const AbstractAbilityModuleConfiguration&) =
        default;

private:
    kel::structure::Key m_id;
    kel::structure::Key m_abilityModuleTypeKey;
    kel::structure::Key m_targetTypeKey;
    kel::stats::StatSetPtr m_stats;
    std::vector<AbstractTargetFilterPtr> m_targetFilters;
};

class AbilityModuleConfiguration : public AbstractAbilityModuleConfiguration {
public:
    AbilityModuleConfiguration(kel::structure::Key a_id, kel::mvc::TableIdPtr a_tableId,
                               kel::structure::Key a_moduleType, kel::structure::Key a_targetType,
                               kel::stats::StatSetPtr a_stats)
        : AbstractAbilityModuleConfiguration(std::move(a_id), std::move(a_moduleType),
                                             std::move(a_targetType), std::move(a_stats)),
          m_tableId(std::move(a_tableId)) {}

    // The cell of the ability list model entry of the module's part; none when the model held
    // no entry of that part when the configuration was made.
    [[nodiscard]] const kel::mvc::TableIdPtr& TableId() const noexcept { return m_tableId; }

private:
    kel::mvc::TableIdPtr m_tableId;
};

using AbilityModuleConfigurationPtr = std::shared_ptr<AbilityModuleConfiguration>;

class DBInsertAbilityModuleConfiguration : public AbstractAbilityModuleConfiguration {
public:
    DBInsertAbilityModuleConfiguration(kel::structure::Key a_id, kel::structure::Key a_moduleType,
                                       kel::structure::Key a_targetType,
                                       kel::stats::StatSetPtr a_stats)
        : AbstractAbilityModuleConfiguration(std::move(a_id), std::move(a_moduleType),
                                             std::move(a_targetType), std::move(a_stats)) {}
};

inline void AbstractAbilityModuleConfiguration::AddTargetFilter(
    const AbstractTargetFilterPtr& a_filter) {
    if (a_filter == nullptr) {
        return;
    }
    for (const AbstractTargetFilterPtr& held : m_targetFilters) {
        if (held == a_filter) {
            return;
        }
    }
    m_targetFilters.push_back(a_filter);
}

}  // namespace vandrel::db

KEL_TYPE_NAME(vandrel::db::AbstractTargetFilter, "KEL.Game.Vandrel.DB.AbstractTargetFilter")
KEL_TYPE_NAME(vandrel::db::TargetFilter, "KEL.Game.Vandrel.DB.TargetFilter")
KEL_TYPE_NAME(vandrel::db::AbstractAbilityModuleConfiguration,
              "KEL.Game.Vandrel.DB.AbstractAbilityModuleConfiguration")
KEL_TYPE_NAME(vandrel::db::AbilityModuleConfiguration,
              "KEL.Game.Vandrel.DB.AbilityModuleConfiguration")
KEL_TYPE_NAME(vandrel::db::DBInsertAbilityModuleConfiguration,
              "KEL.Game.Vandrel.DB.DBInsertAbilityModuleConfiguration")
