/*
 * Derives a card category and a display name for an ability from its main module.
 * GenerateResourceCategory works on resource links, before any ability object is needed, while
 * GenerateName works on a built ability and its command. Both find the main module, pick an effect
 * type with StatFuzzyTypeKey, then reduce the stats that carry the effect to one sum whose sign
 * and size become words. A failed step gives an empty key or a shorter name, in most cases with a
 * logged error, and never an exception of its own.
 */
#include "mechanics/abilities/AbilityResourceGenerator.h"

#include <cstdlib>
#include <memory>

#include "battlefield/game/crafting/Keys.h"
#include "battlefield/game/map/Keys.h"
#include "battlefield/game/unit/Keys.h"
#include "core/basic/Format.h"
#include "core/basic/KObject.h"
#include "core/basic/Property.h"
#include "core/debug/Logger.h"
#include "core/serialization/ObjectSerialization.h"
#include "data/resource/Keys.h"
#include "data/resource/PropertyResource.h"
#include "data/translation/Keys.h"
#include "data/translation/Translator.h"
#include "mechanics/abilities/Keys.h"
#include "mechanics/abilities/behavior/AbilityCommandBehavior.h"
#include "mechanics/abilities/behavior/Keys.h"
#include "mechanics/abilities/behavior/ModularAbilityBehavior.h"
#include "mechanics/abilities/modules/FireProjectileAbilityModule.h"
#include "mechanics/abilities/modules/StatModifyingAbilityModule.h"

