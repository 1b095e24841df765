/*
 * Checks how stats are made from properties and from other stats. PropertyConverter picks the kind
 * of the new stat from the value: a 32-bit integer, a text or a present key gets its dedicated
 * class, other supported types a plain Stat of that type. The same conversion is reached directly
 * through ChangeType and, without knowing the value type, through Convert of the property
 * interface. Results are new objects that keep the id and have no owner; what cannot be converted
 * gives null.
 */
#include "core/stats/PropertyConverter.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "StatTestSupport.h"
#include "core/basic/Property.h"
#include "platform/engine/Color.h"

using kel::basic::Property;
using kel::stats::IStat;
using kel::stats::IStatPtr;
using kel::stats::PropertyConverter;
using kel::stats::Stat;
using kel::stats::StatInt;
using kel::stats::StatIntMax;
using kel::stats::StatIntMin;
using kel::stats::StatKey;
using kel::stats::StatString;
using kel::structure::Key;

TEST(PropertyConverter, CreateNewEmptyMakesTheEmptyAggregateOfEachKind) {
    // Given a spacer and a sub-stat so that the checks below can show that neither is carried over
    // into the empty stat.
    auto spaced = std::make_shared<StatString>(Key("Name"), "x");
    spaced->SetConcatenationSpacer(", ");
    spaced->AddSubStat(std::make_shared<StatString>(Key("Name"), "y"));
    struct Case {
        const char* what;
        IStatPtr stat;
    } cases[] = {
        {"a summing int", std::make_shared<StatInt>(Key("Damage"), 4)},
        {"a max int", std::make_shared<StatIntMax>(Key("Damage"), 4)},
        {"a min int", std::make_shared<StatIntMin>(Key("Damage"), 4)},
        {"a text", spaced},
        {"a key", std::make_shared<StatKey>(Key("Type"), Key("Laser"))},
        {"a truth value", std::make_shared<Stat<bool>>(Key("Flying"), true)},
    };
    // Each stat is passed as the interface pointer, so the converter has to find out its kind at
    // run time.
    for (const Case& c : cases) {
        const IStatPtr empty = PropertyConverter::CreateNewEmpty(c.stat);
        ASSERT_NE(empty, nullptr) << c.what;
        EXPECT_NE(empty, c.stat) << c.what;
        EXPECT_EQ(empty->Id(), c.stat->Id()) << c.what;
        EXPECT_FALSE(empty->HasSubStats()) << c.what;
        EXPECT_EQ(empty->Owner(), nullptr) << c.what;
    }
    // The integer kinds all give a summing StatInt of 0.
    for (int i = 0; i < 3; ++i) {
        // Relies on the three integer cases coming first in the table, as the later lookups of
        // entries 4 and 5 rely on their places; reordering the table breaks them.
        const IStatPtr empty = PropertyConverter::CreateNewEmpty(cases[i].stat);
        const auto* sum = dynamic_cast<const StatInt*>(empty.get());
        ASSERT_NE(sum, nullptr);
        // The kind of aggregation is not kept: an empty stat made from a maximum or a minimum is
        // neither of these, and the 4 it held becomes 0.
        EXPECT_EQ(dynamic_cast<const StatIntMax*>(empty.get()), nullptr);
        EXPECT_EQ(dynamic_cast<const StatIntMin*>(empty.get()), nullptr);
        EXPECT_EQ(sum->Value(), 0);
    }
    const auto text =
        std::dynamic_pointer_cast<StatString>(PropertyConverter::CreateNewEmpty(spaced));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->Value(), "");
    // The source had ", " as its spacer, so the empty text starts from the default and does not
    // copy the setting.
    EXPECT_EQ(text->ConcatenationSpacer(), "");
    const auto key =
        std::dynamic_pointer_cast<StatKey>(PropertyConverter::CreateNewEmpty(cases[4].stat));
    ASSERT_NE(key, nullptr);
    // The empty value is a key made from an empty name, not the source's "Laser".
    EXPECT_EQ(key->Value(), Key(""));
    const auto flag =
        std::dynamic_pointer_cast<Stat<bool>>(PropertyConverter::CreateNewEmpty(cases[5].stat));
    ASSERT_NE(flag, nullptr);
    EXPECT_FALSE(flag->Value());
}

