/*
 * Asks a ComponentFactory for components by type and id and checks what happens to the views in
 * its table. The fixture puts three views below a root object, adds the factory to that root and
 * calls Init, which gives the factory its view table. Create then makes the component, looks up
 * the view of the same id and binds the two, while CreateComponent and CreateBehavior do one half
 * of that work. A failure shows as a null or false result and as exact log messages, so the tests
 * read the engine log beside the return value.
 */
#include "core/mvc/engine/ComponentFactory.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ViewTestSupport.h"
#include "core/basic/IncrementalId.h"
#include "core/basic/KObject.h"
#include "core/debug/Logger.h"
#include "core/mvc/Item.h"
#include "core/mvc/KComponent.h"
#include "core/mvc/engine/ItemKBehavior.h"
#include "core/mvc/engine/KComponentKBehavior.h"
#include "core/stats/StatTestSupport.h"
#include "platform/engine/SceneObject.h"
#include "support/TestEnvironment.h"

using kel::RuntimeType;
using kel::basic::IncrementalIdPtr;
using kel::basic::KObject;
using kel::basic::MakeIncrementalId;
using kel::mvc::Item;
using kel::mvc::KComponent;
using kel::mvc::KComponentPtr;
using kel::mvc::engine::ComponentFactory;
using kel::mvc::engine::ItemKBehavior;
using kel::mvc::engine::KComponentKBehavior;
using kel::structure::Key;
using stattest::LogHasExactly;

namespace {

// A factory that makes Items too, as derived factories make their own kinds.
class ItemFactory : public ComponentFactory {
protected:
    // Handles Item itself and passes other types to the base. Without that last call this factory
    // could no longer make a plain KComponent.
    KComponentPtr create(const RuntimeType& a_type, const IncrementalIdPtr& a_id) override {
        if (a_type == RuntimeType::Of<Item>()) {
            return KObject::Make<Item>(a_id->Id());
        }
        return ComponentFactory::create(a_type, a_id);
    }
};

class ComponentFactoryTest : public viewtest::ViewTest {
protected:
    // A factory with the views "Free" and "Taken" (bound already) and the item view "Piece"
    // on the objects below it.
    template <class F = ComponentFactory>
    F* FactoryWithViews() {
        // The views are added before the factory's Init, because the factory has no table until
        // then.
        platform::SceneObject* root = Engine().CreateObject("Factory");
        AddView<KComponentKBehavior>("Free", root);
        m_taken = AddView<KComponentKBehavior>("Taken", root);
        // Binds a plain component with the view's own id, so the view counts as occupied before a
        // test asks for "Taken".
        m_taken->CreateItem();
        AddView<ItemKBehavior>("Piece", root);
        auto* factory = root->AddBehavior<F>();
        factory->Init();
        return factory;
    }

    // Null until FactoryWithViews runs. Another call overwrites it, so it points to the view of
    // the newest scene.
    KComponentKBehavior* m_taken = nullptr;
};

}  // namespace

// The binding is checked from the view's side: it must hold the very pointer that Create returned,
// not another component with an equal id.
TEST_F(ComponentFactoryTest, CreateBindsANewComponentToTheUnboundViewOfItsId) {
    auto* factory = FactoryWithViews();
    const auto component = factory->Create<KComponent>(MakeIncrementalId(Key("Free")));
    ASSERT_NE(component, nullptr);
    EXPECT_EQ(component->Id(), Key("Free"));
    auto* view = factory->ComponentKBehaviorDB()->Find(MakeIncrementalId(Key("Free")));
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->KComponent(), component);
}

// The type has to fit twice: the factory must be able to make an Item, and the ItemKBehavior must
// accept it. A plain ComponentFactory already fails at the first step.
TEST_F(ComponentFactoryTest, ADerivedFactoryBindsItsOwnKindToTheViewOfThatKind) {
    auto* factory = FactoryWithViews<ItemFactory>();
    const auto item = factory->Create<Item>(MakeIncrementalId(Key("Piece")));
    ASSERT_NE(item, nullptr);
    auto* view = factory->ComponentKBehaviorDB()->Find(MakeIncrementalId(Key("Piece")));
    EXPECT_EQ(view->KComponent(), item);
}

