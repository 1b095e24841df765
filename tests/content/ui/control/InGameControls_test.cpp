// The in-game action bar (its pips, its counts kept within the maximum, its label) and the node
// unit list (the icons of the followed node, following the node's changes and letting go).

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battlefield/support/MapFixture.h"
#include "content/ui/control/ActionBarFrame.h"
#include "content/ui/control/NodeUnitList.h"
#include "core/basic/KObject.h"
#include "core/basic/Keys.h"
#include "core/basic/SlotDelegate.h"
#include "core/structure/Key.h"
#include "data/resource/ImageResource.h"
#include "data/resource/Keys.h"
#include "data/resource/ResourceId.h"
#include "data/resource/ResourceLinks.h"
#include "platform/engine/AssetKinds.h"
#include "support/TestEnvironment.h"
#include "ui/UITestSupport.h"

namespace {

using kel::basic::KObject;
using kel::structure::Key;
using vandrel::ui::control::ActionBarFrame;
using vandrel::ui::control::ActionPip;
using vandrel::ui::control::NodeUnitList;

// The pips as letters: N normal, D depleted, C current, X cancelable.
std::string Letters(const std::vector<ActionPip>& a_pips) {
    std::string letters;
    for (const ActionPip pip : a_pips) {
        // A value outside these four would add no letter, so the string would be shorter than the
        // pip list and the comparison would fail.
        switch (pip) {
            case ActionPip::Normal:
                letters += 'N';
                break;
            case ActionPip::Depleted:
                letters += 'D';
                break;
            case ActionPip::Current:
                letters += 'C';
                break;
            case ActionPip::Cancelable:
                letters += 'X';
                break;
        }
    }
    return letters;
}

// The bar as the game sets it for a selected unit: the unit's points, then the points left.
std::shared_ptr<ActionBarFrame> Bar(int a_max, int a_remaining, int a_cancelable = 0) {
    auto bar = KObject::Make<ActionBarFrame>(Key("ActionBarFrame"));
    // The maximum goes first because setting it puts the used count back to 0, and the points left
    // are turned into a used count against it: a maximum of 3 with 2 left is 1 used. In the other
    // order the used count would be lost.
    bar->SetMaxActionCount(a_max);
    bar->SetRemainingActionCount(a_remaining);
    bar->SetCancelableAction(a_cancelable);
    return bar;
}

TEST(ActionBarFrame, EachPipShowsOneMarkerFromTheUsedAndCancelableCounts) {
    // The pips are read from the left: the used ones, then the cancelable ones, then the rest. For
    // {4, 2, 1}, 4 - 2 = 2 are used, giving DD, one cancelable gives X, and the last is N. A
    // current pip appears only when nothing is cancelable and a point is left.
    const struct {
        int max;
        int remaining;
        int cancelable;
        const char* pips;
    } cases[] = {
        {3, 2, 0, "DCN"},   // the pip the next action takes is current
        {3, 2, 5, "DXX"},   // the cancelable pips are cut at the maximum, no current pip
        {3, 0, 0, "DDD"},   // all used: no current pip
        {3, 3, 0, "CNN"},   // none used
        {3, 3, 2, "XXN"},   // cancelable from the first pip
        {4, 2, 1, "DDXN"},  // one cancelable after the used ones
        {3, 1, -1, "DDC"},  // a negative cancelable count is none
        {0, 0, 0, ""},      // no points, no pips
        {-2, 0, 0, ""},     // a negative maximum is none
    };
    for (const auto& c : cases) {
        const auto bar = Bar(c.max, c.remaining, c.cancelable);
        EXPECT_EQ(Letters(bar->Pips()), c.pips)
            << c.max << " max, " << c.remaining << " left, " << c.cancelable << " cancelable";
    }
}

TEST(ActionBarFrame, TheUsedCountStaysBetweenZeroAndTheMaximum) {
    // The used count is 3 minus the points left, cut to the range 0 to 3: 5 left gives -2 and so
    // 0, and -2 left gives 5 and so 3.
    const struct {
        int remaining;
        int used;
        const char* pips;
    } cases[] = {
        {5, 0, "CNN"},   // more points left than the unit has
        {-2, 3, "DDD"},  // fewer than none
        {3, 0, "CNN"},   // all left
        {0, 3, "DDD"},   // none left
    };
    for (const auto& c : cases) {
        const auto bar = Bar(3, c.remaining);
        EXPECT_EQ(bar->CurrentAction(), c.used) << c.remaining << " left";
        EXPECT_EQ(Letters(bar->Pips()), c.pips) << c.remaining << " left";
    }
}

TEST(ActionBarFrame, ANewMaximumResetsTheUsedCountBeforeThePipsAreRebuilt) {
    const auto bar = Bar(3, 1);
    // The count has to be above 0 here, or the reset would change nothing and there would be no
    // CurrentAction change to hear.
    ASSERT_EQ(bar->CurrentAction(), 2);
    auto listener = uitest::MakeListener();
    listener->Listen(*bar, {ActionBarFrame::k_MaxAction(), ActionBarFrame::k_CurrentAction()});
    // No used count can be -1, so this start value also shows whether the callback ran at all.
    int usedWhenTheMaximumChanged = -1;
    bar->Connect(listener.get(), ActionBarFrame::k_MaxAction(),
                 kel::basic::SlotDelegate(kel::basic::SlotGuard(listener.get()), [&](const auto&) {
                     usedWhenTheMaximumChanged = bar->CurrentAction();
                 }));

    bar->SetMaxActionCount(4);
    EXPECT_EQ(listener->Keys(), (std::vector<std::string>{"CurrentAction", "MaxAction"}));
    // Whoever rebuilds the pips on the maximum's notification must already find the count at 0.
    // With the old 2 still in place, four pips would come out as DDCN instead of CNNN.
    EXPECT_EQ(usedWhenTheMaximumChanged, 0);
    EXPECT_EQ(Letters(bar->Pips()), "CNNN");
}

TEST(ActionBarFrame, TheLabelShowsTheKeysFullPathAndTheChildrenHaveBareIds) {
    // The bar's own id has a parent part here, so a child id built under the bar would show that
    // prefix in the checks below.
    const auto bar = KObject::Make<ActionBarFrame>(Key("InGame.ActionBarFrame"));
    bar->SetActionText(Key("Move Unit"));
    EXPECT_EQ(bar->ActionDescriptionLabel()->Text(), "Move Unit");
    bar->SetActionText(Key("Attack Unit", Key("Mode")));
    EXPECT_EQ(bar->ActionDescriptionLabel()->Text(), "Mode.Attack Unit");

    EXPECT_EQ(bar->ActionDescriptionLabel()->Id().FullPath(), "ActionDescription");
    EXPECT_EQ(bar->CancelButton()->Id().FullPath(), "CancelAction");
    EXPECT_EQ(bar->SkipButton()->Id().FullPath(), "SkipAction");
    EXPECT_TRUE(bar->HasProperty(Key("CancelableAction")));
}

// A picture resource of the kind and entity.
kel::ui::SpriteResourcePtr Sprite(const Key& a_kind, const char* a_entity) {
    // The entity becomes the category of the resource id, which is where Shown reads the name back
    // from. The kind is what tells a type icon from other pictures.
    return std::make_shared<kel::resource::ImageResource>(
        kel::resource::MakeResourceId(a_kind, Key(a_entity)),
        std::make_shared<platform::Picture>(a_entity, 1, 1));
}

// A unit whose resources hold its type icon (none: no resources at all).
kel::game::unit::ActorPtr Unit(const char* a_name, const kel::ui::SpriteResourcePtr& a_typeIcon) {
    // Without an icon the links stay null, and the actor is made with that null pointer.
    kel::resource::ResourceLinksPtr links;
    if (a_typeIcon != nullptr) {
        links = KObject::Make<kel::resource::ResourceLinks>(Key(a_name));
        EXPECT_TRUE(links->InsertResource(a_typeIcon));
    }
    return KObject::Make<kel::game::unit::Actor>(
        Key(a_name), Key(), std::vector<kel::game::crafting::SlotIdPtr>{}, links);
}

using Shown_t = std::vector<std::string>;

// Works on a real map from MapTest and turns the list's icons into short strings, so that one
// comparison covers enabled state, picture and colour of all four icons.
class NodeUnitListTest : public battlefieldtest::MapTest {
protected:
    // What each icon shows: "-" disabled, "empty", or the picture's entity, with "*" for
    // the selected grey.
    [[nodiscard]] std::vector<std::string> Shown(const NodeUnitList& a_list) const {
        std::vector<std::string> shown;
        for (const kel::ui::ImagePtr& icon : a_list.Icons()) {
            // A disabled icon is reported by its state alone; its picture and colour are not
            // looked at.
            if (!icon->ObjectEnabled()) {
                shown.emplace_back("-");
                continue;
            }
            // The empty picture is recognised by pointer, so the list has to show the very
            // resource it was made with, not an equal one.
            std::string text = icon->Resource() == m_empty ? "empty"
                               : icon->Resource() == nullptr
                                   ? "none"
                                   : icon->Resource()->ResourceId()->Category().FullPath();
            if (icon->Color() == NodeUnitList::k_selected()) {
                text += "*";
            } else if (!(icon->Color() == NodeUnitList::k_unselected())) {
                // A colour that is neither of the two known ones adds a mark that no test expects,
                // so it fails the comparison.
                text += "?";
            }
            shown.push_back(text);
        }
        return shown;
    }

