/*
 * Turns a hero entry into a Hero by reading its stat resource. The faction is read first because
 * the first supported type is derived from it, then the slot types are appended in slot order. The
 * Hero is made only after every key stat has been found, so a failed entry leaves no half-filled
 * object behind.
 */
#include "content/herosystem/engine/HeroFactory.h"

#include <optional>
#include <string>
#include <vector>

#include "battlefield/game/crafting/Keys.h"
#include "battlefield/game/unit/Keys.h"
#include "content/crafting/Constants.h"
#include "content/herosystem/Hero.h"
#include "content/unit/Keys.h"
#include "core/basic/Format.h"
#include "core/basic/KObject.h"
#include "core/basic/SignalizingProperty.h"
#include "core/debug/Logger.h"
#include "data/resource/Keys.h"
#include "mechanics/abilities/db/ReaderSupport.h"

namespace vandrel::herosystem::engine {

using kel::structure::Key;

kel::mvc::KComponentPtr HeroFactory::createNewComponent(
    const Key& a_id, const kel::resource::PropertyResourcePtr& /*a_parameters*/,
    const kel::resource::ResourceLinksPtr& a_resources) {
    if (a_resources == nullptr) {
        return nullptr;
    }
    const auto stats = std::dynamic_pointer_cast<kel::resource::PropertyResource>(
        a_resources->FindResource(kel::resource::Keys::Entry().Stat));
    if (stats == nullptr) {
        return nullptr;
    }
    // Reads one key stat and logs its absence, so callers only have to test the result and return.
    const auto keyStat = [&](const Key& a_stat) -> std::optional<Key> {
        auto value = kel::game::capability::db::KeyValue(stats->Properties(), a_stat);
        if (!value) {
            kel::debug::Logger::Error(
                "HeroFactory",
                kel::Format("Hero {0} lacks the key stat {1}; it is not made", a_id, a_stat));
        }
        return value;
    };
    const auto faction = keyStat(kel::game::unit::Keys::Faction().Faction);
    if (!faction) {
        return nullptr;
    }
    // The order is fixed: the hero type sits at index 0 and slot n at index n + 1. For a "Council"
    // hero, Council.Gladius comes first and the type of slot 0 second.
    std::vector<Key> supported{unit::Keys::TypeKeys::FactionHeroType(*faction)};
    for (std::int32_t slot = 0; slot < crafting::Constants::MaxUnitTypeCount; ++slot) {
        const auto type =
            keyStat(kel::game::unit::Keys::Type().UnitTypeSlot + Key(std::to_string(slot)));
        // The first missing slot ends the loop: if slot 1 is absent, slot 2 is not looked at and
        // one error is logged.
        if (!type) {
            return nullptr;
        }
        supported.push_back(*type);
    }
    auto hero = kel::basic::KObject::Make<Hero>(a_id, *faction, std::move(supported), a_resources);
    // The property gets the hero as a raw pointer, which does not count as an owner, so hero and
    // property do not keep each other alive.
    hero->AddProperty(std::make_shared<kel::basic::SignalizingProperty<Key>>(
        kel::game::crafting::Keys::Type().UnitType, *faction, hero.get()));
    return hero;
}

}  // namespace vandrel::herosystem::engine
