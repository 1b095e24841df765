/*
 * Drives a list control through its model and through the select buttons of its items, and checks
 * which item is current and which signals are emitted. A button release reaches the list only
 * while AutoSelect is on and the item is listed; it then makes the item current, moves the
 * selected flag and emits Selected. Appends to and removals from the model change the list's items
 * and emit CountChanged, while Load and Unload replace the whole set and emit Loaded. The fixture
 * connects its listener after its own Load, so the counts start at zero.
 */
#include "ui/ui/controls/AbstractListControl.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/basic/KObject.h"
#include "core/mvc/TableId.h"
#include "core/structure/Key.h"
#include "support/TestEnvironment.h"
#include "ui/UITestSupport.h"
#include "ui/ui/SelectableItem.h"
#include "ui/ui/UIItemListModel.h"
#include "ui/ui/controls/TabControl.h"

using kel::basic::KObject;
using kel::mvc::MakeTableId;
using kel::structure::Key;
using kel::ui::SelectableItem;
using kel::ui::SelectableItemPtr;
using kel::ui::UIItemListModel;
using kel::ui::UIItemPtr;
using kel::ui::controls::AbstractListControl;
using uitest::MakeState;
using uitest::Write;

namespace {

// A list control with AutoSelect over a model of three selectable items A, B and C.
struct Fixture {
    std::shared_ptr<uitest::Listener> listener = uitest::MakeListener();
    std::shared_ptr<UIItemListModel> model = KObject::Make<UIItemListModel>();
    std::vector<SelectableItemPtr> items;
    std::shared_ptr<AbstractListControl> list = KObject::Make<AbstractListControl>(Key("List"));

    Fixture() {
        for (const char* name : {"A", "B", "C"}) {
            items.push_back(KObject::Make<SelectableItem>(Key(name)));
            model->Append(items.back());
        }
        // Switched on before Load, so the items are connected as they come in. Another test covers
        // switching it on while items are already loaded.
        list->SetAutoSelect(true);
        list->Load(model);
        listener->Listen(*list, {Key("Selected"), Key("Loaded"), Key("CountChanged")});
    }
    // Selects by way of the item's button, the path that depends on AutoSelect, whereas a direct
    // Select on the list works without it.
    void Release(const SelectableItemPtr& a_item) {
        Write(*a_item->SelectButton(), MakeState(Key("Released")));
    }
    // Reads the list's own items and not the model's, so a difference between the two becomes
    // visible.
    [[nodiscard]] std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const UIItemPtr& item : list->Items()) {
            names.push_back(item->Id().FullPath());
        }
        return names;
    }
};

}  // namespace

