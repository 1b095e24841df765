// Manager views filling their managers from editor records when a manager is bound.

#include "data/resource/engine/ResourceManagerKBehavior.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ManagerViewTestSupport.h"
#include "core/basic/KObject.h"
#include "core/basic/Property.h"
#include "core/debug/Logger.h"
#include "data/resource/AssetResourceManager.h"
#include "data/resource/FontResourceManager.h"
#include "data/resource/ImageResourceManager.h"
#include "data/resource/PropertyResourceManager.h"
#include "data/resource/TemplateResourceManager.h"
#include "data/resource/engine/AssetResourceSerialized.h"
#include "data/resource/engine/FontResourceManagerKBehavior.h"
#include "data/resource/engine/ImageResourceManagerKBehavior.h"
#include "data/resource/engine/PropertyResourceManagerKBehavior.h"
#include "data/resource/engine/TemplateAssetResourceManagerKBehavior.h"
#include "data/resource/engine/TemplateResourceManagerKBehavior.h"
#include "platform/engine/Template.h"
#include "support/EngineTest.h"
#include "support/TestEnvironment.h"

namespace {

using kel::basic::KObject;
using kel::basic::Property;
using kel::resource::ResourceIdPtr;
using kel::structure::Key;
using managerviewtest::AddView;
using managerviewtest::PropertyRecord;
using managerviewtest::Record;
namespace records = kel::resource::engine;
using Strings = std::vector<std::string>;
using PropertyView = records::PropertyResourceManagerKBehavior;

// Turns ids into text in their given order, so a failed comparison prints readable names instead
// of pointers.
Strings Texts(const std::vector<ResourceIdPtr>& a_ids) {
    Strings texts;
    for (const ResourceIdPtr& id : a_ids) {
        texts.push_back(id->ToString());
    }
    return texts;
}

// The messages that reached the engine's log since the index and mention the text.
Strings MessagesSince(std::size_t a_start, const std::string& a_text) {
    Strings messages;
    for (std::size_t i = a_start; i < testsupport::EngineLog().size(); ++i) {
        // The text may stand anywhere in the message. Others are skipped, so unrelated logging
        // during a binding does not disturb a comparison.
        if (testsupport::EngineLog()[i].text.find(a_text) != std::string::npos) {
            messages.push_back(testsupport::EngineLog()[i].text);
        }
    }
    return messages;
}

// One kind of manager view: its manager, a record of the id (the second of a kind differs
// from the default record), and the check that a resource came from that record.
struct PropertyKind {
    using View = PropertyView;
    using Manager = kel::resource::PropertyResourceManager;
    // The variant goes into the record as its number, so the two records of a test differ in value
    // as well as in id.
    static View::RecordPtr Make(const char* a_id, std::int32_t a_variant) {
        return PropertyRecord(a_id, "Fixture", a_variant);
    }
    static void ExpectFrom(const View::RecordPtr& a_record,
                           const kel::resource::PropertyResource& a_resource) {
        // The cast gives null if "Range" is absent or holds another type. The assertion then
        // leaves this function only; the calling test goes on.
        const auto range = std::dynamic_pointer_cast<Property<std::int32_t>>(
            a_resource.Properties().Property(Key("Range")));
        ASSERT_NE(range, nullptr);
        // Relies on the record's first property being the int property from which "Range" is made.
        const auto recorded =
            std::dynamic_pointer_cast<records::IntPropertySerialized>(a_record->Properties[0]);
        EXPECT_EQ(range->Value(), recorded->Value);
    }
};

struct TemplateKind {
    using View = records::TemplateResourceManagerKBehavior;
    using Manager = kel::resource::TemplateResourceManager;
    // The variant is ignored, as the template object itself tells one record from another.
    static View::RecordPtr Make(const char* a_id, std::int32_t /*a_variant*/) {
        return managerviewtest::TemplateRecord(a_id, "Fixture");
    }
    static void ExpectFrom(const View::RecordPtr& a_record,
                           const kel::resource::TemplateResource& a_resource) {
        // The resource must carry the object that the record holds.
        EXPECT_EQ(a_resource.Object(), a_record->Object);
    }
};

struct ImageKind {
    using View = records::ImageResourceManagerKBehavior;
    using Manager = kel::resource::ImageResourceManager;
    static View::RecordPtr Make(const char* a_id, std::int32_t /*a_variant*/) {
        return managerviewtest::ImageRecord(a_id, "Fixture");
    }
    // The record calls its picture Sprite, while the resource offers it as Object like other
    // assets.
    static void ExpectFrom(const View::RecordPtr& a_record,
                           const kel::resource::ImageResource& a_resource) {
        EXPECT_EQ(a_resource.Object(), a_record->Sprite);
    }
};

// The first font record keeps the record's defaults (size 14, anchor MiddleCenter).
struct FontKind {
    using View = records::FontResourceManagerKBehavior;
    using Manager = kel::resource::FontResourceManager;
    static View::RecordPtr Make(const char* a_id, std::int32_t a_variant) {
        auto record = Record<records::FontResourceSerialized>(a_id, "Fixture");
        // Variant 1 keeps the defaults, size 14 among them; variant 2 gets size 20, dynamic and
        // italic. A fill that mixed up the two records would therefore show in these fields.
        if (a_variant > 1) {
            record->FontSize = 20;
            record->Dynamic = true;
            record->FontStyle = kel::resource::FontResource::FontStyle::Italic;
        }
        return record;
    }
    // Compares six fields one by one without stopping, so a failure names all the fields that were
    // not carried over.
    static void ExpectFrom(const View::RecordPtr& a_record,
                           const kel::resource::FontResource& a_resource) {
        EXPECT_EQ(a_resource.Ascent(), a_record->Ascent);
        EXPECT_EQ(a_resource.Dynamic(), a_record->Dynamic);
        EXPECT_EQ(a_resource.FontSize(), a_record->FontSize);
        EXPECT_EQ(a_resource.LineHeight(), a_record->LineHeight);
        EXPECT_EQ(a_resource.Style(), a_record->FontStyle);
        EXPECT_EQ(a_resource.Anchor(), a_record->TextAnchor);
    }
};

// Holds no state of its own. The kind passed as the type parameter supplies the view, the manager,
// the record maker and the check.
template <class Kind>
class ManagerViewFill : public testsupport::EngineTest {};

using Kinds = ::testing::Types<PropertyKind, TemplateKind, ImageKind, FontKind>;
// Runs the typed test once for each of the four kinds; a new kind needs only a struct with the
// same members and an entry in the list.
TYPED_TEST_SUITE(ManagerViewFill, Kinds);

// The manager exists before the view is bound and is empty until then, so what it holds afterwards
// can only come from SetComponent.
TYPED_TEST(ManagerViewFill, BindingAManagerFillsItFromTheRecordsInRecordOrder) {
    using View = typename TypeParam::View;
    const auto second = TypeParam::Make("Second", 2);
    const auto first = TypeParam::Make("First", 1);
    // The records are listed as second, first. The keys must come out as "Fixture.Second",
    // "Fixture.First"; sorting by name would turn them round.
    auto* view =
        AddView<View>(this->Engine(), "Store", nullptr, typename View::Records{second, first});
    const auto manager = KObject::Make<typename TypeParam::Manager>(Key("Store"));
    EXPECT_TRUE(manager->Keys().empty()) << "nothing is filled before the binding";

    const std::size_t logStart = testsupport::EngineLog().size();
    view->SetComponent(manager);

    EXPECT_EQ(view->ResourceManager(), manager);
    // Asserted before the resources are indexed below, since a shorter list would be read past its
    // end.
    ASSERT_EQ(Texts(manager->Keys()), (Strings{"Fixture.Second", "Fixture.First"}));
    TypeParam::ExpectFrom(second, *manager->TypedResources()[0]);
    TypeParam::ExpectFrom(first, *manager->TypedResources()[1]);
    // A complete record list must not cause any of the warnings that the next tests look for.
    EXPECT_TRUE(MessagesSince(logStart, "ResourceManagerKBehavior").empty());
}

// Plain fixture for cases that need only one kind of view. It logs once up front, so messages from
// opening the log file come before the marks taken in the tests.
class ManagerView : public testsupport::EngineTest {
protected:
    ManagerView() { kel::debug::Logger::Log("ManagerView", "the log file is open"); }
};

// Warnings never undo the binding: in all rows the view ends up holding the manager, which has
// just the usable records.
TEST_F(ManagerView, AnAbsentEmptyOrPartlyEmptyRecordListIsWarnedAbout) {
    const auto kept = PropertyRecord("Kept", "Fixture", 1);
    struct Case {
        const char* what;
        // Empty means that no list was ever set, which differs from a list with no entries, though
        // both give the same warning.
        std::optional<PropertyView::Records> records;
        bool removeKept;
        Strings warnings;
        Strings keys;
    };
    const std::string none = "cant init Store from ResourceManagerKBehavior";
    // In the last row the list is null, kept. The null entry is reported as record 0, and the fill
    // goes on to the next one, giving "Fixture.Kept".
    const Case cases[] = {
        {"no list", std::nullopt, false, {none}, {}},
        {"an empty list", PropertyView::Records{}, false, {none}, {}},
        {"a list emptied by Remove", PropertyView::Records{kept}, true, {none}, {}},
        {"a list with a none record",
         PropertyView::Records{nullptr, kept},
         false,
         {none + ": record 0 is empty"},
         {"Fixture.Kept"}},
    };
    for (const Case& c : cases) {
        // Without a list the shorter AddView call is used, so the view is never handed any
        // records.
        PropertyView* view = c.records
                                 ? AddView<PropertyView>(Engine(), "Store", nullptr, *c.records)
                                 : AddView<PropertyView>(Engine(), "Store", nullptr);
        // Empties the list through the view after it was set, which must count the same as a list
        // that was empty from the start.
        if (c.removeKept) {
            view->Remove(kept);
        }
        // A fresh manager for each row, so keys from an earlier row cannot show up here.
        const auto manager = KObject::Make<kel::resource::PropertyResourceManager>(Key("Store"));
        const std::size_t logStart = testsupport::EngineLog().size();
        view->SetComponent(manager);
        EXPECT_EQ(MessagesSince(logStart, "ResourceManagerKBehavior"), c.warnings) << c.what;
        EXPECT_EQ(Texts(manager->Keys()), c.keys) << c.what;
        EXPECT_EQ(view->KComponent(), manager) << c.what << ": the binding stands";
    }
}

// The view keeps its records, not the resources made from them, so two managers bound one after
// the other never share a resource.
TEST_F(ManagerView, EveryBindingConvertsTheRecordsAnew) {
    auto* view = AddView<PropertyView>(Engine(), "Store", nullptr,
                                       PropertyView::Records{PropertyRecord("A", "Fixture", 1)});
    const auto first = KObject::Make<kel::resource::PropertyResourceManager>(Key("Store"));
    view->SetComponent(first);
    EXPECT_EQ(view->ResourceManager(), first);
    // Unbinding clears the view's manager as well as its component; it does not empty the first
    // manager, whose resource is compared below.
    view->RemoveComponent();
    EXPECT_EQ(view->ResourceManager(), nullptr);

    const auto second = KObject::Make<kel::resource::PropertyResourceManager>(Key("Store"));
    view->SetComponent(second);
    EXPECT_EQ(view->ResourceManager(), second) << "the kept manager follows the binding";
    ASSERT_EQ(Texts(second->Keys()), (Strings{"Fixture.A"}));
    ASSERT_EQ(first->TypedResources().size(), 1U);
    // Equal ids but different objects: the same record was converted twice.
    EXPECT_NE(second->TypedResources()[0], first->TypedResources()[0]);
}

// The view takes only a manager of its own resource type. A refusal must leave no trace: no
// component, no manager, no listener on the refused object.
TEST_F(ManagerView, AComponentThatIsNoManagerOfTheViewsKindIsRefused) {
    auto* view = AddView<PropertyView>(Engine(), "Store", nullptr,
                                       PropertyView::Records{PropertyRecord("A", "Fixture", 1)});
    const auto fonts = KObject::Make<kel::resource::FontResourceManager>(Key("Fonts"));
    view->SetComponent(fonts);
    EXPECT_TRUE(testsupport::EngineLogContains(
        "cant set component of Noname.DefaultKObjectBehavior with Fonts; it is no "
        "ResourceManager of KEL.Lib.Resource.PropertyResource"));
    EXPECT_EQ(view->KComponent(), nullptr);
    EXPECT_EQ(view->ResourceManager(), nullptr);
    EXPECT_FALSE(managerviewtest::Listens(*view, *fonts));

    // A proper manager is then accepted and filled, so the refusal did not block the view.
    const auto properties = KObject::Make<kel::resource::PropertyResourceManager>(Key("Store"));
    view->SetComponent(properties);
    EXPECT_EQ(Texts(properties->Keys()), (Strings{"Fixture.A"})) << "the view can be bound again";
}

// This view keeps records and binds a manager, but unlike the others it neither fills the manager
// nor listens to it.
TEST_F(ManagerView, TheTemplateAssetViewBindsWithoutViewStepsOrConversion) {
    using AssetView = records::TemplateAssetResourceManagerKBehavior;
    auto record = Record<records::TemplateAssetResourceSerialized>("GameModel", "Council.Gladius");
    auto* view = AddView<AssetView>(Engine(), "Models", nullptr, AssetView::Records{record});
    // Switched off on purpose: if the binding passed the view's state on, the manager would end up
    // disabled too.
    view->SetEnabled(false);
    const auto models =
        KObject::Make<kel::resource::AssetResourceManager<platform::Template>>(Key("Models"));
    const std::size_t logStart = testsupport::EngineLog().size();
    view->SetComponent(models);

    EXPECT_EQ(view->KComponent(), models);
    EXPECT_EQ(view->ResourceManager(), models);
    // The record is there but is not turned into a resource, and no warning is logged about that.
    EXPECT_TRUE(models->Keys().empty());
    EXPECT_TRUE(models->Enabled()) << "the view's switch is not handed over";
    EXPECT_FALSE(managerviewtest::Listens(*view, *models));
    EXPECT_TRUE(MessagesSince(logStart, "ResourceManagerKBehavior").empty());
    ASSERT_TRUE(view->Resources().has_value());
    // The record list is untouched by the binding and can still be read from the view.
    EXPECT_EQ(*view->Resources(), AssetView::Records{record});
}

// Covers the life of the list: absent at first, made by the first Add, shortened by Remove and
// dropped by setting no value.
TEST_F(ManagerView, AddMakesTheRecordListAndRemoveTakesOutThatVeryRecord) {
    auto* view = AddView<PropertyView>(Engine(), "Store", nullptr);
    const auto a = PropertyRecord("A", "Fixture", 1);
    const auto b = PropertyRecord("B", "Fixture", 2);
    // Removing from an absent list is allowed and must not create an empty one.
    view->Remove(a);
    EXPECT_FALSE(view->Resources().has_value()) << "Remove makes no list";
    view->Add(a);
    view->Add(b);
    // A new record with the same content as a. Records are matched by object and not by value, so
    // both a and b stay in the list.
    view->Remove(PropertyRecord("A", "Fixture", 1));
    EXPECT_EQ(view->Propeties(), (PropertyView::Records{a, b}));
    view->Remove(a);
    EXPECT_EQ(view->Propeties(), (PropertyView::Records{b}));
    // Setting no value drops the whole list, including b, and Resources then reports it as absent
    // rather than empty.
    view->SetPropeties(std::nullopt);
    EXPECT_FALSE(view->Resources().has_value());
}

}  // namespace
