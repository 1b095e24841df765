/*
 * Builds resource managers, property resources and property records in memory from literal keys
 * and values, and checks what they give back. For the manager, ManagerFixture fills a new one with
 * two resources, which the functions then list and look up. For property records, CheckCreated
 * passes one value through CreateProperty and compares value and key. Each function makes its own
 * objects, so none depends on the order in which they run.
 */
#include "selftest/suites/ResourceSuites.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/basic/Box.h"
#include "core/basic/KObject.h"
#include "core/basic/PropertyCollection.h"
#include "core/structure/Key.h"
#include "data/resource/PropertyResource.h"
#include "data/resource/ResourceId.h"
#include "data/resource/ResourceManager.h"
#include "data/resource/TemplateResource.h"
#include "data/resource/engine/PropertySerialized.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Template.h"

namespace kel::testing {

using basic::KObject;
using resource::ResourceIdPtr;
using resource::TemplateResource;
using structure::Key;

namespace {

// rid(a, c): a new ResourceId of Key(a) in the category Key(c).
ResourceIdPtr Rid(const char* a_id, const char* a_category) {
    return resource::MakeResourceId(Key(a_id), Key(a_category));
}

// The resources of one function of the manager suite: r1 and r2 over one template that
// stands for the suite's own scene object, in a manager made with both.
struct ManagerFixture {
    explicit ManagerFixture(const platform::SceneObject& a_object)
        : object(std::make_shared<platform::Template>(a_object.Name(), nullptr)),
          manager(
              KObject::Make<resource::ResourceManager<TemplateResource>>(Key("ResourceManager"))),
          r1(std::make_shared<TemplateResource>(Rid("ResourceId1", "ResourceCategory"), object)),
          r2(std::make_shared<TemplateResource>(Rid("ResourceId2", "ResourceCategory"), object)) {
        // The order given here is the order testInitResourceManager expects back from Resources().
        manager->InitResources({r1, r2});
    }

    // Declaration order matters: members are initialised in this order whatever the constructor's
    // list says, and r1 and r2 are built from object. Declared after them, object would be read
    // before it was constructed.
    std::shared_ptr<platform::Template> object;
    std::shared_ptr<resource::ResourceManager<TemplateResource>> manager;
    std::shared_ptr<TemplateResource> r1;
    std::shared_ptr<TemplateResource> r2;
};

// Makes the record of a property, then checks the property it makes.
template <class Record, class V>
void CheckCreated(TestResult& a_result, V a_value) {
    Record record;
    record.Id = Key("PropertySerialized");
    record.Value = a_value;
    const basic::IPropertyPtr property = record.CreateProperty();
    // The null test guards both checks, so a record that makes no property fails twice instead of
    // being dereferenced. Box(a_value) boxes the type V, so a caller has to pass the record's own
    // value type.
    a_result.Verify(property != nullptr && property->ValueObject() == Box(a_value),
                    "Value set didnt work");
    a_result.Verify(property != nullptr && property->Id().Equals(record.Id), "Key set didnt work");
}

}  // namespace

// --- TestResourceManagerUnitTest ----------------------------------------------------------

void TestResourceManagerUnitTest::Init() {
    addTest(&TestResourceManagerUnitTest::testInitResourceManager,
            "Create and init ResourceManager with Resources and iterate them");
    addTest(&TestResourceManagerUnitTest::testResource,
            "Get single valid and non-valid Resources of ResourceManager");
}

void TestResourceManagerUnitTest::testInitResourceManager(TestResult& a_result) {
    const ManagerFixture fixture(Object());
    const std::vector<std::shared_ptr<TemplateResource>> given = {fixture.r1, fixture.r2};
    std::size_t i = 0;
    for (const resource::IResourcePtr& held : fixture.manager->Resources()) {
        // Resources are matched by position and identity. The bounds test comes first: a third
        // entry would arrive with i = 2, equal to given.size(), and fail without given[2] being
        // read.
        a_result.Verify(i < given.size() && held == given[i],
                        "Resources and InitResources are not the same!");
        ++i;
    }
}

void TestResourceManagerUnitTest::testResource(TestResult& a_result) {
    const ManagerFixture fixture(Object());
    // A lookup has to return the very object put in, not an equal one.
    a_result.Verify(fixture.manager->Resource(fixture.r1->ResourceId()) == fixture.r1,
                    "Returns wrong TemplateResource");
    // The category is the one r1 and r2 use, so only the unknown id can account for the null
    // result.
    a_result.Verify(fixture.manager->Resource(Rid("notResourceId", "ResourceCategory")) == nullptr,
                    "Return value should be null, because TemplateResource dont exists");
}

// --- TestPropertyResourceUnitTest ---------------------------------------------------------

void TestPropertyResourceUnitTest::Init() {
    addTest(&TestPropertyResourceUnitTest::testPropertyResource, "Create a PropertyResource");
}

void TestPropertyResourceUnitTest::testPropertyResource(TestResult& a_result) {
    const ResourceIdPtr id = Rid("ResourceId", "ResourceCategory");
    const basic::PropertyCollection collection;
    const resource::PropertyResource made(id, collection);
    a_result.Verify(made.ResourceId() != nullptr && made.ResourceId()->Equals(id.get()),
                    "ResourceId is not set right");
    // The resource keeps the collection's properties themselves (a collection is a value
    // whose copies share their properties).
    bool same = made.Properties().Count() == collection.Count();
    // held and given advance in step, but only given is tested against its end. Starting from
    // equal counts is what keeps held in range: with 2 against 3 properties, same is false and the
    // loop never starts.
    auto held = made.Properties().begin();
    for (auto given = collection.begin(); same && given != collection.end(); ++given, ++held) {
        same = *held == *given;
    }
    a_result.Verify(same, "PropertyCollection is not set right");
}

// --- TestPropertySerializedUnitTest -------------------------------------------------------

void TestPropertySerializedUnitTest::Init() {
    addTest(&TestPropertySerializedUnitTest::testCreateProperty, "Creating PropertySerialized");
    addTest(&TestPropertySerializedUnitTest::testFloatProperty, "Creating FloatPropertySerialized");
    addTest(&TestPropertySerializedUnitTest::testIntProperty, "Creating IntPropertySerialized");
    addTest(&TestPropertySerializedUnitTest::testStringProperty,
            "Creating StringPropertySerialized");
}

void TestPropertySerializedUnitTest::testCreateProperty(TestResult& a_result) {
    CheckCreated<resource::engine::PropertySerialized<int>>(a_result, 5);
}

void TestPropertySerializedUnitTest::testFloatProperty(TestResult& a_result) {
    // 5.0F is exact in binary, so the equality test needs no tolerance.
    CheckCreated<resource::engine::FloatPropertySerialized>(a_result, 5.0F);
}

void TestPropertySerializedUnitTest::testIntProperty(TestResult& a_result) {
    CheckCreated<resource::engine::IntPropertySerialized>(a_result, std::int32_t{5});
}

void TestPropertySerializedUnitTest::testStringProperty(TestResult& a_result) {
    // The explicit std::string matters: with a bare literal, V would be deduced as const char* and
    // the pointer would be boxed.
    CheckCreated<resource::engine::StringPropertySerialized>(a_result, std::string("String"));
}

}  // namespace kel::testing