namespace kel::game::capability {
namespace {

using basic::IPropertyPtr;
using structure::Key;
constexpr const char* kTag = "AbilityResourceGenerator";

// The stats as one text, for messages: their keys, comma-separated.
std::string StatsText(const AbilityResourceGenerator::Stats& a_stats) {
    std::string text;
    for (const auto& stat : a_stats) {
        // Null entries are skipped before the separator is added, so they leave no stray comma in
        // the message.
        if (stat == nullptr) {
            continue;
        }
        if (!text.empty()) {
            text += ", ";
        }
        text += stat->Id().FullPath();
    }
    return text;
}

// The first stat of the id among the stats; none when absent.
IPropertyPtr FirstOf(const AbilityResourceGenerator::Stats& a_stats, const Key& a_id) {
    for (const auto& stat : a_stats) {
        if (stat != nullptr && stat->Id() == a_id) {
            return stat;
        }
    }
    return nullptr;
}

// Takes every property of the resource, integer or not; acumulateStats later passes over those
// that are not integers.
AbilityResourceGenerator::Stats StatsOf(const resource::PropertyResource& a_resource) {
    return {a_resource.Properties().begin(), a_resource.Properties().end()};
}

AbilityResourceGenerator::Stats StatsOf(const modules::AbilityModule& a_module) {
    AbilityResourceGenerator::Stats stats;
    // Null stats are dropped here, so the list built from a module has no holes, and each stat is
    // passed on as a plain property to share the code used for resources.
    for (const auto& stat : a_module.Stats()) {
        if (stat != nullptr) {
            stats.push_back(stat->AsProperty());
        }
    }
    return stats;
}

std::string Translate(const Key& a_key) {
    return translation::Translator::Translation(a_key, translation::Keys::Namespace().Ability);
}

}  // namespace

Key AbilityResourceGenerator::TargetTypeKey(const target::ITargetReceiver* a_targetReceiver) {
    // The first match wins, so a command that implements both the lane and the unit interface
    // counts as a lane command.
    if (dynamic_cast<const target::ILaneTargetReceiver*>(a_targetReceiver) != nullptr) {
        return map::Keys::Type().Lane;
    }
    if (dynamic_cast<const target::INodeTargetReceiver*>(a_targetReceiver) != nullptr) {
        return map::Keys::Type().Node;
    }
    if (dynamic_cast<const target::IActorTargetReceiver*>(a_targetReceiver) != nullptr) {
        return unit::Keys::Type().Unit;
    }
    // The argument as the model prints it: the object's description, nothing for none.
    const auto* object = dynamic_cast<const basic::KObject*>(a_targetReceiver);
    debug::Logger::Error(kTag,
                         Format("Cannot find TargetType of {0}",
                                object != nullptr ? object->Type().ToString() : std::string()));
    return Key();
}

Key AbilityResourceGenerator::StatFuzzyTypeKey(const Stats& a_stats, Stats& a_valueStats) {
    const auto& stat = crafting::Keys::Stat();
    const auto& names = behavior::Keys::NamePart();
    // A null result means the stat is absent. A stat that is present with value 0 still counts as
    // found, so a type can fit here and the size lookup can still fail afterwards on a sum of 0.
    const IPropertyPtr a = FirstOf(a_stats, stat.ActionModify);
    const IPropertyPtr r = FirstOf(a_stats, stat.ArmorModify);
    const IPropertyPtr d = FirstOf(a_stats, stat.DamageModify);
    const IPropertyPtr g = FirstOf(a_stats, stat.RangeModify);
    const IPropertyPtr q = FirstOf(a_stats, stat.RadGainModify);
    struct Row {
        bool fits;
        Key type;
        Stats values;
    };
    // The order decides the result: combinations come before single stats, or DamageRange could
    // never win over Damage. For example, damage and action without range or armor miss the first
    // three rows and give Damage with the damage stat alone, so the action stat adds nothing to
    // the size. Armor without action fits no row.
    const Row rows[] = {
        {d && a && g, names.ActionDamageRange, {a, d, g}},
        {d && g, names.DamageRange, {d, g}},
        {a && r, names.ActionArmor, {r, a}},
        {d != nullptr, stat.Damage, {d}},
        {g != nullptr, stat.Range, {g}},
        {a != nullptr, stat.Action, {a}},
        {q != nullptr, stat.RadGain, {q}},
    };
    for (const Row& row : rows) {
        if (row.fits) {
            // The output list is replaced on a match and cleared otherwise, so stats left in it by
            // the caller never leak into the sum.
            a_valueStats = row.values;
            return row.type;
        }
    }
    a_valueStats.clear();
    return Key();
}

Key AbilityResourceGenerator::StatSignKey(const Stats& a_stats) {
    return SignKey(acumulateStats(a_stats));
}

Key AbilityResourceGenerator::SignKey(int a_value) {
    const auto& fuzzy = behavior::Keys::StatFuzzy();
    if (a_value > 0) {
        return fuzzy.Increase;
    }
    if (a_value < 0) {
        return fuzzy.Decrease;
    }
    return Key();
}

Key AbilityResourceGenerator::StatValueKey(const Stats& a_stats) {
    const int sum = acumulateStats(a_stats);
    // The sum is 0 when no stat is an integer, but also when stats cancel out, such as +2 and -2.
    // Both cases are logged and have no size word.
    if (sum == 0) {
        debug::Logger::Error(kTag, Format("Cant find values for stats {0}", StatsText(a_stats)));
        return Key();
    }
    const auto& fuzzy = behavior::Keys::StatFuzzy();
    const long size = std::labs(static_cast<long>(sum));
    // The sign is dropped before the size is chosen: +3 and -1 sum to 2 and give Low, -4 gives
    // Medium and -5 gives High. Callers that need the direction ask SignKey for it.
    if (size <= 2) {
        return fuzzy.Low;
    }
    if (size <= 4) {
        return fuzzy.Medium;
    }
    return fuzzy.High;
}

Key AbilityResourceGenerator::GenerateResourceCategory(const resource::ResourceLinks& a_resources) {
    const auto& entry = resource::Keys::Entry();
    const Key& category = a_resources.Category();
    const auto own = std::dynamic_pointer_cast<resource::PropertyResource>(
        a_resources.FindResource(entry.Parameter, category));
    // Links without a parameter resource in their own category give no category, and this case is
    // not logged.
    if (own == nullptr) {
        return Key();
    }
    // Stays empty when the property is missing or has another type; then no stat resource can pass
    // the filter below, only parameter resources.
    serialization::KeyArray modules;
    if (own->Properties().HasProperty(Keys::Types().AbilityModule)) {
        if (auto typed = basic::TypedProperty<serialization::KeyArray>(
                own->Properties().Property(Keys::Types().AbilityModule))) {
            modules = typed->Value();
        }
    }
    const auto inModules = [&modules](const Key& a_category) {
        for (const Key& module : modules) {
            if (module == a_category) {
                return true;
            }
        }
        return false;
    };

    std::vector<std::shared_ptr<resource::PropertyResource>> candidates;
    for (const auto& resource : a_resources.Resources().Values()) {
        auto properties = std::dynamic_pointer_cast<resource::PropertyResource>(resource);
        if (properties == nullptr) {
            continue;
        }
        const auto& id = properties->ResourceId();
        // Stat resources count only when their category is one of the ability's modules, which
        // keeps out the stats of other linked entries. Parameter resources are taken whatever
        // their category.
        if ((id->Id() == entry.Stat && inModules(id->Category())) || id->Id() == entry.Parameter) {
            candidates.push_back(std::move(properties));
        }
    }
    const Key& mainKey = behavior::Keys::Stat().AbilityMain;
    std::vector<std::shared_ptr<resource::PropertyResource>> mains;
    for (const auto& candidate : candidates) {
        // The presence of the key marks a main module; its value is not read.
        if (candidate->Properties().HasProperty(mainKey)) {
            mains.push_back(candidate);
        }
    }
    if (mains.empty()) {
        debug::Logger::Error(kTag, Format("Cant find main module in {0}", category));
        return Key();
    }
    // Several main modules are reported but do not stop the work: the first one in resource order
    // is used.
    if (mains.size() > 1) {
        debug::Logger::Error(kTag, Format("Multiple main modules defined for {0}",
                                          mains.front()->ResourceId()->Category()));
    }
    const auto& mainStats = mains.front();
    const Key& mainCategory = mainStats->ResourceId()->Category();
    std::shared_ptr<resource::PropertyResource> mainParameters;
    for (const auto& candidate : candidates) {
        if (candidate->ResourceId()->Category() == mainCategory) {
            mainParameters = candidate;
            break;
        }
    }
    if (mainParameters == nullptr) {
        return Key();
    }
    Key moduleType;
    if (mainParameters->Properties().HasProperty(Keys::Types().AbilityModuleType)) {
        if (auto typed = basic::TypedProperty<Key>(
                mainParameters->Properties().Property(Keys::Types().AbilityModuleType))) {
            moduleType = typed->Value();
        }
    }
    const auto& names = behavior::Keys::NamePart();
    // The type must be set as well as equal. A missing type, or one handled by neither branch such
    // as instant destruction, ends at the last return without a category.
    if (moduleType && moduleType == modules::StatModifyingAbilityModule::k_type()) {
        Stats values;
        const Key type = StatFuzzyTypeKey(StatsOf(*mainStats), values);
        if (!type) {
            debug::Logger::Error(kTag, Format("Cant find type for stats in module {0}", category));
            return Key();
        }
        // Sign and size both come from the stats chosen for the type, not from all stats of the
        // module, so the category describes the effect it names. Both are empty when those stats
        // sum to 0.
        const Key sign = SignKey(acumulateStats(values));
        const Key size = StatValueKey(values);
        if (!sign || !size) {
            debug::Logger::Error(kTag,
                                 Format("Cant find values for stats in module {0}", category));
            return Key();
        }
        // A module whose only modifier is damage +3 gives Ability, Damage, Increase and Medium,
        // joined in that order. The order is part of the key, so changing it would select other
        // pictures.
        return names.Ability + type + sign + size;
    }
    if (moduleType && moduleType == modules::FireProjectileAbilityModule::k_type()) {
        // A projectile has no effect type, so all integer properties of the main stat resource are
        // summed. The sign is left out of the category: sums of 3 and -3 both give Medium.
        const Key size = StatValueKey(StatsOf(*mainStats));
        if (!size) {
            return Key();
        }
        return names.Ability + names.FireProjectile + size;
    }
    return Key();
}

std::string AbilityResourceGenerator::GenerateName(const Ability& a_ability) {
    const auto& command = a_ability.Behavior();
    // An ability without a command reaches TargetTypeKey as null, which logs the error and leads
    // to an empty name.
    const Key targetType =
        TargetTypeKey(dynamic_cast<const target::ITargetReceiver*>(command.get()));
    if (!targetType) {
        return std::string();
    }
    // From here on the target word is the fallback: each later failure returns it alone rather
    // than an empty name.
    std::string text = Translate(targetType);
    const auto* modular = dynamic_cast<const behavior::ModularAbilityBehavior*>(command.get());
    if (modular == nullptr) {
        return text;
    }
    modules::AbilityModulePtr main;
    // The first module flagged as main is used and the search stops, so further main modules are
    // not reported here.
    for (const auto& module : modular->Modules()) {
        if (module != nullptr && module->IsMainModule()) {
            main = module;
            break;
        }
    }
    if (main == nullptr) {
        debug::Logger::Error(kTag, Format("Cant find main module in {0}", a_ability.Id()));
        return text;
    }
    if (dynamic_cast<const modules::StatModifyingAbilityModule*>(main.get()) != nullptr) {
        Stats values;
        const Key type = StatFuzzyTypeKey(StatsOf(*main), values);
        if (!type) {
            debug::Logger::Error(kTag,
                                 Format("Cant find type for stats in module {0}", main->Id()));
            return text;
        }
        // A unit ability with damage +5 gets three translated parts separated by spaces: Unit,
        // Damage, and the joined key of Increase and High.
        if (const auto words = valueBasedStat(type, values)) {
            return text + " " + *words;
        }
        debug::Logger::Error(kTag, Format("Cant find values for stats in module {0}", main->Id()));
        return text;
    }
    if (dynamic_cast<const modules::FireProjectileAbilityModule*>(main.get()) != nullptr) {
        // The name of a projectile ability carries no size word, although its card category does.
        return text + " " + Translate(behavior::Keys::NamePart().FireProjectile);
    }
    return text;
}

int AbilityResourceGenerator::acumulateStats(const Stats& a_stats) {
    int sum = 0;
    for (const auto& stat : a_stats) {
        // Properties of another type yield no typed pointer and are passed over, so mixed lists
        // can be summed as they are.
        if (auto typed = basic::TypedProperty<std::int32_t>(stat)) {
            sum += typed->Value();
        }
    }
    return sum;
}

std::optional<std::string> AbilityResourceGenerator::valueBasedStat(const Key& a_type,
                                                                    const Stats& a_stats) {
    const std::string type = Translate(a_type);
    // Sign and size are joined into one key and translated as a single text, so a language can
    // word the pair freely. For a sum of 0 both parts are empty, which the check below catches.
    const Key words = SignKey(acumulateStats(a_stats)) + StatValueKey(a_stats);
    if (!words) {
        debug::Logger::Error(kTag, Format("Cant find values for stats of {0}", a_type));
        return std::nullopt;
    }
    return type + " " + Translate(words);
}

}  // namespace kel::game::capability
