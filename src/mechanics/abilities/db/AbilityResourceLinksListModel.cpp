/*
 * Merges, for each ability configuration, the resource links of its modules into one entry, so
 * that an ability can be made from a single set of links. PostConstruct walks the configurations,
 * asks the module model for the links of each module key, copies their resources over and then
 * adds the ability's own parameter and stat resources. The module model must therefore be built
 * before this one. FindAbility afterwards only searches the finished entries.
 */
#include "mechanics/abilities/db/AbilityResourceLinksListModel.h"

#include <utility>

#include "core/basic/Format.h"
#include "core/basic/KObject.h"
#include "core/basic/Property.h"
#include "core/debug/Logger.h"
#include "core/serialization/ObjectSerialization.h"
#include "data/resource/Keys.h"
#include "data/resource/PropertyResource.h"
#include "mechanics/abilities/Keys.h"

namespace kel::game::capability::db {
namespace {

using kel::resource::PropertyResource;
using structure::Key;

}  // namespace

AbilityResourceLinksListModel::AbilityResourceLinksListModel(
    AbilityConfigurationDBPtr a_abilityDB, AbilityModuleResourceLinksListModelPtr a_model)
    : m_abilityDB(std::move(a_abilityDB)), m_abilityModuleModel(std::move(a_model)) {}

kel::resource::ResourceLinksPtr AbilityResourceLinksListModel::FindAbility(
    const Key& a_configId) const {
    for (const auto& links : Values()) {
        if (links->Category() == a_configId) {
            return links;
        }
    }
    return nullptr;
}

void AbilityResourceLinksListModel::PostConstruct() {
    // The base is set up before anything is appended, and also when the sources checked below are
    // missing.
    CombinedResourceLinksListModel::PostConstruct();
    if (m_abilityDB == nullptr || m_abilityModuleModel == nullptr) {
        debug::Logger::Error("AbilityResourceLinksListModel",
                             "AbilityResourceLinksListModel has no configurations or modules");
        // No entry is added in this case, so FindAbility has none of the configurations to return.
        return;
    }
    const auto& entry = kel::resource::Keys::Entry();
    for (const auto& configuration : m_abilityDB->AbilityConfigurations()) {
        const Key& configId = configuration->ConfigId();
        auto links = basic::KObject::Make<kel::resource::ResourceLinks>(configId);
        serialization::KeyArray found;
        for (const Key& module : configuration->AbilityModuleKeys()) {
            const auto moduleLinks = m_abilityModuleModel->FindModule(module);
            if (moduleLinks == nullptr) {
                debug::Logger::Error(
                    "AbilityResourceLinksListModel",
                    Format("Cannot find module {0} for AbilityResourceLinksListModel", module));
                // The missing module's key stays out of the AbilityModule list as well, so whoever
                // reads that list is not sent after resources the entry does not hold. The ability
                // itself still gets an entry.
                continue;
            }
            // The key is recorded at each listing, while InsertResource refuses an id it already
            // holds. Modules A, B, A thus give the keys A, B, A but the resources of A once.
            found.push_back(module);
            for (const auto& resource : moduleLinks->Resources().Values()) {
                if (resource != nullptr) {
                    (void)links->InsertResource(resource);
                }
            }
        }
        // Filled only after the module loop, because it takes over the found keys. When no module
        // was found the property is still present, with an empty array.
        basic::PropertyCollection parameters;
        (void)parameters.AddProperty(std::make_shared<basic::Property<serialization::KeyArray>>(
            Keys::Types().AbilityModule, std::move(found)));
        // A module resource of the same id (a target filter whose id equals the
        // configuration id: both are auto keys in "Auto") keeps its place; the ability then
        // lacks its own resource, which is reported.
        const auto linkOwn = [&](const Key& a_kind, basic::PropertyCollection a_properties) {
            if (!links->InsertResource(std::make_shared<PropertyResource>(
                    kel::resource::MakeResourceId(a_kind, configId), std::move(a_properties)))) {
                debug::Logger::Error(
                    "AbilityResourceLinksListModel",
                    Format("AbilityResourceLinksListModel cannot link the {0} of ability {1}: a "
                           "resource of its modules has that id",
                           a_kind, configId));
            }
        };
        // The ability's own resources go in last, so in a clash of ids the module's resource is
        // the one that stays.
        linkOwn(entry.Parameter, std::move(parameters));
        linkOwn(entry.Stat, basic::PropertyCollection());
        (void)Append(std::move(links));
    }
}

}  // namespace kel::game::capability::db
