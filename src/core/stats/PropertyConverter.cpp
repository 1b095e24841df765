/*
 * Makes stats by type in two ways. A table maps each supported value type to a function that boxes
 * a new stat, for properties known only as IProperty. A chain of class checks picks the neutral
 * stat under which StatComponent collects stats of one id.
 */
#include "core/stats/PropertyConverter.h"

#include <cstdint>
#include <string>
#include <vector>

#include "core/basic/Format.h"
#include "core/debug/Logger.h"
#include "platform/engine/Color.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/Vector.h"

namespace kel::stats {

using structure::Key;

namespace {

// The stat of a property of value type T, boxed as IStatPtr.
template <class T>
Box ToStat(const basic::IProperty& a_property) {
    const auto* typed = dynamic_cast<const basic::Property<T>*>(&a_property);
    return typed != nullptr ? Box(PropertyConverter::ChangeType<IStatPtr>(*typed)) : Box();
}

template <class... Ts>
basic::PropertyConversion ConversionOf() {
    basic::PropertyConversion conversion;
    (conversion.Add<Ts>(&ToStat<Ts>), ...);
    return conversion;
}

}  // namespace

const basic::PropertyConversion& PropertyConversionTo(std::type_identity<IStatPtr>) {
    // Built on the first call and never deleted, so the reference stays valid even during static
    // destruction.
    static const auto* s_conversion = new basic::PropertyConversion(
        ConversionOf<bool, std::int32_t, std::int64_t, float, double, platform::Color,
                     platform::Quaternion, platform::Vector2, platform::Vector3, std::string, Key,
                     std::vector<Key>, std::vector<std::string>, std::vector<std::uint8_t>>());
    return *s_conversion;
}

IStatPtr PropertyConverter::CreateNewEmpty(const IStatPtr& a_stat) {
    const IStat* stat = a_stat.get();
    // These casts test the class, not the value type: a Stat<Key> made for an absent key is no
    // StatKey and ends in the error below.
    if (dynamic_cast<const StatInt*>(stat) != nullptr) {
        return std::make_shared<StatInt>(stat->Id(), 0);
    }
    if (dynamic_cast<const StatString*>(stat) != nullptr) {
        return std::make_shared<StatString>(stat->Id(), std::string());
    }
    if (dynamic_cast<const StatKey*>(stat) != nullptr) {
        return std::make_shared<StatKey>(stat->Id(), Key(""));
    }
    if (dynamic_cast<const Stat<bool>*>(stat) != nullptr) {
        return std::make_shared<Stat<bool>>(stat->Id(), false);
    }
    // A null stat fails every cast and ends here too, logged with a default key.
    debug::Logger::Error("PropertyConverter",
                         Format("cant create empty for {0}", stat != nullptr ? stat->Id() : Key()));
    return nullptr;
}

}  // namespace kel::stats
