// The resource manager factory over a scene of manager views set up by a scene builder.

#include "data/resource/engine/ResourceManagerFactory.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ManagerViewTestSupport.h"
#include "core/basic/IncrementalId.h"
#include "core/debug/Logger.h"
#include "core/mvc/KComponent.h"
#include "data/resource/AssetResourceManager.h"
#include "data/resource/FontResourceManager.h"
#include "data/resource/IResourceManager.h"
#include "data/resource/ImageResourceManager.h"
#include "data/resource/PropertyResourceManager.h"
#include "data/resource/TemplateResourceManager.h"
#include "data/resource/engine/FontResourceManagerKBehavior.h"
#include "data/resource/engine/ImageResourceManagerKBehavior.h"
#include "data/resource/engine/PropertyResourceManagerKBehavior.h"
#include "data/resource/engine/TemplateResourceManagerKBehavior.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Template.h"
#include "support/EngineTest.h"
#include "support/TestEnvironment.h"

namespace {

using kel::basic::IncrementalIdPtr;
using kel::basic::MakeIncrementalId;
using kel::mvc::KComponentPtr;
using kel::mvc::engine::KComponentKBehavior;
using kel::resource::engine::ResourceManagerFactory;
using kel::structure::Key;
using managerviewtest::AddView;
namespace records = kel::resource::engine;
namespace resource = kel::resource;
using Strings = std::vector<std::string>;
using Create = std::function<KComponentPtr(ResourceManagerFactory&, const IncrementalIdPtr&)>;

// Wraps Create for one manager type in a function with a common signature, so a table can hold
// creators for different types in one field. The factory is passed at the call, as it exists only
// once the fixture has loaded its scene.
template <class M>
Create Creating() {
    return [](ResourceManagerFactory& a_factory, const IncrementalIdPtr& a_id) -> KComponentPtr {
        return a_factory.Create<M>(a_id);
    };
}

// The ids a manager holds, as text.
Strings HeldIds(const KComponentPtr& a_manager) {
    Strings texts;
    // The argument must be a resource manager: for another component the cast gives null, which is
    // dereferenced at once. The cast pointer is a temporary, but a_manager keeps the object alive
    // during the loop.
    for (const auto& id :
         std::dynamic_pointer_cast<resource::IResourceManager>(a_manager)->Keys()) {
        // The text puts the category first: the record made from "Parameter" and "Fixture" reads
        // "Fixture.Parameter".
        texts.push_back(id->ToString());
    }
    return texts;
}

// Prepares a loaded scene in which the views exist and no manager is bound yet. Tests then call
// Create, which makes a manager, finds the view of the same id and binds the two; the binding is
// what fills the manager.
class ResourceManagerFactoryTest : public testsupport::EngineTest {
protected:
    // Loads the scene "Resources": a factory whose object holds one manager view of each
    // kind with the records an editor would have set.
    ResourceManagerFactoryTest() {
        // Written before any test notes the size of the engine log, so messages that come with
        // opening the log file cannot fall into a compared range.
        kel::debug::Logger::Log("ResourceManagerFactoryTest", "the log file is open");
        AddScene("Resources", [this](platform::Scene& a_scene) {
            platform::SceneObject* root = a_scene.CreateObject("Resources");
            // The view's id "Parameters" is what Create later looks for, so the ids given here and
            // those in the test tables must agree.
            AddView<records::PropertyResourceManagerKBehavior>(
                Engine(), "Parameters", root,
                records::PropertyResourceManagerKBehavior::Records{
                    managerviewtest::PropertyRecord("Parameter", "Fixture", 3)});
            AddView<records::TemplateResourceManagerKBehavior>(
                Engine(), "Views", root,
                records::TemplateResourceManagerKBehavior::Records{
                    managerviewtest::TemplateRecord("TargetView", "Views")});
            AddView<records::ImageResourceManagerKBehavior>(
                Engine(), "Icons", root,
                records::ImageResourceManagerKBehavior::Records{
                    managerviewtest::ImageRecord("Icon", "Menu")});
            AddView<records::FontResourceManagerKBehavior>(
                Engine(), "Fonts", root,
                records::FontResourceManagerKBehavior::Records{
                    managerviewtest::Record<records::FontResourceSerialized>("Label", "Fonts")});
            // The factory sits on the root, the parent of all four views.
            root->AddBehavior<ResourceManagerFactory>();
        });
        // Loading is asynchronous, so one frame is stepped before the factory is looked up;
        // without it the scene's objects might not be there yet.
        Engine().Scenes().LoadSceneAsync("Resources", platform::LoadSceneMode::Additive);
        StepFrames(1);
        m_factory = Engine().FindObjectOfType<ResourceManagerFactory>();
        // Called by hand before a test uses the factory.
        m_factory->Init();
    }