TEST(AbstractListControl, ReleasingAnItemsSelectButtonSelectsItAndMovesTheFlag) {
    Fixture f;
    EXPECT_EQ(f.Names(), (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_EQ(f.list->CurrentIndex(), -1);
    f.Release(f.items[1]);
    EXPECT_EQ(f.list->CurrentItem(), f.items[1]);
    EXPECT_EQ(f.list->CurrentIndex(), 1);
    EXPECT_EQ(f.listener->Count("Selected"), 1u);
    EXPECT_TRUE(f.items[1]->Selected());

    f.list->Select(f.items[2]);
    EXPECT_FALSE(f.items[1]->Selected());
    EXPECT_TRUE(f.items[2]->Selected());
    f.list->Select(f.items[2]);  // again: only Selected is emitted
    // One from the button release and two from the Select calls on C.
    EXPECT_EQ(f.listener->Count("Selected"), 3u);

    // Clearing the selection takes the flag off C and resets the index to -1 but emits no
    // Selected, so a listener on that signal alone does not learn of it.
    f.list->Select(nullptr);
    EXPECT_FALSE(f.items[2]->Selected());
    EXPECT_EQ(f.list->CurrentItem(), nullptr);
    EXPECT_EQ(f.list->CurrentIndex(), -1);
    EXPECT_EQ(f.listener->Count("Selected"), 3u);

    f.list->SetAutoSelect(false);
    f.Release(f.items[0]);
    EXPECT_EQ(f.list->CurrentItem(), nullptr);
}

TEST(AbstractListControl, FollowsTheModelsInsertsAndRemovalsButRefusesAssign) {
    Fixture f;
    f.list->Select(f.items[1]);
    const auto added = KObject::Make<SelectableItem>(Key("D"));
    // The id is kept because the Assign further down needs it to address this entry.
    const auto id = f.model->Append(added);
    EXPECT_EQ(f.Names(), (std::vector<std::string>{"A", "B", "C", "D"}));
    ASSERT_EQ(f.listener->Count("CountChanged"), 1u);
    const auto* change = dynamic_cast<const kel::ui::UIItemModelSignalParameter*>(
        f.listener->Last("CountChanged").get());
    ASSERT_NE(change, nullptr);
    EXPECT_EQ(change->Entry()->Value(), added);
    // Columns count from zero, so the fourth item has column 3.
    EXPECT_EQ(change->Entry()->ModelId()->Column(), 3);

    EXPECT_TRUE(f.model->Remove(MakeTableId(1)));  // the current item
    EXPECT_EQ(f.Names(), (std::vector<std::string>{"A", "C", "D"}));
    EXPECT_EQ(f.listener->Count("CountChanged"), 2u);
    // Removing the current item does not clear the selection: B stays current and the index stays
    // 1, although place 1 of the list now holds C.
    EXPECT_EQ(f.list->CurrentItem(), f.items[1]);
    EXPECT_EQ(f.list->CurrentIndex(), 1);
    f.Release(f.items[1]);  // a removed item no longer selects
    // The one signal is from the Select at the start, so the release on the removed item added
    // nothing.
    EXPECT_EQ(f.listener->Count("Selected"), 1u);

    testsupport::ClearEngineLog();
    // The model accepts the replacement and returns true, but the list does not follow: it keeps
    // D, logs one message and emits no CountChanged. After this, model and list hold different
    // items.
    EXPECT_TRUE(f.model->Assign(id, KObject::Make<SelectableItem>(Key("E"))));
    EXPECT_EQ(f.Names(), (std::vector<std::string>{"A", "C", "D"}));
    EXPECT_EQ(testsupport::EngineLogCount(
                  "AbstractListModel Assign on Model is not supported on KComponentList"),
              1u);
    EXPECT_EQ(f.listener->Count("CountChanged"), 2u);
}

TEST(AbstractListControl, AnItemRemovedWhileAutoSelectIsOffNoLongerSelects) {
    // Removed from the model, and by an Unload.
    for (const bool unload : {false, true}) {
        SCOPED_TRACE(unload ? "unload" : "model removal");
        // Made anew in each round, so that the unload and the removal both start from three listed
        // items.
        Fixture f;
        f.list->SetAutoSelect(false);
        if (unload) {
            f.list->Unload();
        } else {
            ASSERT_TRUE(f.model->Remove(MakeTableId(1)));
        }
        // Switching on must connect only the items still listed. If B were still remembered from
        // before its removal, the release below would select it.
        f.list->SetAutoSelect(true);
        f.Release(f.items[1]);
        EXPECT_EQ(f.list->CurrentItem(), nullptr);
        EXPECT_EQ(f.list->CurrentIndex(), -1);
        EXPECT_EQ(f.listener->Count("Selected"), 0u);
        EXPECT_FALSE(f.items[1]->Selected());
    }
}

TEST(AbstractListControl, UnloadAndLoadStartFromAResetAndEmitLoaded) {
    Fixture f;
    f.list->Select(f.items[0]);
    f.list->Unload();
    EXPECT_TRUE(f.list->Items().empty());
    EXPECT_EQ(f.list->Model(), nullptr);
    EXPECT_EQ(f.list->CurrentItem(), nullptr);
    EXPECT_FALSE(f.items[0]->Selected());
    // Selected comes from the Select call and Loaded from Unload, which shows that Unload emits
    // Loaded too and drops the selection without a second Selected.
    EXPECT_EQ(f.listener->Keys(), (std::vector<std::string>{"Selected", "Loaded"}));

    f.model->Append(KObject::Make<SelectableItem>(Key("D")));  // no longer followed
    f.Release(f.items[2]);                                     // nor its buttons
    EXPECT_TRUE(f.list->Items().empty());
    EXPECT_EQ(f.list->CurrentItem(), nullptr);

    auto other = KObject::Make<UIItemListModel>();
    // C was released from the first list by the Unload, and the same object can be listed again
    // through another model.
    other->Append(f.items[2]);
    f.list->Load(other);
    EXPECT_EQ(f.Names(), (std::vector<std::string>{"C"}));
    EXPECT_EQ(f.listener->Count("Loaded"), 2u);
    // Loading null empties the list and still emits Loaded, the third after the Unload and the
    // load of the other model.
    f.list->Load(nullptr);
    EXPECT_TRUE(f.list->Items().empty());
    EXPECT_EQ(f.listener->Count("Loaded"), 3u);
}

// A tab and its label share their id; removing one must not take the other.
TEST(AbstractListControl, IdEqualSiblingsAreRemovedAndFoundAsTheObjectsTheyAre) {
    auto tab = KObject::Make<kel::ui::controls::TabControl>(Key("Tab"));
    const UIItemPtr label = tab->Label();
    // The rest of the test means something only if the two objects really compare equal, so it
    // stops here if they do not.
    ASSERT_TRUE(tab->Equals(label.get()));
    auto model = KObject::Make<UIItemListModel>();
    model->Append(tab);
    const auto labelId = model->Append(label);
    auto list = KObject::Make<AbstractListControl>(Key("List"));
    list->Load(model);

    list->Select(label);
    // The tab at place 0 is equal to the label by id, so a search by equality would give 0. The
    // index 1 shows that the object itself is looked for.
    EXPECT_EQ(list->CurrentIndex(), 1);
    EXPECT_TRUE(model->Remove(labelId));
    ASSERT_EQ(list->Items().size(), 1u);
    // Removing by equality would have taken the tab, which comes first. Both the list and the
    // model must keep it.
    EXPECT_EQ(list->Items()[0], tab);
    ASSERT_EQ(model->Values().size(), 1u);
    EXPECT_EQ(model->Values()[0], tab);

    // An Id-equal object that is not listed stands for the listed one.
    EXPECT_TRUE(list->Contains(KObject::Make<kel::ui::UIItem>(Key("Tab"))));
    EXPECT_FALSE(list->Contains(KObject::Make<kel::ui::UIItem>(Key("Other"))));
}
