/*
 * Turns the ability module tables into property resources whose category is the module key. The
 * key list loaded by prepareRead must be there before readStats runs, because readStats walks it
 * to find the stat groups and would otherwise report every group as unknown. readParameters works
 * from its own rows and does not use the list.
 */
#include "mechanics/abilities/db/AbilityModuleResourceLinksDBController.h"

#include <algorithm>
#include <exception>

#include "core/basic/Format.h"
#include "core/basic/Property.h"
#include "core/debug/Logger.h"
#include "data/resource/Keys.h"
#include "mechanics/abilities/Keys.h"
#include "mechanics/abilities/db/ReaderSupport.h"

namespace kel::game::capability::db {
namespace {

using structure::Key;
constexpr const char* kTag = "AbilityModuleResourceLinksDBController";

}  // namespace

AbilityModuleResourceLinksDBController::AbilityModuleResourceLinksDBController(
    std::shared_ptr<kel::db::sqlite::SqliteDatabase> a_db)
    : ParameterStatReader(kTag),
      m_db(a_db),
      m_keysDB(a_db),
      m_statDB(a_db, Keys::Tables().AbilityModuleStats),
      m_paramsDB(a_db, Keys::Tables().AbilityModule, Keys::Tables().AbilityModuleKey,
                 Keys::Tables().TargetTypeKey, Keys::Tables().AbilityModuleTypeKey) {
    (void)m_keysDB.Prepare(Keys::Tables().AbilityModuleKey);
}

std::optional<std::vector<kel::resource::PropertyResourcePtr>>
AbilityModuleResourceLinksDBController::Resources(const Key& a_resourceId) const {
    // The empty Tag list is still a value, which tells a caller that the kind is known but has no
    // entries; an unknown kind gives no value at all.
    if (a_resourceId == kel::resource::Keys::Entry().Tag) {
        return m_tagResources;
    }
    return ParameterStatReader::Resources(a_resourceId);
}

void AbilityModuleResourceLinksDBController::prepareRead() {
    const Key& keys = kel::resource::Keys::Entry().Keys;
    if (!IsRead(keys)) {
        m_keys = m_keysDB.Read(Keys::Tables().AbilityModuleKey);
        // Marked only after the read has returned, so a read that throws leaves the keys unmarked
        // and the next call tries again.
        markRead(keys);
    }
}

void AbilityModuleResourceLinksDBController::readParameters() {
    const auto& types = Keys::Types();
    // Key is the module, Value the target type and Type the module type, following the column
    // order given to m_paramsDB in the constructor.
    for (const auto& pair : m_paramsDB.Read()) {
        if (!pair.Key() || !pair.Value() || !pair.Type()) {
            debug::Logger::Warning(
                kTag, Format("AbilityModule row of {0} lacks its module, target or module type; "
                             "it is skipped",
                             pair.Key()));
            continue;
        }
        addParameter(pair.Key(),
                     {{types.AbilityModuleType, pair.Type()}, {types.TargetType, pair.Value()}});
    }
}

void AbilityModuleResourceLinksDBController::readStats() {
    kel::db::generic::StatDB::StatMap groups = m_statDB.ReadAll();
    // Groups in the order of the module keys; a group of no module key has no category.
    for (const Key& module : m_keys) {
        // The group is looked up by the module's hash, without its name. The resource below takes
        // the key from m_keys instead, so its category carries the stored name too.
        const auto found = groups.find(Key(std::string_view(), module.Hash()));
        if (found == groups.end()) {
            continue;
        }
        m_statResources.push_back(std::make_shared<kel::resource::PropertyResource>(
            kel::resource::MakeResourceId(kel::resource::Keys::Entry().Stat, module),
            basic::PropertyCollection(found->second)));
        // Used groups are erased, so exactly those without a module key remain for the warnings.
        // With groups for hashes 1, 2 and 9 and module keys 1 and 2, only 9 is left.
        groups.erase(found);
    }
    for (const auto& [owner, stats] : groups) {
        debug::Logger::Warning(
            kTag, Format("AbilityModuleStats of IdKey {0} names no key of AbilityModuleKey; its "
                         "{1} stats are skipped",
                         owner.Hash(), stats.size()));
    }
}

}  // namespace kel::game::capability::db