    // Looks a view up by id without binding anything, so it can be used before Create to see the
    // unbound state and afterwards to see the result.
    [[nodiscard]] KComponentKBehavior* View(const char* a_id) const {
        return m_factory->Find(MakeIncrementalId(Key(a_id)));
    }

    // Set at the end of the constructor, after the scene has loaded. The factory belongs to the
    // scene; this is only a pointer to it.
    ResourceManagerFactory* m_factory = nullptr;
};

}  // namespace

// Runs all four manager kinds through one factory, so the last check can also compare the order in
// which it remembers their views.
TEST_F(ResourceManagerFactoryTest, CreateMakesEachKindOfManagerAndItsViewFillsIt) {
    struct Case {
        const char* id;
        Create create;
        Strings held;
    };
    const Case cases[] = {
        {"Parameters", Creating<resource::PropertyResourceManager>(), {"Fixture.Parameter"}},
        {"Views", Creating<resource::TemplateResourceManager>(), {"Views.TargetView"}},
        {"Icons", Creating<resource::ImageResourceManager>(), {"Menu.Icon"}},
        {"Fonts", Creating<resource::FontResourceManager>(), {"Fonts.Label"}},
    };
    std::vector<KComponentKBehavior*> bound;
    for (const Case& c : cases) {
        // Looked up before Create, so that the same view can be seen going from unbound to bound.
        KComponentKBehavior* view = View(c.id);
        ASSERT_NE(view, nullptr) << c.id;
        EXPECT_EQ(view->KComponent(), nullptr) << c.id << ": nothing is bound before Create";
        const KComponentPtr manager = c.create(*m_factory, MakeIncrementalId(Key(c.id)));
        ASSERT_NE(manager, nullptr) << c.id;
        EXPECT_EQ(manager->Id(), Key(c.id));
        EXPECT_EQ(view->KComponent(), manager) << c.id;
        // Create returns a manager that is already filled: the ids come from the view's records
        // and no further call is needed.
        EXPECT_EQ(HeldIds(manager), c.held) << c.id;
        bound.push_back(view);
    }
    // The factory keeps its own references to the views; Get turns them into plain pointers that
    // can be compared with the collected ones.
    std::vector<KComponentKBehavior*> remembered;
    for (const auto& view : m_factory->FoundBehaviors()) {
        remembered.push_back(view.Get());
    }
    EXPECT_EQ(remembered, bound) << "the views are remembered in binding order";
}

