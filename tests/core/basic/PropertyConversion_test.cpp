/*
 * Checks how Convert chooses a conversion by the target type and the property's value type, and
 * what it returns when none fits. The conversions hand back an untyped box, so the typed call has
 * to test what is inside before it returns it.
 */
#include "core/basic/PropertyConversion.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <type_traits>

#include "core/basic/Property.h"

using kel::basic::IProperty;
using kel::basic::Property;
using kel::basic::PropertyConversion;
using kel::structure::Key;

// A target type of another layer, with its conversion table in its own namespace.
namespace conversiontest {

struct Celsius {
    // No conversion below yields this value, so reading it back shows that Convert returned a
    // default Celsius.
    double degrees = -273.15;
};

kel::Box FromInt(const IProperty& a_property) {
    return Celsius{static_cast<double>(dynamic_cast<const Property<int>&>(a_property).Value())};
}
kel::Box WrongKind(const IProperty&) {
    return 5;  // not a Celsius: the typed wrapper must refuse it
}

const PropertyConversion& PropertyConversionTo(std::type_identity<Celsius>) {
    // The table is allocated once and not deleted, so it stays usable during program exit. int is
    // added twice and FromInt, the first, wins: 21 gives 21.0, not a refused 5.
    static const auto* s_table = new PropertyConversion(
        PropertyConversion().Add<int>(&FromInt).Add<std::string>(&WrongKind).Add<int>(&WrongKind));
    return *s_table;
}

}  // namespace conversiontest

using conversiontest::Celsius;

TEST(PropertyConversion, ConvertUsesTheTargetsTableAndChecksWhatItMakes) {
    const Property<int> warm(Key("Heat"), 21);
    const IProperty& untyped = warm;
    EXPECT_EQ(untyped.Convert<Celsius>().degrees, 21.0) << "found in the target's namespace";
    EXPECT_EQ(warm.Convert<Celsius>().degrees, 21.0) << "the first conversion added stays";

    const Property<std::string> wrong(Key("Heat"), "warm");
    EXPECT_EQ(wrong.Convert<Celsius>().degrees, -273.15) << "a box of another type gives V{}";
    EXPECT_EQ(Property<float>(Key("Heat"), 1.0F).Convert<Celsius>().degrees, -273.15)
        << "no conversion for the value type";
    EXPECT_EQ(warm.Convert<std::string>(), "") << "a target without a table";
}