TEST(PropertyConverter, CreateNewEmptyOfAnotherKindLogsAndGivesNothing) {
    // The second case holds the same value type as StatInt and is still refused, so it is the
    // class of the stat that decides here, not the type of its value.
    const IStatPtr cases[] = {
        std::make_shared<Stat<float>>(Key("Speed"), 1.0F),
        std::make_shared<Stat<std::int32_t>>(Key("Speed"), 1),
    };
    for (const IStatPtr& stat : cases) {
        // Cleared so that each case has to write the message itself; both use the same id and
        // would otherwise share one entry.
        testsupport::ClearEngineLog();
        EXPECT_EQ(PropertyConverter::CreateNewEmpty(stat), nullptr);
        EXPECT_TRUE(stattest::LogHasExactly("cant create empty for Speed"));
    }
}

TEST(PropertyConverter, ChangeTypeMakesTheStatOfTheValuesKind) {
    // The argument is a plain property, not a stat, so this checks the creation of a stat from
    // nothing but an id and a value.
    const IStatPtr fromInt = PropertyConverter::ChangeType<IStatPtr>(
        std::make_shared<Property<std::int32_t>>(Key("Armor"), 4));
    const auto* statInt = dynamic_cast<const StatInt*>(fromInt.get());
    ASSERT_NE(statInt, nullptr);
    EXPECT_EQ(statInt->Value(), 4);
    EXPECT_EQ(fromInt->Id(), Key("Armor"));
    EXPECT_EQ(fromInt->Owner(), nullptr);

    const IStatPtr fromText = PropertyConverter::ChangeType<IStatPtr>(
        std::make_shared<Property<std::string>>(Key("Name"), std::string("Tank")));
    ASSERT_NE(dynamic_cast<const StatString*>(fromText.get()), nullptr);
    EXPECT_EQ(fromText->ValueObject(), kel::Box(std::string("Tank")));

    const IStatPtr fromKey = PropertyConverter::ChangeType<IStatPtr>(
        std::make_shared<Property<Key>>(Key("Type"), Key("Laser")));
    EXPECT_NE(dynamic_cast<const StatKey*>(fromKey.get()), nullptr);

    // The property type is the same as above, but the key is absent. The result is then a plain
    // Stat of Key and not a StatKey, so the choice depends on the value as well as on its type.
    const IStatPtr fromAbsentKey = PropertyConverter::ChangeType<IStatPtr>(
        std::make_shared<Property<Key>>(Key("Type"), Key()));
    ASSERT_NE(fromAbsentKey, nullptr);
    EXPECT_EQ(dynamic_cast<const StatKey*>(fromAbsentKey.get()), nullptr);
    EXPECT_NE(dynamic_cast<const Stat<Key>*>(fromAbsentKey.get()), nullptr);

    const IStatPtr fromFloat = PropertyConverter::ChangeType<IStatPtr>(
        std::make_shared<Property<float>>(Key("Speed"), 2.5F));
    const auto* statFloat = dynamic_cast<const Stat<float>*>(fromFloat.get());
    ASSERT_NE(statFloat, nullptr);
    // 2.5 has an exact binary form, so comparing with plain equality is reliable.
    EXPECT_EQ(statFloat->Value(), 2.5F);
}

TEST(PropertyConverter, ChangeTypeToAnythingButTheStatInterfaceGivesNothing) {
    const auto property = std::make_shared<Property<std::int32_t>>(Key("Armor"), 4);
    // Even the class that this property would be turned into is refused as a target; callers must
    // ask for the interface pointer and cast the result.
    EXPECT_EQ(PropertyConverter::ChangeType<std::shared_ptr<StatInt>>(property), nullptr);
    EXPECT_EQ(PropertyConverter::ChangeType<kel::basic::IPropertyPtr>(property), nullptr);
    // A null property gives null and is not dereferenced.
    EXPECT_EQ(PropertyConverter::ChangeType<IStatPtr>(std::shared_ptr<Property<std::int32_t>>()),
              nullptr);
}

