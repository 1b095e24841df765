/*
 * Joins the module and target filter readers into one set of links per module parameter resource.
 * PostConstruct makes both readers read, then gathers for each module its stats, the picture and
 * template those stats name, and its filters with their stats. Module resources are matched by
 * category, which is the module key; a filter names its module in a property, and its own key
 * leads on to its stats. FindModule searches the resulting list.
 */
#include "mechanics/abilities/db/AbilityModuleResourceLinksListModel.h"

#include <utility>
#include <vector>

#include "core/basic/KObject.h"
#include "core/basic/Property.h"
#include "core/debug/Logger.h"
#include "core/serialization/ObjectSerialization.h"
#include "data/resource/AssetResource.h"
#include "data/resource/Keys.h"
#include "mechanics/abilities/Keys.h"
#include "mechanics/abilities/behavior/Keys.h"
#include "mechanics/abilities/db/ReaderSupport.h"
#include "platform/engine/AssetKinds.h"

namespace kel::game::capability::db {
namespace {

using kel::resource::PropertyResource;
using kel::resource::PropertyResourcePtr;
using structure::Key;

// A kind the reader does not know becomes an empty list, so the loops below simply find nothing.
// The list is a copy, but its pointers still share the reader's resources.
std::vector<PropertyResourcePtr> ResourcesOf(
    const kel::db::resource::IResourceLinksDBController& a_reader, const Key& a_kind) {
    return a_reader.Resources(a_kind).value_or(std::vector<PropertyResourcePtr>());
}

const Key& CategoryOf(const PropertyResource& a_resource) {
    return a_resource.ResourceId()->Category();
}

}  // namespace

AbilityModuleResourceLinksListModel::AbilityModuleResourceLinksListModel(
    std::shared_ptr<AbilityModuleResourceLinksDBController> a_abilityRMController,
    std::shared_ptr<TargetFilterResourceLinksDBController> a_targetFilterRMController)
    : m_abilityRMController(std::move(a_abilityRMController)),
      m_targetFiterRMController(std::move(a_targetFilterRMController)) {}

kel::resource::ResourceLinksPtr AbilityModuleResourceLinksListModel::FindModule(
    const Key& a_module) const {
    // A linear search in list order, so the first entry of a category wins; an unknown module
    // gives null.
    for (const auto& links : Values()) {
        if (links->Category() == a_module) {
            return links;
        }
    }
    return nullptr;
}

void AbilityModuleResourceLinksListModel::PostConstruct() {
    ResourceLinksListModel::PostConstruct();
    // Both readers are dereferenced from here on, so without either of them the method ends before
    // it appends any links.
    if (m_abilityRMController == nullptr || m_targetFiterRMController == nullptr) {
        debug::Logger::Error("AbilityModuleResourceLinksListModel",
                             "Read of ResourceLinksDBController failed.");
        return;
    }
    const auto& entry = kel::resource::Keys::Entry();
    // Every read runs, whatever the ones before gave.
    bool read = m_abilityRMController->Read(entry.Parameter);
    // The call stands to the left of the && so that an earlier false cannot short-circuit it.
    read = m_abilityRMController->Read(entry.Stat) && read;
    read = m_targetFiterRMController->Read(entry.Parameter) && read;
    read = m_targetFiterRMController->Read(entry.Stat) && read;
    // A failed read is logged but does not stop the join. Whatever the readers hold is still
    // linked, so a module can end up without filters or with an empty stat resource.
    if (!read) {
        debug::Logger::Error("AbilityModuleResourceLinksListModel",
                             "Read of ResourceLinksDBController failed.");
    }

    // Fetched once, ahead of the loop, because each call to Resources returns a whole new list.
    const auto moduleStats = ResourcesOf(*m_abilityRMController, entry.Stat);
    const auto filters = ResourcesOf(*m_targetFiterRMController, entry.Parameter);
    const auto filterStats = ResourcesOf(*m_targetFiterRMController, entry.Stat);
    const auto& types = Keys::Types();
    const Key& mainKey = behavior::Keys::Stat().AbilityMain;
    const Key sprite = entry.Sprite;
    const Key prefab = entry.Template;

    for (const PropertyResourcePtr& parameters :
         ResourcesOf(*m_abilityRMController, entry.Parameter)) {
        const Key module = CategoryOf(*parameters);
        auto links = basic::KObject::Make<kel::resource::ResourceLinks>(module);
        (void)links->InsertResource(parameters);

        PropertyResourcePtr stats;
        // Only the first match counts. The reader appends on every read, so a repeated stat read
        // would leave more than one resource for the same module.
        for (const auto& candidate : moduleStats) {
            if (CategoryOf(*candidate) == module) {
                stats = candidate;
                break;
            }
        }
        // A module without stats gets an empty stat resource in the other branch, so code that
        // looks for one finds it in either case.
        if (stats != nullptr) {
            (void)links->InsertResource(stats);
            const auto& properties = stats->Properties();
            // The presence of the main stat is tested, not its value. It gates the picture only;
            // the template below is linked for any module whose stats name one.
            if (properties.HasProperty(mainKey)) {
                // The stat's value is itself a key. The asset's id pairs the card sprite kind with
                // that key, so the picture is filed under its own key and not under the module's.
                if (const auto picture = KeyValue(properties, sprite)) {
                    (void)links->InsertResource(
                        basic::KObject::Make<kel::resource::AssetResource<platform::Picture>>(
                            kel::resource::MakeResourceId(
                                kel::resource::Keys::Sprite().AbilityCardSprite, *picture)));
                }
            }
            if (const auto moduleTemplate = KeyValue(properties, prefab)) {
                (void)links->InsertResource(
                    basic::KObject::Make<kel::resource::AssetResource<platform::Template>>(
                        kel::resource::MakeResourceId(
                            kel::resource::Keys::Template().AbilityModuleTemplate,
                            *moduleTemplate)));
            }
        } else {
            (void)links->InsertResource(std::make_shared<PropertyResource>(
                kel::resource::MakeResourceId(entry.Stat, module), basic::PropertyCollection()));
        }

        serialization::KeyArray filterIds;
        for (const auto& filter : filters) {
            // A filter's category is its own key, so the module it belongs to has to be read from
            // this property. A filter that lacks the property is linked to no module.
            const auto owner = KeyValue(filter->Properties(), Keys::Tables().AbilityModuleKey);
            if (!owner || !(*owner == module)) {
                continue;
            }
            (void)links->InsertResource(filter);
            const Key& filterId = CategoryOf(*filter);
            // There is no break here, unlike in the module stat search: every stat resource with
            // the filter's key is linked.
            for (const auto& filterStat : filterStats) {
                if (CategoryOf(*filterStat) == filterId) {
                    (void)links->InsertResource(filterStat);
                }
            }
            // The ids keep the reader's order and end up as the TargetFilter property of the
            // parameters. Filters F1 and F2 of this module and F3 of another give {F1, F2}; a
            // module without filters gets an empty array. Since the parameter resource is shared,
            // the property also shows in the links that already hold it and in the reader.
            filterIds.push_back(filterId);
        }
        (void)parameters->Properties().AddProperty(
            std::make_shared<basic::Property<serialization::KeyArray>>(types.TargetFilter,
                                                                       std::move(filterIds)));
        (void)Append(std::move(links));
    }
}

}  // namespace kel::game::capability::db
