/*
 * Checks how binding a Container to a ContainerKBehavior spreads to the views below it.
 * SetComponent collects those views in a finder table and gives them the container's children of
 * the same ids. A refresh through Finder()->UpdateContent repeats the linking for as long as the
 * container is bound.
 */
#include "core/mvc/engine/ContainerKBehavior.h"

#include <gtest/gtest.h>

#include "ViewTestSupport.h"
#include "core/basic/KObject.h"
#include "core/mvc/Container.h"
#include "core/mvc/KComponent.h"
#include "core/mvc/engine/KComponentKBehavior.h"
#include "core/stats/StatTestSupport.h"
#include "platform/engine/SceneObject.h"

using kel::basic::KObject;
using kel::mvc::Container;
using kel::mvc::KComponent;
using kel::mvc::engine::ContainerKBehavior;
using kel::mvc::engine::KComponentKBehavior;
using kel::structure::Key;
using stattest::LogHasExactly;

namespace {

class ContainerKBehaviorTest : public viewtest::ViewTest {};

}  // namespace

TEST_F(ContainerKBehaviorTest, BindingLinksTheViewsBelowToTheChildrenOfTheirIdsAndWarnsForTheRest) {
    auto* view = AddView<ContainerKBehavior>("Window");
    auto* title = AddView<KComponentKBehavior>("Title", &view->Object());
    // A plain object without a view, which shows that the search goes deeper than the direct
    // children.
    auto* row = Engine().CreateObject("Row", &view->Object());
    auto* ok = AddView<KComponentKBehavior>("Ok", row);
    auto* stray = AddView<KComponentKBehavior>("Stray", row);
    auto* hidden = AddView<KComponentKBehavior>("Hidden", row);
    // Has to happen before SetComponent, since that call takes the snapshot of the active views.
    hidden->Object().SetActive(false);

    auto window = KObject::Make<Container>(Key("Window"));
    // "Stray" is left out on purpose: its view will be found but has no child to link to.
    for (const char* id : {"Title", "Ok", "Hidden"}) {
        window->Add(KObject::Make<KComponent>(Key(id)));
    }
    view->SetComponent(window);

    EXPECT_EQ(view->Container(), window);
    EXPECT_EQ(title->KComponent(), window->Component(Key("Title")));
    EXPECT_EQ(ok->KComponent(), window->Component(Key("Ok")));
    EXPECT_EQ(stray->KComponent(), nullptr);
    EXPECT_EQ(hidden->KComponent(), nullptr) << "inactive views are not found";
    EXPECT_TRUE(LogHasExactly("Container Window has no Component with Key Stray"));
    // The local search includes the container's own view.
    EXPECT_TRUE(LogHasExactly("Container Window has no Component with Key Window"));
    ASSERT_NE(view->Content(), nullptr);
    // Window, Title, Ok and Stray. The table counts the views found, linked or not, so 4 although
    // two were linked.
    EXPECT_EQ(view->Content()->size(), 4u);
}

TEST_F(ContainerKBehaviorTest, ARefreshOfTheFinderLinksViewsFoundLaterAndReportsBoundOnes) {
    auto* view = AddView<ContainerKBehavior>("Window");
    // There is no table before the first binding, which is not the same as an empty one.
    EXPECT_EQ(view->Content(), nullptr);
    auto window = KObject::Make<Container>(Key("Window"));
    window->Add(KObject::Make<KComponent>(Key("Late")));
    view->SetComponent(window);

    auto* late = AddView<KComponentKBehavior>("Late", &view->Object());
    EXPECT_EQ(late->KComponent(), nullptr) << "the table is a snapshot";
    view->Finder()->UpdateContent();
    EXPECT_EQ(late->KComponent(), window->Component(Key("Late")));

    // The second refresh offers the same child to the same view again. The view refuses it with an
    // error and the existing link stays.
    view->Finder()->UpdateContent();
    EXPECT_TRUE(LogHasExactly(
        "cant set component of Noname.DefaultKObjectBehavior with Late allready have Late"));
    EXPECT_EQ(late->KComponent(), window->Component(Key("Late")));
}

TEST_F(ContainerKBehaviorTest, AComponentThatIsNoContainerIsRefusedAndLinksNothing) {
    auto* view = AddView<ContainerKBehavior>("Window");
    auto* child = AddView<KComponentKBehavior>("Title", &view->Object());
    // Has the id the view expects, so its kind is the sole reason for the refusal.
    auto plain = KObject::Make<KComponent>(Key("Window"));

    view->SetComponent(plain);
    EXPECT_EQ(view->KComponent(), nullptr);
    EXPECT_EQ(view->Container(), nullptr);
    EXPECT_EQ(child->KComponent(), nullptr);
    // The refusal comes before the search: no table is built, and the child view gets nothing.
    EXPECT_EQ(view->Content(), nullptr);
    EXPECT_FALSE(viewtest::Listens(*view, *plain));
    EXPECT_TRUE(LogHasExactly(
        "cant set component of Noname.DefaultKObjectBehavior with Window; it is no Container"));
}

TEST_F(ContainerKBehaviorTest, AfterRemoveComponentARefreshLinksNothing) {
    auto* view = AddView<ContainerKBehavior>("Window");
    auto window = KObject::Make<Container>(Key("Window"));
    window->Add(KObject::Make<KComponent>(Key("Late")));
    view->SetComponent(window);
    // Added after the binding, so it is not linked yet. With the container still bound, the
    // refresh below would link it.
    auto* late = AddView<KComponentKBehavior>("Late", &view->Object());

    view->RemoveComponent();
    EXPECT_EQ(view->Container(), nullptr);
    // The finder outlives the binding and can still be refreshed, but there is no container left
    // to take children from.
    view->Finder()->UpdateContent();
    EXPECT_EQ(late->KComponent(), nullptr);
}
