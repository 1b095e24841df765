// Resource managers: order, lookups and their errors; font settings.

#include "data/resource/ResourceManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/basic/KObject.h"
#include "core/basic/PropertyCollection.h"
#include "data/DataTestSupport.h"
#include "data/resource/FontResource.h"
#include "data/resource/FontResourceManager.h"
#include "data/resource/ImageResourceManager.h"
#include "data/resource/PropertyResourceManager.h"
#include "data/resource/TemplateResourceManager.h"

namespace {

using kel::basic::KObject;
using kel::basic::PropertyCollection;
using kel::resource::FontResource;
using kel::resource::IResourcePtr;
using kel::resource::MakeResourceId;
using kel::resource::PropertyResource;
using kel::resource::PropertyResourceManager;
using kel::resource::ResourceIdPtr;
using kel::structure::Key;

// Every call makes a new id and a new resource, so a lookup with a separately made id can succeed
// only by comparing keys.
std::shared_ptr<PropertyResource> Resource(const char* a_id, const char* a_category) {
    return std::make_shared<PropertyResource>(MakeResourceId(Key(a_id), Key(a_category)),
                                              PropertyCollection());
}

// Has to follow the wording of the manager's error message, spelling included, because the log is
// searched for the finished text.
const char* const kNotFound =
    "cant return resource with Id {0} and category {1} wrong a_resourceId or not found";

// Fills {0} with the id and {1} with the category: "Stat" and "C" give "cant return resource with
// Id Stat and category C wrong a_resourceId or not found".
std::string NotFound(const std::string& a_id, const std::string& a_category) {
    return kel::Format(kNotFound, a_id, a_category);
}

TEST(ResourceManager, KeepsInsertionOrderAndTheFirstResourceOfAnId) {
    const auto a = Resource("Stat", "A");
    const auto b = Resource("Stat", "B");
    const auto manager = KObject::Make<PropertyResourceManager>(Key("Stats"));
    // The third resource has the same keys as the first and is dropped, so the list stays at a and
    // b.
    manager->InitResources({a, b, Resource("Stat", "A")});
    EXPECT_EQ(manager->Resources(), (std::vector<IResourcePtr>{a, b}));
    ASSERT_EQ(manager->Keys().size(), 2U);
    // Keys() gives the id objects of the resources themselves, in the same order as Resources().
    EXPECT_EQ(manager->Keys()[0], a->ResourceId());
    EXPECT_EQ(manager->Keys()[1], b->ResourceId());
    // A held id is refused and the first resource stays. Together with the new parameter, that
    // makes 3 resources.
    EXPECT_FALSE(manager->InsertResource(Resource("Stat", "B")));
    EXPECT_TRUE(manager->InsertResource(Resource("Parameter", "B")));
    EXPECT_EQ(manager->Resources().size(), 3U);
    EXPECT_EQ(manager->Resource(MakeResourceId(Key("Stat"), Key("A"))), a);
    EXPECT_TRUE(manager->HasResource(MakeResourceId(Key("Stat"), Key("B"))));
    // Neither the successful lookups nor the refused inserts may leave a lookup error in the log.
    EXPECT_EQ(datatest::LogLinesContaining("cant return resource"), 0U);
}

TEST(ResourceManager, ALookupThatFindsNothingLogsOnceUnderTheTypeKey) {
    struct Case {
        const char* name;
        ResourceIdPtr id;
        // Differs from row to row, so the count taken for one row doesn't include lines logged by
        // another. A null id is written as NULL for both the id and the category.
        std::string message;
    };
    const std::vector<Case> cases = {
        {"an id not held", MakeResourceId(Key("Stat"), Key("C")), NotFound("Stat", "C")},
        {"a null id", nullptr, NotFound("NULL", "NULL")},
        {"swapped keys", MakeResourceId(Key("A"), Key("Stat")), NotFound("A", "Stat")},
    };
    const auto manager = KObject::Make<PropertyResourceManager>(Key("Stats"));
    manager->InsertResource(Resource("Stat", "A"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(manager->Resource(c.id), nullptr);
        EXPECT_EQ(manager->UntypedResource(c.id), nullptr);
        // Two lines are expected because the typed and the untyped lookup above each log the error
        // once.
        EXPECT_EQ(datatest::LogLines("Error", "PropertyResourceManager", c.message), 2U);
    }
}

TEST(ResourceManager, TypeKeysOfTheKinds) {
    // Only the property and template managers have a type key of their own. The image and font
    // managers report the general "ResourceManager", and their errors are logged under that name,
    // as the font lookup below shows.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {KObject::Make<PropertyResourceManager>(Key("P"))->Type().Type().FullPath(),
         "PropertyResourceManager"},
        {KObject::Make<kel::resource::TemplateResourceManager>(Key("T"))->Type().Type().FullPath(),
         "TemplateResourceManager"},
        {KObject::Make<kel::resource::ImageResourceManager>(Key("I"))->Type().Type().FullPath(),
         "ResourceManager"},
        {KObject::Make<kel::resource::FontResourceManager>(Key("F"))->Type().Type().FullPath(),
         "ResourceManager"},
    };
    for (const auto& [type, expected] : cases) {
        EXPECT_EQ(type, expected);
    }
    const auto fonts = KObject::Make<kel::resource::FontResourceManager>(Key("Fonts"));
    EXPECT_EQ(fonts->Resource(nullptr), nullptr);
    EXPECT_EQ(datatest::LogLines("Error", "ResourceManager", NotFound("NULL", "NULL")), 1U);
}

TEST(FontResource, TheFullConstructorTakesTheSixValuesInOrder) {
    // The three numbers 2, 20 and 3 are all different, so mixing up ascent, font size and line
    // height would be noticed.
    const FontResource bold(MakeResourceId(Key("Title"), Key("Fonts")), 2, true, 20, 3,
                            FontResource::FontStyle::Bold, FontResource::TextAnchor::LowerRight);
    EXPECT_EQ(bold.Ascent(), 2);
    EXPECT_TRUE(bold.Dynamic());
    EXPECT_EQ(bold.FontSize(), 20);
    EXPECT_EQ(bold.LineHeight(), 3);
    EXPECT_EQ(bold.Style(), FontResource::FontStyle::Bold);
    EXPECT_EQ(bold.Anchor(), FontResource::TextAnchor::LowerRight);
}

}  // namespace
