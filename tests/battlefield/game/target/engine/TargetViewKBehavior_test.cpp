// The engine side of the target views: binding the parts, following the world position on
// screen, drawing order, colours, and the arrows at the screen edge.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "battlefield/game/target/ActorTargetView.h"
#include "battlefield/game/target/ArrowTargetView.h"
#include "battlefield/game/target/TargetSelectionSystem.h"
#include "battlefield/game/target/engine/ActorTargetViewKBehavior.h"
#include "battlefield/game/target/engine/ArrowTargetSystemKBehavior.h"
#include "battlefield/game/target/engine/ArrowTargetViewKBehavior.h"
#include "battlefield/game/target/engine/IColorizer.h"
#include "battlefield/support/TargetFixture.h"
#include "core/mvc/engine/KComponentKBehavior.h"
#include "platform/engine/Camera.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/ImageWidget.h"
#include "platform/engine/ui/RectTransform.h"

namespace {

using kel::basic::KObject;
using kel::game::target::ActorTargetView;
using kel::game::target::TargetSelectionSystem;
using kel::game::target::TargetViewPtr;
using kel::game::target::engine::ActorTargetViewKBehavior;
using kel::game::target::engine::ArrowTargetSystemKBehavior;
using kel::game::target::engine::ArrowTargetViewKBehavior;
using kel::game::target::engine::IColorizer;
using kel::game::target::engine::OverviewTargetViewKBehavior;
using kel::mvc::engine::KComponentKBehavior;
using kel::structure::Key;
using platform::SceneObject;
using platform::Vector2;

// Keeps the full path of each colour key it is given, in order, and paints nothing, so a test can
// see which names were applied and how often. It is a behaviour as well as a colorizer because it
// has to sit on a scene object.
class RecordingColorizer : public platform::Behavior, public IColorizer {
public:
    void ChangeColor(const Key& a_color) override { colors.push_back(a_color.FullPath()); }
    std::vector<std::string> colors;
};

// A child view in model mode (the view takes the part's switches).
KComponentKBehavior* Part(SceneObject& a_parent, const char* a_name) {
    auto* part = platform::Engine::Current()
                     .CreateObject(a_name, &a_parent)
                     ->AddBehavior<KComponentKBehavior>();
    part->SetModelMode(true);
    return part;
}

// The root of a view template: a rectangle, the view and its three parts.
template <class V>
V* ViewRoot(SceneObject& a_root) {
    // The rectangle is added before the view, whose tests read the screen position and the
    // anchored position through it.
    a_root.AddBehavior<platform::RectTransform>()->SetSizeDelta(Vector2{10.0F, 10.0F});
    auto* view = a_root.AddBehavior<V>();
    view->SetModelMode(true);
    // The order of these calls fixes the child indices: OverView is 0, DetailView 1 and
    // SelectionButton 2. The tests reach the detail part as Child(1), so a part put in front of it
    // would break them.
    view->SetOverView(Part(a_root, "OverView"));
    view->SetDetailView(Part(a_root, "DetailView"));
    view->SetSelectionButton(Part(a_root, "SelectionButton"));
    return view;
}

class TargetViewKBehaviorTest : public battlefieldtest::TargetTest {
protected:
    void SetUp() override {
        TargetTest::SetUp();
        // Each template is a function stored under the name of a view kind; it builds the parts on
        // the root object it is handed.
        AddTemplate("ActorTargetView", [](SceneObject& a_root) {
            auto* view = ViewRoot<ActorTargetViewKBehavior>(a_root);
            // This is the fourth child. The child count of four is what gives the view its initial
            // index of 4 - 2 = 2 in the test below.
            view->SetPropertyAccess(Part(a_root, "PropertyAccess"));
        });
        AddTemplate("OverviewTargetView", [](SceneObject& a_root) {
            auto* view = ViewRoot<OverviewTargetViewKBehavior>(a_root);
            auto* image = platform::Engine::Current()
                              .CreateObject("Icon", &a_root)
                              ->AddBehavior<platform::ImageWidget>();
            // The image is a child of the root, but the view colours what it is given in this
            // list.
            view->SetSprites({image});
        });
        AddTemplate("ArrowTargetView", [](SceneObject& a_root) {
            auto* arrow = ViewRoot<ArrowTargetViewKBehavior>(a_root);
            // The colorizer sits on the root itself, so the arrow test can fetch it from the
            // instantiated object with GetBehavior().
            arrow->SetArrowColorizer(a_root.AddBehavior<RecordingColorizer>());
        });
        SceneObject* cameraObject = Engine().CreateObject("Camera");
        camera = cameraObject->AddBehavior<platform::Camera>();
        camera->SetMain(true);
        // From this position the target of the arrow test lies on the canvas. That test later
        // moves the camera along x to push the target off it.
        cameraObject->SetPosition(platform::Vector3{200.0F, 0.0F, -500.0F});
        canvas = Engine().CreateObject("Canvas");
        canvas->AddBehavior<platform::Canvas>();
        arrowsObject = Engine().CreateObject("Arrows", canvas);
        auto* full = arrowsObject->AddBehavior<platform::RectTransform>();
        // Anchors from 0 to 1 with a size delta of zero stretch the rectangle over its whole
        // parent, so it can serve as the canvas rectangle in the arrow test.
        full->SetAnchors(Vector2{0.0F, 0.0F}, Vector2{1.0F, 1.0F});
        full->SetSizeDelta(Vector2{0.0F, 0.0F});
        // The factory puts its views under the arrows object, which therefore has to exist first.
        // The tests look for the created views among the children of that object.
        factory = std::make_unique<battlefieldtest::TemplateViewFactory>(arrowsObject);
    }