    // Must be declared before the list: members are initialised in declaration order, and the list
    // takes this resource in its constructor.
    const kel::ui::SpriteResourcePtr m_empty =
        Sprite(kel::resource::Keys::Sprite().UIIcon, "UI.Empty");
    const std::shared_ptr<NodeUnitList> m_list =
        KObject::Make<NodeUnitList>(Key("NodeUnitList"), m_empty);
};

TEST_F(NodeUnitListTest, TheIconsShowTheUnitsOfTheFollowedSlotsNode) {
    // Two slots per node against four icons: the last two icons are expected to be disabled.
    auto& map = LoadMap({.lanes = 1, .nodes = 2, .slots = 2, .connections = {}});
    const auto gladius = Sprite(kel::resource::Keys::Sprite().TypeIcon, "Gladius");
    // The unit is there before the load, so the list has to read the node's present state and not
    // just its later changes.
    map.SlotAt(0, 0, 1)->Occupy(Unit("Unit1", gladius));

    m_list->Load(map.SlotAt(0, 0, 1));
    EXPECT_EQ(Shown(*m_list), (Shown_t{"empty", "Gladius*", "-", "-"}));
    EXPECT_EQ(m_list->Icons()[1]->Resource(), gladius);
    EXPECT_EQ(m_list->Icons()[3]->Id().FullPath(), "NodeUnitList.Unit3");

    m_list->Load(map.SlotAt(0, 0, 0));  // the other slot of the same node
    // The followed slot is now slot 0, which holds no unit. The grey leaves Gladius and does not
    // go to the empty icon: only an occupied followed slot is marked.
    EXPECT_EQ(Shown(*m_list), (Shown_t{"empty", "Gladius", "-", "-"}));
}

TEST_F(NodeUnitListTest, ChangesOfTheNodeAreFollowedUntilUnload) {
    auto& map = LoadMap({.lanes = 1, .nodes = 2, .slots = 3, .connections = {}});
    const auto bestia = Sprite(kel::resource::Keys::Sprite().TypeIcon, "Bestia");
    m_list->Load(map.SlotAt(0, 0, 0));
    EXPECT_EQ(Shown(*m_list), (Shown_t{"empty", "empty", "empty", "-"}));

    map.SlotAt(0, 0, 0)->Occupy(Unit("Unit0", bestia));
    // This is not the followed slot, yet its icon must change too: the list follows the whole
    // node.
    map.SlotAt(0, 0, 2)->Occupy(Unit("Unit2", bestia));
    EXPECT_EQ(Shown(*m_list), (Shown_t{"Bestia*", "empty", "Bestia", "-"}));
    map.SlotAt(0, 0, 2)->Free();
    EXPECT_EQ(Shown(*m_list), (Shown_t{"Bestia*", "empty", "empty", "-"}));

    m_list->Unload();
    EXPECT_EQ(m_list->CurrentNodeSlot(), nullptr);
    // Slots 0 and 2 differ now, 0 still being occupied, so its empty icon comes from the unload
    // and not from the map. The three icons stay enabled.
    EXPECT_EQ(Shown(*m_list), (Shown_t{"empty", "empty", "empty", "-"}));
    map.SlotAt(0, 0, 1)->Occupy(Unit("Unit1", bestia));
    EXPECT_EQ(Shown(*m_list), (Shown_t{"empty", "empty", "empty", "-"}));
}

TEST_F(NodeUnitListTest, ALoadLetsGoOfThePreviousNodeAndTheSameSlotTwiceIsFollowedOnce) {
    auto& map = LoadMap({.lanes = 1, .nodes = 2, .slots = 2, .connections = {}});
    const auto bestia = Sprite(kel::resource::Keys::Sprite().TypeIcon, "Bestia");
    m_list->Load(map.SlotAt(0, 0, 0));
    // Loaded without an Unload between, so Load itself has to drop the first node. The unit placed
    // there next would otherwise appear in the first icon.
    m_list->Load(map.SlotAt(0, 1, 0));
    map.SlotAt(0, 0, 0)->Occupy(Unit("OnTheFirstNode", bestia));
    EXPECT_EQ(Shown(*m_list), (Shown_t{"empty", "empty", "-", "-"}));

    testsupport::ClearEngineLog();
    m_list->Load(map.SlotAt(0, 1, 0));
    EXPECT_TRUE(testsupport::EngineLog().empty());  // no "same connection" warning
    // One Unload has to be enough after two loads of the same slot. A second connection left
    // behind would bring Bestia into the second icon when the next unit arrives.
    m_list->Unload();
    map.SlotAt(0, 1, 1)->Occupy(Unit("OnTheSecondNode", bestia));
    EXPECT_EQ(Shown(*m_list), (Shown_t{"empty", "empty", "-", "-"}));

    // The node's second slot is occupied by now, so this load shows a unit, and the empty icons
    // expected below can only come from the null load.
    m_list->Load(map.SlotAt(0, 1, 0));
    m_list->Load(nullptr);  // none unloads
    EXPECT_EQ(m_list->CurrentNodeSlot(), nullptr);
    EXPECT_EQ(Shown(*m_list), (Shown_t{"empty", "empty", "-", "-"}));
}

TEST_F(NodeUnitListTest, AUnitWithoutTypeIconKeepsTheEmptyIconAndIsLogged) {
    auto& map = LoadMap({.lanes = 1, .nodes = 2, .slots = 2, .connections = {}});
    map.SlotAt(0, 0, 0)->Occupy(Unit("Plain", nullptr));
    // A picture of another kind is no type icon.
    map.SlotAt(0, 0, 1)->Occupy(
        Unit("Carded", Sprite(kel::resource::Keys::Sprite().CardSprite, "Carded")));
    // Cleared after the units are placed, so the counts below cover the load alone: one message
    // for each of the two units.
    testsupport::ClearEngineLog();
    m_list->Load(map.SlotAt(0, 0, 0));
    EXPECT_EQ(Shown(*m_list), (Shown_t{"empty", "empty", "-", "-"}));
    EXPECT_EQ(testsupport::EngineLogCount("Cannot find resource on actor Plain"), 1u);
    EXPECT_EQ(testsupport::EngineLogCount("Cannot find resource on actor Carded"), 1u);
}

TEST_F(NodeUnitListTest, ASlotOfNoNodeShowsTheEmptyListAndIsLogged) {
    // The slot stands on an object of its own with no node above it. With no slot count to go by,
    // all four icons stay enabled and empty.
    auto* lone = Engine().CreateObject("Slot")->AddBehavior<kel::game::map::NodeSlot>();
    testsupport::ClearEngineLog();
    m_list->Load(lone);
    EXPECT_EQ(Shown(*m_list), (Shown_t{"empty", "empty", "empty", "empty"}));
    EXPECT_EQ(testsupport::EngineLogCount("NodeSlot Null belongs to no node"), 1u);
    m_list->Unload();
}

TEST_F(NodeUnitListTest, AFollowedNodeThatIsDestroyedIsLetGo) {
    auto& map = LoadMap({.lanes = 1, .nodes = 2, .slots = 2, .connections = {}});
    m_list->Load(map.SlotAt(0, 0, 0));
    Engine().DestroyImmediate(&map.NodeAt(0, 0)->Object());
    // Nobody called Unload: the list has to drop its slot when the node goes, or it would keep a
    // dangling pointer. The calls after this show that a further Unload does no harm and that the
    // list can still follow another node.
    EXPECT_EQ(m_list->CurrentNodeSlot(), nullptr);
    m_list->Unload();
    m_list->Load(map.SlotAt(0, 1, 1));
    EXPECT_EQ(Shown(*m_list), (Shown_t{"empty", "empty", "-", "-"}));
}

TEST_F(NodeUnitListTest, ANodeOfMoreThanFourSlotsShowsItsFirstFour) {
    auto& map = LoadMap({.lanes = 1, .nodes = 2, .slots = 5, .connections = {}});
    const auto harpe = Sprite(kel::resource::Keys::Sprite().TypeIcon, "Harpe");
    map.SlotAt(0, 0, 3)->Occupy(Unit("Fourth", harpe));
    map.SlotAt(0, 0, 4)->Occupy(Unit("Fifth", harpe));
    // The followed slot has index 4, beyond the last icon, so its unit is not shown and no icon
    // gets the grey. Harpe in the fourth icon is the unit of slot 3.
    m_list->Load(map.SlotAt(0, 0, 4));
    EXPECT_EQ(Shown(*m_list), (Shown_t{"empty", "empty", "empty", "Harpe"}));
}

}  // namespace