// A template, so that each row of the table below can store the check for its class as a plain
// function pointer. A null stat counts as not being of the kind.
template <class Kind>
bool IsA(const IStat* a_stat) {
    return dynamic_cast<const Kind*>(a_stat) != nullptr;
}

TEST(PropertyConverter, ConvertThroughTheUntypedPropertyMakesTheStatOfItsKind) {
    struct Case {
        const char* what;
        kel::basic::IPropertyPtr property;
        kel::Box value;
        bool (*isKind)(const IStat*);
    };
    // The first three rows expect the dedicated classes, the last three a plain Stat of the
    // property's own value type.
    const Case cases[] = {
        {"int", std::make_shared<Property<std::int32_t>>(Key("Armor"), 4),
         kel::Box(std::int32_t(4)), &IsA<StatInt>},
        {"text", std::make_shared<Property<std::string>>(Key("Name"), "Tank"),
         kel::Box(std::string("Tank")), &IsA<StatString>},
        {"key", std::make_shared<Property<Key>>(Key("Type"), Key("Laser")), kel::Box(Key("Laser")),
         &IsA<StatKey>},
        {"long", std::make_shared<Property<std::int64_t>>(Key("Rad"), 5), kel::Box(std::int64_t(5)),
         &IsA<Stat<std::int64_t>>},
        {"colour", std::make_shared<Property<platform::Color>>(Key("Tint"), platform::Color{}),
         kel::Box(platform::Color{}), &IsA<Stat<platform::Color>>},
        {"key array",
         std::make_shared<Property<std::vector<Key>>>(Key("Slots"), std::vector<Key>{}),
         kel::Box(std::vector<Key>{}), &IsA<Stat<std::vector<Key>>>},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Through this reference the value type is unknown to the caller, so the property itself
        // has to supply it to the conversion.
        const kel::basic::IProperty& untyped = *c.property;
        const IStatPtr stat = untyped.Convert<IStatPtr>();
        // The checks below dereference the stat, so a failed conversion has to end the test here.
        ASSERT_NE(stat, nullptr);
        EXPECT_TRUE(c.isKind(stat.get()));
        EXPECT_EQ(stat->Id(), untyped.Id());
        EXPECT_EQ(stat->ValueObject(), c.value);
        EXPECT_EQ(stat->Owner(), nullptr);
    }

    // A stat converts to a new stat of its value, not to itself.
    const auto stat = std::make_shared<StatInt>(Key("Armor"), 2);
    // The cast selects the Convert of the interface, the same route that the table above takes.
    const IStatPtr copy = static_cast<const kel::basic::IProperty&>(*stat).Convert<IStatPtr>();
    ASSERT_NE(copy, nullptr);
    // Both sides are brought to the same interface type, so the comparison is about the identity
    // of the objects.
    EXPECT_NE(copy.get(), static_cast<IStat*>(stat.get()));
    EXPECT_EQ(copy->ValueObject(), kel::Box(std::int32_t(2)));
}

TEST(PropertyConverter, ConvertGivesNothingForOtherValueTypesAndOtherTargets) {
    // A shared pointer is a value type for which no stat is made, although the target asked for is
    // the right one.
    const auto reference = std::make_shared<Property<std::shared_ptr<int>>>(
        Key("Reference"), std::make_shared<int>(1));
    EXPECT_EQ(reference->Convert<IStatPtr>(), nullptr);
    const Property<std::int32_t> armor(Key("Armor"), 4);
    EXPECT_EQ(armor.Convert<std::shared_ptr<StatInt>>(), nullptr);
    EXPECT_EQ(armor.Convert<kel::basic::IPropertyPtr>(), nullptr);
    // Convert does not hand back the stored value either: an unsupported target gives that type's
    // default, so the result is 0 although the property holds 4.
    EXPECT_EQ(armor.Convert<std::int32_t>(), 0);
}
