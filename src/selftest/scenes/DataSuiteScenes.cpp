/*
 * Builds the scenes of the resource and database suites on top of ComponentScene. The system
 * suites read records from a resource manager on their own object, so each of their entries names
 * a setup function that makes the records and adds the manager. The setup runs before the suite
 * component is added, and the other suites go without one. Record gives each fixture record its
 * id, and the setup function then fills in the values and hands the finished list to the manager.
 */
#include "selftest/scenes/DataSuiteScenes.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "data/resource/engine/FontResourceSerialized.h"
#include "data/resource/engine/ImageResourceSerialized.h"
#include "data/resource/engine/PropertyResourceSerialized.h"
#include "data/resource/engine/PropertySerialized.h"
#include "data/resource/engine/TemplateResourceSerialized.h"
#include "platform/engine/AssetKinds.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Template.h"
#include "platform/engine/ui/TextWidget.h"
#include "selftest/suites/DatabaseSuites.h"
#include "selftest/suites/ResourceManagerViewSuites.h"
#include "selftest/suites/ResourceSuites.h"

namespace kel::testing {
namespace {

namespace records = resource::engine;
using structure::Key;

// Sets up what the editor set on a suite's own object before the suite is added.
using Setup = std::function<void(platform::SceneObject& a_object)>;

// a_setup is optional: an entry without one gets an empty function, which the builder tests before
// calling, since calling an empty std::function throws.
template <class T>
SuiteScene Suite(const char* a_group, const char* a_name, Setup a_setup = {}) {
    // The setup is copied into the builder and stays there, so each run of the builder makes fresh
    // records and no scene shares them with another.
    return ComponentScene(a_group, a_name, [a_setup](platform::SceneObject& a_component) {
        if (a_setup) {
            a_setup(a_component);
        }
        // Added after the setup, so that the manager is already on the object when the suite
        // component arrives.
        a_component.AddBehavior<T>();
    });
}

// R is the serialized record type. The caller gets a shared pointer to the concrete type, sets its
// remaining fields, and then stores it in the manager's list.
template <class R>
std::shared_ptr<R> Record(const char* a_id) {
    auto record = std::make_shared<R>();
    // The fixture records share the category "TestResources" and differ in their id;
    // Record<...>("Title") gives the pair Title, TestResources. Two records of one kind therefore
    // need different ids.
    record->ResourceId = {Key(a_id), Key("TestResources")};
    return record;
}

// Two font records whose values all differ from the initial ones.
void Fonts(platform::SceneObject& a_object) {
    records::FontResourceManagerKBehavior::Records fonts;
    // The index makes the numbers of the two records differ: Title gets ascent 10, size 20 and
    // line height 30, Body gets 11, 21 and 31. A test that mixed up the records or the fields
    // would see a wrong number.
    for (int i = 0; i < 2; ++i) {
        auto font = Record<records::FontResourceSerialized>(i == 0 ? "Title" : "Body");
        font->Ascent = 10 + i;
        font->Dynamic = true;
        font->FontSize = 20 + i;
        font->LineHeight = 30 + i;
        // Style and anchor differ between the records too: Title is Bold and UpperLeft, Body is
        // Italic and LowerRight.
        font->FontStyle = i == 0 ? resource::FontResource::FontStyle::Bold
                                 : resource::FontResource::FontStyle::Italic;
        font->TextAnchor = i == 0 ? resource::FontResource::TextAnchor::UpperLeft
                                  : resource::FontResource::TextAnchor::LowerRight;
        // The pointer is moved into the list, so font is empty afterwards; fields must be set
        // above this line.
        fonts.push_back(std::move(font));
    }
    // The manager takes the whole list as its constructor argument, which is why it is added only
    // after the loop.
    a_object.AddBehavior<records::FontResourceManagerKBehavior>(std::move(fonts));
}

// Two picture records.
void Pictures(platform::SceneObject& a_object) {
    records::ImageResourceManagerKBehavior::Records pictures;
    for (const char* name : {"Icon", "Banner"}) {
        auto picture = Record<records::ImageResourceSerialized>(name);
        // The picture carries the same name as its record's id, so a test can tell which picture
        // belongs to which record.
        picture->Sprite = std::make_shared<platform::Picture>(name, 32, 32);
        pictures.push_back(std::move(picture));
    }
    a_object.AddBehavior<records::ImageResourceManagerKBehavior>(std::move(pictures));
}

// Two template records whose templates' own objects carry a text widget reading
// "HELLO WORLD".
void Templates(platform::SceneObject& a_object) {
    records::TemplateResourceManagerKBehavior::Records templates;
    for (const char* name : {"Greeting", "Farewell"}) {
        auto record = Record<records::TemplateResourceSerialized>(name);
        // The template holds a function, not a finished object: the text widget is made on
        // whatever root object the function is given. The function captures nothing, so it does
        // not depend on this setup call still running.
        record->Object =
            std::make_shared<platform::Template>(name, [](platform::SceneObject& a_root) {
                a_root.AddBehavior<platform::TextWidget>()->SetText("HELLO WORLD");
            });
        templates.push_back(std::move(record));
    }
    a_object.AddBehavior<records::TemplateResourceManagerKBehavior>(std::move(templates));
}

// A property record set with the int "Prop1" = 1 and the text "Prop2" = "Hello".
void Properties(platform::SceneObject& a_object) {
    // The two properties sit in one record with the id "Fixture", unlike the other setups, which
    // make two records each.
    auto set = Record<records::PropertyResourceSerialized>("Fixture");
    auto prop1 = std::make_shared<records::IntPropertySerialized>();
    prop1->Id = Key("Prop1");
    prop1->Value = 1;
    auto prop2 = std::make_shared<records::StringPropertySerialized>();
    prop2->Id = Key("Prop2");
    prop2->Value = "Hello";
    // The int and the string property are separate classes held through pointers to their common
    // base, so one list can take both; Prop1 comes first.
    set->Properties = {prop1, prop2};
    // The braces make a list of one record.
    a_object.AddBehavior<records::PropertyResourceManagerKBehavior>(
        records::PropertyResourceManagerKBehavior::Records{set});
}

}  // namespace

const std::vector<SuiteScene>& DataSuiteScenes() {
    // Made on the first call and kept until the program ends. Only the four entries that name a
    // setup function get a resource manager from here.
    static const std::vector<SuiteScene>* s_scenes = new std::vector<SuiteScene>{
        Suite<TestResourceManagerUnitTest>("ResourceTests", "TestResourceManagerUnitTest"),
        Suite<TestPropertyResourceUnitTest>("ResourceTests", "TestPropertyResourceUnitTest"),
        Suite<TestPropertySerializedUnitTest>("ResourceTests", "TestPropertySerializedUnitTest"),
        Suite<TestTemplateResourceManagerKBehaviorUnitTest>(
            "ResourceTests", "TestTemplateResourceManagerKBehaviorUnitTest"),
        Suite<TestPropertyResourceManagerKBehaviorUnitTest>(
            "ResourceTests", "TestPropertyResourceManagerKBehaviorUnitTest"),
        Suite<TestFontResourceManagerKBehaviorSystemTest>(
            "ResourceTests", "TestFontResourceManagerKBehaviorSystemTest", Fonts),
        Suite<TestImageResourceManagerKBehaviorSystemTest>(
            "ResourceTests", "TestImageResourceManagerKBehaviorSystemTest", Pictures),
        Suite<TestTemplateResourceManagerKBehaviorSystemTest>(
            "ResourceTests", "TestTemplateResourceManagerKBehaviorSystemTest", Templates),
        Suite<TestPropertyResourceManagerKBehaviorSystemTest>(
            "ResourceTests", "TestPropertyResourceManagerKBehaviorSystemTest", Properties),
        Suite<db::testing::TestSqliteDatabaseUnitTest>("DatabaseTests",
                                                       "TestSqliteDatabaseUnitTest"),
        Suite<db::testing::TestPropertyResourceManagerDBInitializerUnitTest>(
            "DatabaseTests", "TestPropertyResourceManagerDBInitializerUnitTest"),
    };
    return *s_scenes;
}

}  // namespace kel::testing
