/*
 * Builds the list of configurations at construction by joining two tables in memory. read()
 * fetches the configuration rows and the part rows, groups the parts by configuration id and makes
 * one shared object per usable row. The default list is filled first and then copied to the
 * current list. A std::exception thrown by read() is logged and not passed on.
 */
#include "battlefield/game/crafting/EquipmentConfigurationDB.h"

#include <exception>
#include <utility>

#include "battlefield/game/crafting/Keys.h"
#include "core/basic/Format.h"
#include "core/debug/Logger.h"
#include "data/translation/Translator.h"

namespace kel::game::crafting {
namespace {

constexpr const char* kTag = "EquipmentConfigurationDB";

}  // namespace

// m_db must stay declared before the two generic tables: members are initialised in declaration
// order, and both tables take m_db, since a_db has been moved from by then.
EquipmentConfigurationDB::EquipmentConfigurationDB(std::shared_ptr<db::sqlite::SqliteDatabase> a_db)
    : m_db(std::move(a_db)),
      m_configuration(m_db, Keys::Tables().EquipmentConfiguration,
                      Keys::Resource().EquipmentConfigurationId,
                      Keys::Resource().EquipmentConfigurationName, Keys::Tables().EquipmentKey),
      m_equipmentParts(m_db, Keys::Tables().EquipmentPart,
                       Keys::Resource().EquipmentConfigurationId, Keys::Tables().PartKey,
                       Keys::Tables().SlotKey) {
    try {
        read();
    } catch (const std::exception& error) {
        debug::Logger::Error(kTag, Format("EquipmentConfigurationDB cannot read the equipment "
                                          "configurations, so it holds none: {0}",
                                          error.what()));
        // read() appends as it goes, so a failure at the third row would leave two configurations
        // behind; clearing makes the result all or nothing.
        m_defaultEquipmentConfigurations.clear();
    }
    // Copies pointers, so SetName on an object of one list shows in the other.
    m_equipmentConfigurations = m_defaultEquipmentConfigurations;
}

void EquipmentConfigurationDB::read() {
    // The translation namespace of equipment names (the type key of the same text).
    const structure::Key& translationNamespace = Keys::Type().Equipment;
    const auto configurations = m_configuration.Read();
    const auto partRows = m_equipmentParts.ReadMultiple();
    for (const db::generic::Configuration& row : configurations) {
        if (!row.Key().HasValue()) {
            debug::Logger::Error(kTag, Format("EquipmentConfigurationDB skips a configuration of "
                                              "{0} without an id",
                                              row.Type()));
            continue;
        }
        EquipmentConfiguration::PartMap parts;
        // A configuration without part rows is still added, with an empty part map.
        if (const auto* rows = partRows.Find(row.Key())) {
            for (const db::generic::IdPair& part : *rows) {
                if (!parts.TryAdd(part.Type(), part.Value())) {
                    debug::Logger::Error(
                        kTag, Format("EquipmentConfigurationDB: configuration {0} names slot {1} "
                                     "again; its first part is kept",
                                     row.Key(), part.Type()));
                }
            }
        }
        // The name derives from the equipment key, so two configurations of one equipment get the
        // same name.
        m_defaultEquipmentConfigurations.push_back(std::make_shared<EquipmentConfiguration>(
            row.Key(), row.Type(),
            translation::Translator::Translation(row.Type(), translationNamespace),
            std::move(parts)));
    }
}

}  // namespace kel::game::crafting
