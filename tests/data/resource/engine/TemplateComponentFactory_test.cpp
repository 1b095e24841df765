// The template component factory: views instantiated from the templates of the manager
// behaviour among its children.

#include "data/resource/engine/TemplateComponentFactory.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/basic/IncrementalId.h"
#include "core/basic/KObject.h"
#include "core/mvc/KComponent.h"
#include "core/mvc/engine/KComponentKBehavior.h"
#include "core/structure/KeyHolderWriter.h"
#include "data/resource/LoadId.h"
#include "data/resource/ResourceLinks.h"
#include "data/resource/engine/TemplateResourceManagerKBehavior.h"
#include "data/resource/engine/TemplateResourceSerialized.h"
#include "platform/engine/SceneObject.h"
#include "support/EngineTest.h"
#include "support/TestEnvironment.h"

namespace {

using kel::basic::KObject;
using kel::mvc::KComponent;
using kel::mvc::engine::KComponentKBehavior;
using kel::resource::LoadId;
using kel::resource::MakeResourceId;
using kel::resource::ResourceLinks;
using kel::resource::engine::TemplateComponentFactory;
using kel::resource::engine::TemplateResourceManagerKBehavior;
using kel::resource::engine::TemplateResourceSerialized;
using kel::structure::Key;
using kel::structure::KeyHolderWriter;

// Builds the scene the factory works in. The factory sits on the root, while the manager view sits
// on a child together with the key holder that names it. Each test calls Factory once and asks the
// result for components through Spot.
class TemplateComponentFactoryTest : public testsupport::EngineTest {
protected:
    // A factory whose child holds the manager view with the record of the "Marker" template
    // of the category "Map".
    TemplateComponentFactory* Factory(bool a_withManager = true) {
        platform::SceneObject* root = Engine().CreateObject("MarkerFactory");
        if (a_withManager) {
            platform::SceneObject* child = Engine().CreateObject("Templates", root);
            // The manager takes its id from this key: the first test reads "MarkerTemplates" back
            // from ResourceManager()->Id().
            child->AddBehavior<KeyHolderWriter>(Key("MarkerTemplates"));
            auto record = std::make_shared<TemplateResourceSerialized>();
            // This pair of id and category must equal the one that Spot links to, or the factory
            // would have no template to match the link.
            record->ResourceId = {Key("Marker"), Key("Map")};
            record->Object = AddTemplate("Marker", [](platform::SceneObject& a_root) {
                a_root.AddBehavior<KComponentKBehavior>();
            });
            m_managerView = child->AddBehavior<TemplateResourceManagerKBehavior>(
                TemplateResourceManagerKBehavior::Records{record});
        }
        auto* factory = root->AddBehavior<TemplateComponentFactory>();
        // Init comes after the child and its view are in place, because the factory looks for the
        // manager view among its children.
        factory->Init();
        return factory;
    }
    // a_id becomes the id of the component, while the link picks the template. Spot("North") and
    // Spot("South") therefore give two components of the same "Marker" template.
    static std::shared_ptr<const LoadId> Spot(const char* a_id) {
        return std::make_shared<const LoadId>(
            Key(a_id), KObject::Make<ResourceLinks>(
                           Key("Map"), std::vector{MakeResourceId(Key("Marker"), Key("Map"))}));
    }

    // Stays null after Factory(false), so a test may dereference it only when the manager was
    // asked for.
    TemplateResourceManagerKBehavior* m_managerView = nullptr;
};

}  // namespace

TEST_F(TemplateComponentFactoryTest, ComponentsAreBoundToNewInstancesOfTheLinkedTemplate) {
    TemplateComponentFactory* factory = Factory();
    ASSERT_NE(m_managerView->ResourceManager(), nullptr);  // made and filled by the factory
    EXPECT_EQ(m_managerView->ResourceManager()->Id(), Key("MarkerTemplates"));

    const auto first = factory->Create<KComponent>(Spot("North"));
    const auto second = factory->Create<KComponent>(Spot("South"));
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(first->Id(), Key("North"));
    // The manager view is found by this search too and comes first, so the instances follow at
    // index 1 and 2 in the order of creation.
    const auto views = factory->Object().GetBehaviorsInChildren<KComponentKBehavior>();
    ASSERT_EQ(views.size(), 3u);  // the manager view and one instance per component
    EXPECT_EQ(views[1]->Id(), Key("North"));
    EXPECT_EQ(views[1]->KComponent(), first);
    EXPECT_EQ(views[2]->KComponent(), second);
    // Instances hang directly under the factory's object, not under the "Templates" child that
    // holds the manager.
    EXPECT_EQ(views[1]->Object().Parent(), &factory->Object());
}

TEST_F(TemplateComponentFactoryTest, WithoutAManagerViewTheFactoryMakesNoViews) {
    TemplateComponentFactory* factory = Factory(false);
    // The message is expected before any Create call, so the missing manager is reported while the
    // factory is being set up.
    EXPECT_TRUE(testsupport::EngineLogContains("finds no TemplateResourceManagerKBehavior"));
    EXPECT_EQ(factory->Create<KComponent>(Spot("North")), nullptr);
    // Factory(false) adds no child itself, so a count of 0 shows that the failed Create left no
    // object behind.
    EXPECT_EQ(factory->Object().ChildCount(), 0u);
}
