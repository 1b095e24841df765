/*
 * Checks how list and tab controls are shown by views that a factory makes from templates. Loading
 * a model into a control makes the list view ask its factory for one view per item; the views are
 * placed under a layout object, whose size and spacing follow the items. Unloading or replacing
 * the model returns the views to a pool, from which they are bound to new items. The factory and
 * its templates must be on the object before the list view is bound, because otherwise the view
 * creates a factory of its own that makes nothing.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "ViewFixture.h"
#include "core/basic/Keys.h"
#include "core/mvc/TableId.h"
#include "data/resource/engine/TemplateResourceManagerKBehavior.h"
#include "data/resource/engine/TemplateResourceSerialized.h"
#include "platform/engine/ui/ImageWidget.h"
#include "platform/engine/ui/ScrollViewWidget.h"
#include "platform/engine/ui/StackLayout.h"
#include "platform/engine/ui/TextWidget.h"
#include "ui/UITestSupport.h"
#include "ui/ui/Label.h"
#include "ui/ui/ScrollArea.h"
#include "ui/ui/SelectableItem.h"
#include "ui/ui/UIItemListModel.h"
#include "ui/ui/controls/AbstractListControl.h"
#include "ui/ui/controls/TabControl.h"
#include "ui/ui/controls/TabListControl.h"
#include "ui/ui/engine/AbstractListControlKBehavior.h"
#include "ui/ui/engine/ButtonKBehavior.h"
#include "ui/ui/engine/LabelKBehavior.h"
#include "ui/ui/engine/ScrollAreaKBehavior.h"
#include "ui/ui/engine/SelectableItemKBehavior.h"
#include "ui/ui/engine/TabControlKBehavior.h"
#include "ui/ui/engine/TabListControlKBehavior.h"
#include "ui/ui/engine/UIItemTemplateFactory.h"

namespace {

namespace ui = kel::ui;
namespace views = kel::ui::engine;
using kel::ui::controls::AbstractListControl;
using viewtest::Key;
using viewtest::KObject;

// Shows selectable items by selectable item views and labels by label views.
class RowFactory : public views::UIItemTemplateFactory {
protected:
    // Pairs each kind of model with the view behaviour that shows it. The templates used in these
    // tests carry the matching behaviour on their root object.
    void initTypes() override {
        addType<ui::SelectableItem, views::SelectableItemKBehavior>();
        addType<ui::Label, views::LabelKBehavior>();
        addType<kel::ui::controls::TabControl, views::TabControlKBehavior>();
    }
};

// The constructor builds the templates Row and Caption, and AddList registers both with each list
// it makes. The list therefore handles selectable items and labels without further setup.
class ListControlViewTest : public viewtest::ViewTest {
protected:
    ListControlViewTest() {
        m_row = AddTemplate("Row", [](platform::SceneObject& a_root) {
            // The height of 30 enters the expected column height in the scroll view test.
            a_root.AddBehavior<platform::RectTransform>()->SetSizeDelta({280.0F, 30.0F});
            a_root.AddBehavior<platform::ImageWidget>();
            a_root.AddBehavior<views::SelectableItemKBehavior>();
            platform::SceneObject* button = a_root.GetEngine().CreateObject("Button", &a_root);
            auto* rect = button->AddBehavior<platform::RectTransform>();
            // The anchors span the whole row and the size delta adds nothing, so the button covers
            // the row and a click on its middle hits the button.
            rect->SetAnchors({0.0F, 0.0F}, {1.0F, 1.0F});
            rect->SetSizeDelta({0.0F, 0.0F});
            button->AddBehavior<platform::ImageWidget>();
            button->AddBehavior<views::ButtonKBehavior>();
        });
        m_caption = AddTemplate("Caption", [](platform::SceneObject& a_root) {
            // A label starts 100 wide, which the horizontal list test counts on.
            a_root.AddBehavior<platform::RectTransform>()->SetSizeDelta({100.0F, 30.0F});
            a_root.AddBehavior<platform::TextWidget>();
            a_root.AddBehavior<views::LabelKBehavior>();
        });
    }

    // A list view on the object with a pooled row factory placing its views under the layout
    // object.
    views::AbstractListControlKBehavior* AddList(platform::SceneObject& a_object,
                                                platform::SceneObject& a_layout) {
        auto* factory = a_object.AddBehavior<RowFactory>();
        // With pooling on, views that are no longer needed are kept and handed out again, which
        // the reload test checks by comparing object addresses.
        factory->SetPooled(true);
        factory->SetParent(&a_layout);
        auto* manager = Engine()
                            .CreateObject("Templates", &a_object)
                            ->AddBehavior<kel::resource::engine::TemplateResourceManagerKBehavior>();
        // The members are read at the time of the call, so a test can put another template into
        // m_row before calling AddList, as the tab bar test does.
        for (const auto& made : {m_row, m_caption}) {
            auto record = std::make_shared<kel::resource::engine::TemplateResourceSerialized>();
            record->ResourceId.Id = Key(made->Name());
            record->Object = made;
            manager->Add(record);
        }
        // Added last, when the factory and the templates are already in place. A view that finds
        // no factory logs a message and creates one.
        return a_object.AddBehavior<views::AbstractListControlKBehavior>();
    }

    static ui::UIItemListModelPtr Rows(const std::string& a_prefix, int a_count) {
        auto model = std::make_shared<ui::UIItemListModel>();
        for (int i = 0; i < a_count; ++i) {
            // The keys are the prefix and a running number, for example Row0 to Row19 for a count
            // of 20.
            model->Append(KObject::Make<ui::SelectableItem>(Key(a_prefix + std::to_string(i))));
        }
        return model;
    }

    // The pointer clicks the middle of the object on the screen.
    void Click(const platform::SceneObject& a_object) {
        const platform::Rect rect = platform::RectTransform::ScreenRectOf(a_object);
        // The pointer has to be over the object before the button goes down. Press and release
        // follow at the same point, which makes them one click.
        Engine().Events().Move({rect.x + rect.width / 2.0F, rect.y + rect.height / 2.0F});
        Engine().Events().Press(platform::PointerButton::Left);
        Engine().Events().Release(platform::PointerButton::Left);
    }

    std::shared_ptr<platform::Template> m_row;
    std::shared_ptr<platform::Template> m_caption;
};

TEST_F(ListControlViewTest, TwentyRowsInAScrollViewLoadSelectReloadAndUnload) {
    platform::SceneObject* scroll = AddWidget("Scroll", nullptr, {300.0F, 200.0F});
    scroll->AddBehavior<platform::ImageWidget>();
    auto* scrollView = scroll->AddBehavior<platform::ScrollViewWidget>();
    // The content starts with no height, so the height found after loading comes entirely from the
    // rows.
    platform::SceneObject* content = AddWidget("Content", scroll, {280.0F, 0.0F});
    content->AddBehavior<platform::VerticalStackLayout>()->SetSpacing(2.0F);
    scrollView->SetContent(content->GetBehavior<platform::RectTransform>());
    scroll->AddBehavior<views::ScrollAreaKBehavior>()->SetComponent(
        KObject::Make<ui::ScrollArea>(Key("Scroll")));
    auto* view = AddList(*scroll, *content);
    auto control = KObject::Make<AbstractListControl>(Key("Rows"));
    view->SetComponent(control);
    // Listening starts before the first load, so the counts below cover the whole life of the
    // list.
    auto heard = uitest::MakeListener();
    heard->Listen(*view, {kel::basic::Keys::Signal().Loaded, kel::basic::Keys::Signal().CountChanged});

    const auto first = Rows("Row", 20);
    control->Load(first);
    ASSERT_EQ(view->Items().size(), 20U);
    EXPECT_EQ(heard->Count("Loaded"), 1U);
    EXPECT_EQ(content->ChildCount(), 20U);
    // The entries of the view, the values of the model and the children of the content must agree
    // index by index, since the layout places children in their order.
    for (std::size_t i = 0; i < 20; ++i) {
        EXPECT_EQ(view->Items()[i].view->KComponent(), first->Values()[i]);
        EXPECT_EQ(&view->Items()[i].view->Object(), content->Child(i)) << "rows in column order";
    }
    // The gap is counted for each row, the last one included: 20 * (30 + 2) = 640.
    EXPECT_EQ(content->GetBehavior<platform::RectTransform>()->SizeDelta().y, 20 * (30.0F + 2.0F));
    EXPECT_TRUE(control->AutoSelect());

    // Loading has changed the content, so the scroll view is brought up to date before Click takes
    // its point from the screen rectangles. With 32 per row, row 3 starts 96 below the top of the
    // content and ends at 126, inside the 200 high view.
    scrollView->UpdateContent();
    Click(*view->Items()[3].view->Object().Child(0));
    EXPECT_EQ(control->CurrentIndex(), 3);
    EXPECT_EQ(control->CurrentItem(), first->Values()[3]);
    EXPECT_TRUE(std::static_pointer_cast<ui::SelectableItem>(first->Values()[3])->Selected());

    // Collected as a set because the comparison after the reload asks only whether the same
    // objects are used, not in which order they come back.
    std::set<const platform::SceneObject*> copies;
    for (const auto& entry : view->Items()) {
        copies.insert(&entry.view->Object());
    }
    // This pointer is kept across the reload, which works only because the pool keeps the row
    // objects alive.
    auto* oldButton = view->Items()[0].view->Object().Child(0)->GetBehavior<views::ButtonKBehavior>();
    const auto second = Rows("Other", 20);
    control->Load(second);
    ASSERT_EQ(view->Items().size(), 20U);
    // Replacing a loaded model gives one more signal, not two, so the clearing of the old rows is
    // not announced separately.
    EXPECT_EQ(heard->Count("Loaded"), 2U);
    std::set<const platform::SceneObject*> reused;
    for (const auto& entry : view->Items()) {
        reused.insert(&entry.view->Object());
    }
    EXPECT_EQ(reused, copies) << "the pooled rows are bound to the new items";
    // The button of the first row must now serve the first new item. Not a single connection to
    // the old item's button may remain, or the pooled row would go on reacting to a model it no
    // longer shows.
    EXPECT_EQ(oldButton->Button(), std::static_pointer_cast<ui::SelectableItem>(second->Values()[0])
                                       ->SelectButton());
    EXPECT_EQ(viewtest::ConnectionsFrom(
                  *oldButton, *std::static_pointer_cast<ui::SelectableItem>(first->Values()[0])
                                   ->SelectButton()),
              0U);
    EXPECT_EQ(content->ChildCount(), 20U);

    // Removing an entry takes away its view but does not renumber the others: the columns 0 to 19
    // lose 5 and keep their gap.
    second->Remove(second->Entrys()[5]->ModelId());
    EXPECT_EQ(view->Items().size(), 19U);
    EXPECT_EQ(heard->Count("CountChanged"), 1U);
    second->Append(KObject::Make<ui::SelectableItem>(Key("Late")));
    EXPECT_EQ(view->Items().size(), 20U);
    // The new entry gets column 20, one past the highest so far, and not the free 5. Its view is
    // nevertheless child 19, because child positions run without gaps and there are 20 children.
    EXPECT_EQ(second->Entrys().back()->ModelId()->Column(), 20);
    EXPECT_EQ(&view->Items().back().view->Object(), content->Child(19))
        << "placed at its column, which lies past the others";

    control->Unload();
    EXPECT_TRUE(view->Items().empty());
    // Unloading is announced by the same signal as loading, so listeners must expect Loaded with
    // an empty list as well.
    EXPECT_EQ(heard->Count("Loaded"), 3U);
    EXPECT_EQ(content->ChildCount(), 0U) << "every row went back to the pool";
    EXPECT_EQ(content->GetBehavior<platform::RectTransform>()->SizeDelta().y, 0.0F);
}

TEST_F(ListControlViewTest, AHorizontalListIsAsWideAsItsItemsAndGaps) {
    platform::SceneObject* bar = AddWidget("Bar", nullptr, {10.0F, 40.0F});
    bar->AddBehavior<platform::HorizontalStackLayout>();
    // The bar is both the list object and the layout object here, so it carries the factory and is
    // also the parent of the row views.
    auto* view = AddList(*bar, *bar);
    view->SetStaticSizeExtend(20);
    auto control = KObject::Make<AbstractListControl>(Key("Bar"));
    // The layout has no spacing of its own, so the control's value is the one that takes effect
    // when they are bound.
    control->SetSpace(10.0F);
    view->SetComponent(control);
    auto model = std::make_shared<ui::UIItemListModel>();
    auto narrow = KObject::Make<ui::Label>(Key("Narrow"));
    auto wide = KObject::Make<ui::Label>(Key("Wide"));
    model->Append(narrow);
    model->Append(wide);
    control->Load(model);
    // Resized after the load, so the bar must follow a change in an item and not only the loading
    // itself.
    wide->SetSize({150.0F, 30.0F});
    // The sum is 100 for the narrow label, 150 for the wide one, a gap of 10 for each of the two
    // and the static extension of 20, which gives 290. The original width of 10 plays no part.
    EXPECT_EQ(bar->GetBehavior<platform::RectTransform>()->SizeDelta().x, 100 + 150 + 2 * 10 + 20);
    EXPECT_EQ(bar->GetBehavior<platform::StackLayout>()->Spacing(), 10.0F);
    EXPECT_EQ(view->ViewOf(wide)->RectTransform()->SizeDelta().x, 150.0F);
}

TEST_F(ListControlViewTest, SpacingIsTakenFromTheLayoutUnlessBothAreSet) {
    struct Case {
        float layoutSpacing;
        float controlSpace;
        float space;  // both after binding
        std::size_t warnings;
    };
    // Zero counts as not set. With 8 and 0 both sides end at 8, and with 0 and 6 both end at 6.
    // With 8 and 6 there is no common value, which the -1 marks, and one warning is due.
    const Case cases[] = {{8.0F, 0.0F, 8.0F, 0}, {0.0F, 6.0F, 6.0F, 0}, {8.0F, 6.0F, -1.0F, 1}};
    for (const Case& c : cases) {
        testsupport::ClearEngineLog();
        platform::SceneObject* bar = AddWidget("Bar");
        auto* layout = bar->AddBehavior<platform::HorizontalStackLayout>();
        layout->SetSpacing(c.layoutSpacing);
        auto* view = AddList(*bar, *bar);
        auto control = KObject::Make<AbstractListControl>(Key("Bar"));
        control->SetSpace(c.controlSpace);
        view->SetComponent(control);
        if (c.space >= 0.0F) {
            EXPECT_EQ(control->Space(), c.space);
            EXPECT_EQ(layout->Spacing(), c.space);
        } else {
            EXPECT_EQ(control->Space(), c.controlSpace) << "neither changes";
            EXPECT_EQ(layout->Spacing(), c.layoutSpacing);
        }
        EXPECT_EQ(LogCount("AbstractListControlKBehavior space value set in behavior and item; "
                           "using behavior value of Bar"),
                  c.warnings);
        // Reaches the layout in the conflicting case too, so the disagreement at binding does not
        // cut the link between control and layout.
        control->SetSpace(3.0F);
        EXPECT_EQ(layout->Spacing(), 3.0F) << "later changes reach the layout";
        // Removed at once, because the next case creates another object under the same name.
        Engine().DestroyImmediate(bar);
    }
}

TEST_F(ListControlViewTest, WithoutLayoutOrFactoryTheViewWarnsAndMakesAFactory) {
    auto* view = AddView<views::AbstractListControlKBehavior>("Bare");
    view->SetComponent(KObject::Make<AbstractListControl>(Key("Bare")));
    EXPECT_EQ(LogCount("AbstractListControlKBehavior No scroll area defined in Bare"), 1U);
    EXPECT_EQ(LogCount("AbstractListControlKBehavior UIItemTemplateFactory cannot be found on "
                       "Bare it will be created"),
              1U);
    // The factory made in place of the missing one is initialised but knows no kinds of items, so
    // the load below yields no views.
    ASSERT_NE(view->Factory(), nullptr);
    EXPECT_TRUE(view->Factory()->Initialised());

    auto model = std::make_shared<ui::UIItemListModel>();
    model->Append(KObject::Make<ui::Label>(Key("Lost")));
    view->ListControl()->Load(model);
    EXPECT_TRUE(view->Items().empty()) << "a factory that makes nothing leaves the item viewless";
    // The item remains in the control even though the view has nothing to show for it; the two
    // counts may differ.
    EXPECT_EQ(view->ListControl()->Items().size(), 1U);
}

TEST_F(ListControlViewTest, ATabBarBindsItsPartsAndTabsShowTheirNames) {
    platform::SceneObject* bar = AddWidget("Tabs");
    auto* tabs = bar->AddBehavior<views::TabListControlKBehavior>();
    platform::SceneObject* scroll = AddWidget("TabScroll", bar);
    scroll->AddBehavior<platform::ScrollViewWidget>();
    auto* scrollView = scroll->AddBehavior<views::ScrollAreaKBehavior>();
    platform::SceneObject* list = AddWidget("TabList", scroll);
    list->AddBehavior<platform::HorizontalStackLayout>();
    // Replaces the row template of the fixture and has to come before AddList, which registers
    // whatever m_row holds at that moment.
    m_row = AddTemplate("Tab", [](platform::SceneObject& a_root) {
        a_root.AddBehavior<platform::RectTransform>();
        a_root.AddBehavior<views::TabControlKBehavior>();
        a_root.AddBehavior<views::ButtonKBehavior>();
        platform::SceneObject* name = a_root.GetEngine().CreateObject("Name", &a_root);
        name->AddBehavior<platform::TextWidget>();
        name->AddBehavior<views::LabelKBehavior>();
    });
    auto* listView = AddList(*list, *list);
    platform::SceneObject* active = AddWidget("Active", bar);
    auto* activeView = active->AddBehavior<views::TabControlKBehavior>();
    active->AddBehavior<views::ButtonKBehavior>();
    platform::SceneObject* activeName = AddWidget("ActiveName", active);
    activeName->AddBehavior<platform::TextWidget>();
    activeName->AddBehavior<views::LabelKBehavior>();
    // The three parts are handed over before the tab control is bound, since SetComponent passes
    // the inner models on to them.
    tabs->SetTabList(listView);
    tabs->SetTabScrollArea(scrollView);
    tabs->SetActiveTabControl(activeView);

    auto control = KObject::Make<kel::ui::controls::TabListControl>(Key("Research"));
    tabs->SetComponent(control);
    // The outer control owns a list and an active tab of its own, and each part view must be bound
    // to exactly these objects.
    EXPECT_EQ(listView->ListControl(), control->TabList());
    EXPECT_EQ(activeView->TabControl(), control->ActiveTabControl());
    auto model = std::make_shared<ui::UIItemListModel>();
    for (const char* name : {"Weapons", "Armor"}) {
        auto tab = KObject::Make<kel::ui::controls::TabControl>(Key(name));
        tab->Label()->SetText(name);
        model->Append(tab);
    }
    control->Load(model);
    ASSERT_EQ(listView->Items().size(), 2U);
    // Child 0 of a tab is the Name object created in the template, so its text shows that the
    // label inside the tab was bound as well.
    EXPECT_EQ(listView->Items()[1].view->Object().Child(0)->GetBehavior<platform::TextWidget>()->Text(),
              "Armor");

    // The button is called directly, without the pointer, so no layout or scroll position is
    // needed. Choosing the second tab must carry its name over to the separate active tab.
    listView->Items()[1].view->Object().GetBehavior<views::ButtonKBehavior>()->OnPointerUp({});
    EXPECT_EQ(activeName->GetBehavior<platform::TextWidget>()->Text(), "Armor");
    EXPECT_FALSE(scroll->GetBehavior<platform::ScrollViewWidget>()->Enabled())
        << "the chosen state stops the scrolling";

    // One call on the outer view must release the three parts too; a part left bound would keep
    // showing a control that its bar has given up.
    tabs->RemoveComponent();
    EXPECT_EQ(listView->ListControl(), nullptr);
    EXPECT_EQ(scrollView->ScrollArea(), nullptr);
    EXPECT_EQ(activeView->TabControl(), nullptr);
    EXPECT_TRUE(listView->Items().empty());
}

}  // namespace
