// The node unit list's view: one unit view per icon, each with its image view below it, all
// bound to that icon; a scene with another number of unit views binds none and says so.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/ui/control/NodeUnitList.h"
#include "content/ui/control/engine/NodeUnitListKBehavior.h"
#include "platform/engine/ui/ImageWidget.h"
#include "ui/ui/engine/ImageKBehavior.h"
#include "ui/ui/engine/UIItemKBehavior.h"
#include "ui/ui/engine/ViewFixture.h"

namespace {

using vandrel::ui::control::NodeUnitList;
using vandrel::ui::control::engine::NodeUnitListKBehavior;
using viewtest::Key;
using viewtest::KObject;

// Binds a list to a scene with four unit views and to one with three, and checks that the binding
// is all or nothing. Each unit view gets a child object with its own image view, and the list's
// view is told its unit views before it is given the component, because the icons are handed out
// when the component is set. If the number of unit views equals the number of icons, the views at
// index i hold icon i on both levels. Otherwise both levels stay without a component and one
// message is logged.
class NodeUnitListViewTest : public viewtest::ViewTest {};

TEST_F(NodeUnitListViewTest, EachUnitViewAndItsImageViewShowOneIconUnlessTheCountsDiffer) {
    for (const int count : {4, 3}) {
        SCOPED_TRACE(count);
        // Both passes run in one fixture, so the count in the name keeps their objects apart.
        const std::string name = "Units" + std::to_string(count);
        auto* view = AddView<NodeUnitListKBehavior>(name);
        std::vector<kel::mvc::engine::KComponentKBehavior*> units;
        std::vector<kel::ui::engine::ImageKBehavior*> images;
        for (int i = 0; i < count; ++i) {
            auto* unit = AddView<kel::ui::engine::UIItemKBehavior>(
                name + ".Unit" + std::to_string(i), &view->Object());
            platform::SceneObject* picture =
                AddWidget(name + ".Picture" + std::to_string(i), &unit->Object());
            picture->AddBehavior<platform::ImageWidget>();
            images.push_back(picture->AddBehavior<kel::ui::engine::ImageKBehavior>());
            units.push_back(unit);
        }
        view->SetUnits(units);
        auto list = KObject::Make<NodeUnitList>(Key(name), nullptr);
        view->SetComponent(list);
        ASSERT_EQ(view->KComponent(), list);
        // Taken from the list itself, so the test does not fix the number of icons; at most one of
        // the two counts can match it.
        const bool bound = count == static_cast<int>(list->Icons().size());
        EXPECT_EQ(LogCount("The length of Image and Behaviors are different!"), bound ? 0U : 1U);
        for (int i = 0; i < count; ++i) {
            EXPECT_EQ(units[i]->KComponent(), bound ? list->Icons()[i] : nullptr);
            EXPECT_EQ(images[i]->KComponent(), bound ? list->Icons()[i] : nullptr);
        }
        // Runs for the count that did not bind as well, where the views must simply stay empty.
        view->RemoveComponent();
        for (int i = 0; i < count; ++i) {
            EXPECT_EQ(units[i]->KComponent(), nullptr);
            EXPECT_EQ(images[i]->KComponent(), nullptr);
        }
    }
}

}  // namespace
