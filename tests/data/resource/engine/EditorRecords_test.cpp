// Editor records and their conversion into resources.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "core/basic/Property.h"
#include "data/DataTestSupport.h"
#include "data/resource/engine/AssetResourceSerialized.h"
#include "data/resource/engine/FontResourceSerialized.h"
#include "data/resource/engine/ImageResourceSerialized.h"
#include "data/resource/engine/PropertyResourceSerialized.h"
#include "data/resource/engine/TemplateResourceSerialized.h"
#include "platform/engine/AssetKinds.h"

namespace {

using kel::basic::Property;
using kel::resource::FontResource;
using kel::resource::engine::AbstractPropertySerialized;
using kel::resource::engine::FontResourceSerialized;
using kel::resource::engine::IntPropertySerialized;
using kel::resource::engine::KeyPropertySerialized;
using kel::resource::engine::PropertyResourceSerialized;
using kel::resource::engine::ResourceIdSerialized;
using kel::structure::Key;

// Record has to be named by the caller, while T is deduced from the value. The value must be
// assignable to the record's Value, which is why callers write std::int32_t{3} to fix the type.
template <class Record, class T>
std::shared_ptr<Record> PropertyRecord(const char* a_id, T a_value) {
    auto record = std::make_shared<Record>();
    record->Id = Key(a_id);
    record->Value = std::move(a_value);
    return record;
}

TEST(EditorRecords, APropertyRecordSetConvertsIntoTypedPropertiesInOrder) {
    PropertyResourceSerialized record;
    record.ResourceId = ResourceIdSerialized{Key("Parameter"), Key("Fixture")};
    // Four entries, two of which must not come through: the null one and the second "Range".
    record.Properties = {PropertyRecord<IntPropertySerialized>("Range", std::int32_t{3}), nullptr,
                         PropertyRecord<KeyPropertySerialized>("UnitType", Key("Council.Gladius")),
                         PropertyRecord<IntPropertySerialized>("Range", std::int32_t{5})};

    const auto resource = record.Convert();
    ASSERT_NE(resource, nullptr);
    EXPECT_TRUE(resource->ResourceId()->Equals(
        kel::resource::MakeResourceId(Key("Parameter"), Key("Fixture")).get()));
    const auto& properties = resource->Properties();
    // Four entries less the null one and the repeated "Range" leaves 2, in the order of the
    // records.
    ASSERT_EQ(properties.Count(), 2U);
    // The cast succeeds only if the int record became a property of exactly std::int32_t.
    const auto range = std::dynamic_pointer_cast<Property<std::int32_t>>(*properties.begin());
    ASSERT_NE(range, nullptr);
    EXPECT_EQ(range->Id(), Key("Range"));
    // The first "Range" wins; the later value 5 is discarded.
    EXPECT_EQ(range->Value(), 3);
    const auto unitType = std::dynamic_pointer_cast<Property<Key>>(*std::next(properties.begin()));
    ASSERT_NE(unitType, nullptr);
    EXPECT_EQ(unitType->Id(), Key("UnitType"));
    EXPECT_EQ(unitType->Value(), Key("Council.Gladius"));
    // The count is 1 although two entries were dropped, so one of them goes without this warning.
    EXPECT_EQ(datatest::LogLines("Warning", "PropertyResourceSerialized",
                                 "cant deserialize property in PropertyResourceSerialized"),
              1U);

    EXPECT_NE(record.Convert(), resource);  // every conversion makes new objects
}

TEST(EditorRecords, FontRecordDefaultsDifferFromTheParameterlessFont) {
    const FontResourceSerialized record;
    // Kept in a local because the cases below hold only references to the fonts, so both fonts
    // must outlive the table.
    const auto converted = record.Convert();
    const FontResource plain;
    struct Case {
        const char* name;
        const FontResource& font;
        // Size and anchor are the two values in which the defaults differ: 14 and centred for the
        // record, 15 and left for the plain font. The other four are checked against the same
        // values for both.
        std::int32_t size;
        FontResource::TextAnchor anchor;
    };
    const std::vector<Case> cases = {
        {"record", *converted, 14, FontResource::TextAnchor::MiddleCenter},
        {"parameterless", plain, 15, FontResource::TextAnchor::MiddleLeft},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.font.Ascent(), 1);
        EXPECT_FALSE(c.font.Dynamic());
        EXPECT_EQ(c.font.FontSize(), c.size);
        EXPECT_EQ(c.font.LineHeight(), 1);
        EXPECT_EQ(c.font.Style(), FontResource::FontStyle::Normal);
        EXPECT_EQ(c.font.Anchor(), c.anchor);
    }
    // No id was set on the record, yet the converted font still carries an id object.
    EXPECT_NE(converted->ResourceId(), nullptr);
}

TEST(EditorRecords, PictureTemplateAndAssetRecordsCarryTheirObjectsAndIds) {
    kel::resource::engine::ImageResourceSerialized image;
    image.ResourceId = {Key("Icon"), Key("Menu")};
    image.Sprite = std::make_shared<platform::Picture>("Icon", 8, 8);
    // The converted resource shares the picture with the record and doesn't copy it.
    EXPECT_EQ(image.Convert()->Object(), image.Sprite);
    // The record is filled with the id first and the category second, while the text puts the
    // category first.
    EXPECT_EQ(image.Convert()->ResourceId()->ToString(), "Menu.Icon");

    kel::resource::engine::TemplateResourceSerialized view;
    view.ResourceId = {Key("TargetView"), Key("Views")};
    view.Object = std::make_shared<platform::Template>("TargetView", nullptr);
    EXPECT_EQ(view.Convert()->Object(), view.Object);

    kel::resource::engine::TemplateAssetResourceSerialized asset;
    asset.ResourceId = {Key("GameModel", Key("Prefab")), Key("Gladius", Key("Council"))};
    const auto first = asset.Convert();
    // The path is the category followed by the last part of the id: the "Prefab" namespace of
    // GameModel is left out, unlike in ResourceId::ToString.
    EXPECT_EQ(first->Id().FullPath(), "Council.Gladius.GameModel");
    // Converting only describes the asset; it must not load it.
    EXPECT_FALSE(first->Loaded());
    // The first result is still held here, so a second object can't reuse its address and the
    // comparison is meaningful.
    EXPECT_NE(asset.Convert(), first);
}

}  // namespace