TEST_F(ComponentFactoryTest, CreateFailuresLogTheirErrorsAndGiveNothing) {
    struct Case {
        const char* what;
        const char* id;
        bool asItem;
        std::vector<std::string> messages;
    };
    // The four cases end with this message, because Create reports its own failure after the step
    // that failed has reported.
    const std::string composite = "ComponentFactory cant create and composite type ";
    // The cases fail at different steps. "Free" as an Item stops at making the component, so no
    // message about a view appears. "Missing" gets further and logs three lines: the table's
    // warning, the failed binding and the failed Create.
    const Case cases[] = {
        {"a kind the factory cannot make",
         "Free",
         true,
         {"ComponentFactory cant create type KEL.Lib.Mvc.Item of Free id",
          composite + "KEL.Lib.Mvc.Item of Free id"}},
        {"the view is bound already",
         "Taken",
         false,
         {"ComponentFactory cant create Behavior of Taken id; found Behavior is not empty",
          composite + "KEL.Lib.Mvc.KComponent of Taken id"}},
        {"no view of that id",
         "Missing",
         false,
         {"ComponentKBehavior for Key Missing not found",
          "ComponentFactory cant create Behavior of Missing id; null objects",
          composite + "KEL.Lib.Mvc.KComponent of Missing id"}},
        {"the view shows another kind",
         "Piece",
         false,
         {"cant set component of Noname.DefaultKObjectBehavior with Piece; it is no Item",
          composite + "KEL.Lib.Mvc.KComponent of Piece id"}},
    };
    // Logs once before a log position is taken, so that entries written on first use of the logger
    // stay out of the compared range.
    kel::debug::Logger::Log("ComponentFactoryTest", "the log file is open");
    for (const Case& c : cases) {
        auto* factory = FactoryWithViews();
        const KComponentPtr taken = m_taken->KComponent();
        // Taken after the scene is built and before Create runs, so the messages of the setup do
        // not count.
        const std::size_t logStart = testsupport::EngineLog().size();
        const auto id = MakeIncrementalId(Key(c.id));
        const KComponentPtr made =
            c.asItem ? factory->Create<Item>(id) : factory->Create<KComponent>(id);
        EXPECT_EQ(made, nullptr) << c.what;
        std::vector<std::string> messages;
        // Copies the whole tail of the log, so an extra message fails the case just as a missing
        // or misplaced one does.
        for (std::size_t i = logStart; i < testsupport::EngineLog().size(); ++i) {
            messages.push_back(testsupport::EngineLog()[i].text);
        }
        EXPECT_EQ(messages, c.messages) << c.what;
        EXPECT_EQ(m_taken->KComponent(), taken) << "the bound view keeps its component";
        // This lookup logs a warning of its own for "Missing", so it has to follow the copying of
        // the messages.
        auto* view = factory->ComponentKBehaviorDB()->Find(id);
        // Applies to "Free" and "Piece", whose views must still be unbound after the failure.
        // "Missing" has no view, and "Taken" rightly keeps its component.
        if (view != nullptr && view != m_taken) {
            EXPECT_EQ(view->KComponent(), nullptr) << c.what;
        }
        // Clears away this case's root before the next round builds views with the same ids.
        Engine().DestroyImmediate(&factory->Object());
    }
}

TEST_F(ComponentFactoryTest, CreateComponentMakesAnUnboundComponentAndLooksForNoView) {
    auto* factory = FactoryWithViews();
    const std::size_t logStart = testsupport::EngineLog().size();
    const auto component = factory->CreateComponent<KComponent>(MakeIncrementalId(Key("Free")));
    ASSERT_NE(component, nullptr);
    EXPECT_EQ(component->Id(), Key("Free"));
    // An unchanged log size shows that the call succeeded without complaint. The view "Free"
    // exists and is unbound, yet it must stay so.
    EXPECT_EQ(testsupport::EngineLog().size(), logStart);
    EXPECT_EQ(factory->ComponentKBehaviorDB()->Find(MakeIncrementalId(Key("Free")))->KComponent(),
              nullptr);
    EXPECT_EQ(factory->CreateComponent<Item>(MakeIncrementalId(Key("Free"))), nullptr);
}

TEST_F(ComponentFactoryTest, CreateBehaviorBindsAGivenComponentAndRefusesWithoutOne) {
    auto* factory = FactoryWithViews();
    auto component = KObject::Make<KComponent>(Key("Free"));
    EXPECT_TRUE(factory->CreateBehavior(MakeIncrementalId(Key("Free")), component));
    // The missing component alone causes the refusal. The message has two spaces where an id would
    // stand, and the exact comparison depends on both.
    EXPECT_FALSE(factory->CreateBehavior(MakeIncrementalId(Key("Free")), nullptr));
    EXPECT_TRUE(LogHasExactly("ComponentFactory cant create Behavior of  id; null objects"));
}

TEST_F(ComponentFactoryTest, BeforeInitThereIsNoViewTableAndCreateFindsNoView) {
    platform::SceneObject* root = Engine().CreateObject("Factory");
    AddView<KComponentKBehavior>("Free", root);
    auto* factory = root->AddBehavior<ComponentFactory>();
    EXPECT_EQ(factory->ComponentKBehaviorDB(), nullptr);
    // The component can be made without a table, but no view can be found for it, so Create as a
    // whole gives null.
    EXPECT_EQ(factory->Create<KComponent>(MakeIncrementalId(Key("Free"))), nullptr);
    EXPECT_TRUE(LogHasExactly("ComponentFactory cant create Behavior of Free id; null objects"));

    factory->Init();
    const auto table = factory->ComponentKBehaviorDB();
    factory->Init();
    EXPECT_EQ(factory->ComponentKBehaviorDB(), table) << "a second Init keeps the table";
    // The same request succeeds after Init, which also shows that the failed attempt left the view
    // unbound.
    EXPECT_NE(factory->Create<KComponent>(MakeIncrementalId(Key("Free"))), nullptr);
}