    platform::Camera* camera = nullptr;
    SceneObject* canvas = nullptr;
    SceneObject* arrowsObject = nullptr;
    std::unique_ptr<battlefieldtest::TemplateViewFactory> factory;
    // Lets through the units of player1 only. It captures the fixture and not the value, so
    // player1 is read at each call and may be set after this member is initialised.
    const battlefieldtest::TargetFilter enemiesOf0{
        [this](const kel::game::unit::Actor& a_unit) { return a_unit.Faction() == player1; }};
};

TEST_F(TargetViewKBehaviorTest, AUnitViewBindsItsPartsAndFollowsItsWorldPositionOnScreen) {
    const auto attacker = Place("A", player0, 1, 0, 0);
    (void)Place("E1", player1, 1, 1, 0);
    const auto selection = KObject::Make<TargetSelectionSystem>(factory.get());
    ASSERT_TRUE(selection->LoadUnitTargetsOnLane(attacker, 4, &enemiesOf0));
    // A single enemy was placed, so the first view is the one for E1.
    const TargetViewPtr view = selection->ActiveTargetSystem()->TargetViews()[0];
    auto* behavior = arrowsObject->GetBehaviorInChildren<ActorTargetViewKBehavior>();
    ASSERT_NE(behavior, nullptr);
    // The engine view must hold the very same view object as the selection, not an equal one.
    ASSERT_EQ(behavior->TargetView(), view);
    const auto* detail = behavior->Object().Child(1)->GetBehavior<KComponentKBehavior>();
    // Binding the view also binds its parts: the detail part receives the detail view as its own
    // component.
    EXPECT_EQ(detail->KComponent(), view->DetailView());
    // Nothing is selected yet, so the detail part is bound but switched off.
    EXPECT_FALSE(behavior->Object().Child(1)->ActiveSelf());

    // The position on screen is compared after one frame. The expected point comes from the camera
    // itself, so the test holds no fixed pixel numbers.
    StepFrames(1);
    const platform::Vector3 screen = camera->WorldToScreenPoint(view->Position());
    EXPECT_NEAR(behavior->RectTransform()->ScreenPosition().x, screen.x, 1e-3);
    EXPECT_NEAR(behavior->RectTransform()->ScreenPosition().y, screen.y, 1e-3);

    // The detail part shown draws the view last; hidden, it goes back to the index it took at
    // binding: its own child count (four parts) minus 2, clamped among its siblings.
    EXPECT_EQ(behavior->InitialChildIndex(), 2);
    // Moved to the front first, so that the jump to the last place after the press shows whenever
    // there are other siblings.
    behavior->Object().SetSiblingIndex(0);
    battlefieldtest::Press(view);
    EXPECT_TRUE(behavior->Object().Child(1)->ActiveSelf());
    EXPECT_EQ(behavior->Object().SiblingIndex(), arrowsObject->ChildCount() - 1);
    // Moved away again, so that the index after deselecting comes from the view and is not left
    // over from the step before.
    behavior->Object().SetSiblingIndex(0);
    view->Deselect();
    // The stored index 2 is limited to the last sibling: with one child the view goes to 0, with
    // two to 1, with three or more to 2.
    EXPECT_EQ(behavior->Object().SiblingIndex(),
              std::min<std::size_t>(2, arrowsObject->ChildCount() - 1));
}

TEST_F(TargetViewKBehaviorTest, AnOverviewViewColoursItsImagesInTheSidesColour) {
    const auto unit = Place("A", player0, 1, 0, 0);
    const auto selection = KObject::Make<TargetSelectionSystem>(factory.get());
    // An overview takes a list of units and needs neither an attacker nor a filter.
    ASSERT_TRUE(selection->LoadOverviewTargets({unit}));
    auto* image = arrowsObject->GetBehaviorInChildren<platform::ImageWidget>();
    ASSERT_NE(image, nullptr);
    // Without a colour table installed every name is grey.
    EXPECT_FLOAT_EQ(image->GetColor().r, 0.5F);
    EXPECT_FLOAT_EQ(image->GetColor().a, 1.0F);
}

TEST_F(TargetViewKBehaviorTest, AnArrowAppliesItsColourNameAtBindingAndOnChange) {
    // The object is made straight from the template, without a selection system, so the colour
    // calls below are the only ones the colorizer can record.
    SceneObject* object = Engine().Instantiate(Engine().Templates().Find("ArrowTargetView"));
    auto* colorizer = object->GetBehavior<RecordingColorizer>();
    auto* arrowView = object->GetBehavior<ArrowTargetViewKBehavior>();
    const auto arrow = KObject::Make<kel::game::target::ArrowTargetView>(Key("Arrow"));
    // This colour is set before anything is bound, so "Red" can reach the colorizer only because
    // binding applies the current colour.
    arrow->SetColor(Key("Red"));
    arrowView->SetComponent(arrow);
    // A null colour is passed over: the record goes from "Red" straight to "Blue" with no entry
    // between them.
    arrow->SetColor(Key::Null());
    arrow->SetColor(Key("Blue"));
    EXPECT_EQ(colorizer->colors, (std::vector<std::string>{"Red", "Blue"}));
}

// One row of the placement table: the offset from the canvas centre to the target, then the
// expected place of the arrow and its rotation in degrees. Zero points up and positive angles turn
// to the left, so right is -90 and left is 90.
struct PlacementCase {
    const char* name;
    Vector2 offset;
    Vector2 position;
    float rotation;
};

TEST(ArrowPlacement, ArrowsSitOnTheEdgeTowardsTheirTargetAndPointAtIt) {
    // The place along an edge grows with the angle and is not a straight projection of the offset.
    // In the last row the offset (-20, 34.641) lies 30 degrees left of up; 30 / 45 of the half
    // width 400 gives x = -266.667, while scaling the offset until y reaches 300 would give about
    // -173.2. At 45 degrees the arrow is exactly in the corner, (400, 300).
    const PlacementCase cases[] = {
        {"straight up", {0, 50}, {0, 300}, 0},
        {"straight right", {50, 0}, {400, 0}, -90},
        {"135 degrees", {50, -50}, {400, -300}, -135},
        {"45 degrees", {50, 50}, {400, 300}, -45},
        {"straight left", {-50, 0}, {-400, 0}, 90},
        {"straight down", {0, -50}, {0, -300}, 180},
        {"upper left, top edge", {-20, 34.641F}, {-266.667F, 300}, 30},
    };
    for (const PlacementCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The placement is a static calculation from the offset and the two half sizes, so this
        // test needs no scene and no fixture.
        const auto placement = ArrowTargetSystemKBehavior::PlaceArrow(c.offset, 400.0F, 300.0F);
        EXPECT_NEAR(placement.anchoredPosition.x, c.position.x, 0.05);
        EXPECT_NEAR(placement.anchoredPosition.y, c.position.y, 0.05);
        EXPECT_NEAR(std::abs(placement.rotation), std::abs(c.rotation), 0.01);
        // For a target straight below, 180 and -180 are the same direction, so either sign is
        // accepted. In the other rows the sign counts, since it tells left from right.
        if (c.rotation != 180) {
            EXPECT_NEAR(placement.rotation, c.rotation, 0.01);
        }
    }
}

TEST_F(TargetViewKBehaviorTest, AnArrowHidesWhileItsTargetIsOnTheCanvasAndShowsOnceItLeaves) {
    const auto attacker = Place("A", player0, 1, 0, 0);
    (void)Place("E1", player1, 1, 1, 0);
    const auto selection = KObject::Make<TargetSelectionSystem>(factory.get());
    auto* arrows = arrowsObject->AddBehavior<ArrowTargetSystemKBehavior>();
    arrows->SetModelMode(true);
    // The stretched rectangle of the arrows object is used as the canvas. It is set before the
    // component is bound.
    arrows->SetCanvas(arrowsObject->GetBehavior<platform::RectTransform>());
    // The arrow system is bound while it is still empty; the entry in the map has to appear
    // through the load that follows.
    arrows->SetComponent(selection->ArrowTargetSystem());
    const platform::Rect screen = platform::RectTransform::ScreenOf(*arrowsObject);
    EXPECT_FLOAT_EQ(arrows->CanvasHalfWidth(), screen.width / 2.0F);

    ASSERT_TRUE(selection->LoadUnitTargetsOnLane(attacker, 4, &enemiesOf0));
    ASSERT_EQ(arrows->TargetArrowMap().size(), 1U);
    // The plain pointer is taken from the map entry and used only until Hide(), which empties the
    // map.
    ArrowTargetViewKBehavior* arrow = arrows->TargetArrowMap()[0].second.Get();
    StepFrames(3);
    EXPECT_FALSE(arrow->Object().ActiveSelf());

    // The camera turns away to the left: the target lies off the right edge.
    camera->Object().SetPosition(platform::Vector3{-5000.0F, 0.0F, -500.0F});
    StepFrames(3);
    EXPECT_TRUE(arrow->Object().ActiveSelf());
    // The anchored position counts from the centre, so half the width is the right edge. The table
    // above gives the full half width for 45, 90 and 135 degrees alike, which is why the exact
    // height of the target does not matter here.
    EXPECT_NEAR(arrow->RectTransform()->AnchoredPosition().x, screen.width / 2.0F, 0.5);

    // Hiding the selection must remove the entries themselves, not just switch the arrows off.
    selection->Hide();
    EXPECT_TRUE(arrows->TargetArrowMap().empty());
}

}  // namespace