// The rows cover two types the factory does not make, an id without a view, and a view whose kind
// does not fit the manager. In each the specific messages come first and the composite error last.
TEST_F(ResourceManagerFactoryTest, CreateFailuresLogTheirErrorsAndRememberNoView) {
    struct Case {
        const char* what;
        const char* id;
        Create create;
        Strings messages;
    };
    // The general error that closes each row's list; the type and the id are appended per row.
    const std::string composite = "ComponentFactory cant create and composite type ";
    using AssetManager = resource::AssetResourceManager<platform::Template>;
    const Case cases[] = {
        {"a plain component",
         "Parameters",
         Creating<kel::mvc::KComponent>(),
         {"ResourceManagerFactory cant create type KComponent of Parameters id",
          composite + "KEL.Lib.Mvc.KComponent of Parameters id"}},
        {"an asset manager",
         "Views",
         Creating<AssetManager>(),
         {"ResourceManagerFactory cant create type " + kel::TypeFullName<AssetManager>() +
              " of Views id",
          composite + kel::TypeFullName<AssetManager>() + " of Views id"}},
        {"no view of that id",
         "Missing",
         Creating<resource::PropertyResourceManager>(),
         {"ComponentKBehavior for Key Missing not found",
          "ComponentFactory cant create Behavior of Missing id; null objects",
          composite + "KEL.Lib.Resource.PropertyResourceManager of Missing id"}},
        {"a view of another kind",
         "Parameters",
         Creating<resource::FontResourceManager>(),
         {"cant set component of Noname.DefaultKObjectBehavior with Parameters; it is no "
          "ResourceManager of KEL.Lib.Resource.PropertyResource",
          composite + "KEL.Lib.Resource.FontResourceManager of Parameters id"}},
    };
    for (const Case& c : cases) {
        // The log is not cleared between rows. Its size marks where this row begins.
        const std::size_t logStart = testsupport::EngineLog().size();
        EXPECT_EQ(c.create(*m_factory, MakeIncrementalId(Key(c.id))), nullptr) << c.what;
        Strings messages;
        // Everything logged since the mark is collected, not just the expected texts, so the
        // comparison also fails on an extra message or a changed order.
        for (std::size_t i = logStart; i < testsupport::EngineLog().size(); ++i) {
            messages.push_back(testsupport::EngineLog()[i].text);
        }
        EXPECT_EQ(messages, c.messages) << c.what;
        // A view is remembered only after a successful binding. A refused one must not stay
        // listed, or RemoveComponentsOfCreated would treat it as bound.
        EXPECT_TRUE(m_factory->FoundBehaviors().empty()) << c.what;
    }
    // Two rows tried this view, one with a plain component and one with a font manager; neither
    // left it bound.
    EXPECT_EQ(View("Parameters")->KComponent(), nullptr);
}

// Binds two of the four views and unbinds them together. The list of remembered views is emptied
// as well, which makes a second call harmless.
TEST_F(ResourceManagerFactoryTest, RemoveComponentsOfCreatedUnbindsEveryCreatedViewOnce) {
    const auto parameters =
        m_factory->Create<resource::PropertyResourceManager>(MakeIncrementalId(Key("Parameters")));
    ASSERT_NE(m_factory->Create<resource::FontResourceManager>(MakeIncrementalId(Key("Fonts"))),
              nullptr);
    m_factory->RemoveComponentsOfCreated();
    EXPECT_EQ(View("Parameters")->KComponent(), nullptr);
    EXPECT_EQ(View("Fonts")->KComponent(), nullptr);
    EXPECT_TRUE(m_factory->FoundBehaviors().empty());

    // With nothing remembered there is nothing to unbind, so the log must not grow.
    const std::size_t logStart = testsupport::EngineLog().size();
    m_factory->RemoveComponentsOfCreated();
    EXPECT_EQ(testsupport::EngineLog().size(), logStart) << "a second call does nothing";

    // Unbinding leaves the view and its records in the scene, so the same id can be created again.
    const auto again =
        m_factory->Create<resource::PropertyResourceManager>(MakeIncrementalId(Key("Parameters")));
    ASSERT_NE(again, nullptr) << "an unbound view takes a new manager";
    // The first manager still holds its resource after losing its view. The new one differs, since
    // the records were converted again.
    EXPECT_NE(again->TypedResources().at(0), parameters->TypedResources().at(0));
}

// The fonts view is bound first and then destroyed, so the factory meets a dead entry before the
// live one.
TEST_F(ResourceManagerFactoryTest, RemoveComponentsOfCreatedPassesOverDestroyedViews) {
    ASSERT_NE(m_factory->Create<resource::FontResourceManager>(MakeIncrementalId(Key("Fonts"))),
              nullptr);
    ASSERT_NE(m_factory->Create<resource::ImageResourceManager>(MakeIncrementalId(Key("Icons"))),
              nullptr);
    // Only the scene object goes; the factory still remembers the view until the call below.
    Engine().DestroyImmediate(&View("Fonts")->Object());
    m_factory->RemoveComponentsOfCreated();
    // Unbinding the icons view shows that the walk went on past the destroyed entry instead of
    // stopping there.
    EXPECT_EQ(View("Icons")->KComponent(), nullptr);
    EXPECT_TRUE(m_factory->FoundBehaviors().empty());
}
