// A frame's drawing through the recording backend: the world from the main camera, then
// the canvases in order, with effective alpha, placeholders and clipping.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/engine/FrameDrawing.h"
#include "platform/engine/WorldShape.h"
#include "platform/engine/render/NullRenderer.h"
#include "platform/engine/text/TextLayout.h"
#include "platform/engine/ui/AlphaGroup.h"
#include "platform/engine/ui/LineWidget.h"
#include "platform/engine/ui/ScrollViewWidget.h"
#include "platform/engine/ui/TextWidget.h"
#include "platform/engine/ui/WidgetRenderer.h"
#include "ui/WidgetFixture.h"

using platform::Color;
using platform::NullRenderer;
using platform::Rect;
using ::testing::ElementsAre;

namespace {

using Kind = NullRenderer::Kind;

// Scenes are built with the fixture's helpers, drawn into a recording renderer, and then judged by
// the recorded calls, whose order is the drawing order.
class FrameDrawing : public widgettest::WidgetTest {
protected:
    const NullRenderer& Draw() {
        // The recording holds the latest frame alone, so a test may change the scene and draw
        // again without clearing anything. Indexes into the calls count from the start of that
        // frame.
        platform::DrawFrame(Engine(), renderer);
        return renderer;
    }
    // "<kind> <text or picture>" of every call, in order.
    std::vector<std::string> Summary() {
        // Every call to this method draws a new frame, so details read from the renderer
        // afterwards belong to the summary just compared.
        std::vector<std::string> lines;
        for (const NullRenderer::Call& call : Draw().Calls()) {
            switch (call.kind) {
                case Kind::Rect:
                    lines.push_back(call.style == platform::RectStyle::Filled ? "rect" : "outline");
                    break;
                case Kind::Image:
                    lines.push_back("image " + call.picture->Name());
                    break;
                case Kind::Text:
                    lines.push_back("text " + call.Text());
                    break;
                case Kind::Line:
                    lines.push_back("line");
                    break;
            }
        }
        return lines;
    }

    NullRenderer renderer;
};

TEST_F(FrameDrawing, CanvasesDrawInSortOrderAndWidgetsInSiblingOrderWithTheirEffectiveAlpha) {
    // Created first but with the higher sort order, so its panel has to come last in the frame.
    platform::SceneObject* top = MakeCanvas("Top", 1);
    MakePanel("Over", top, {0, 0, 10, 10}, {0, 0, 1, 1});
    platform::SceneObject* bottom = MakeCanvas("Bottom", 0);
    platform::SceneObject* a = MakePanel("A", bottom, {100, 100, 200, 200}, {1, 0, 0, 1});
    a->AddBehavior<platform::AlphaGroup>()->SetAlpha(0.5F);
    platform::SceneObject* b = MakePanel("B", a, {10, 10, 50, 50}, {0, 1, 0, 0.8F});
    // B's alpha is its colour's 0.8, times its own renderer's 0.5, times the 0.5 of the group on
    // its parent A, which makes 0.2.
    b->AddBehavior<platform::WidgetRenderer>()->SetAlpha(0.5F);
    // This panel and the next two each leave out drawing for a different reason: an inactive
    // object, a disabled graphic and an alpha of 0. None of them may leave a call in the
    // recording.
    MakePanel("Inactive", a, {0, 0, 5, 5})->SetActive(false);
    MakePanel("Disabled", a, {0, 0, 5, 5})->GetBehavior<platform::Graphic>()->SetEnabled(false);
    MakePanel("Transparent", a, {0, 0, 5, 5})->AddBehavior<platform::WidgetRenderer>()->SetAlpha(0);
    platform::SceneObject* label = MakeRect("Label", bottom, {0, 500, 300, 40});
    auto* text = label->AddBehavior<platform::TextWidget>();
    text->SetText("Hello");
    text->SetColor({1, 1, 1, 1});
    text->SetFontSize(20);
    // A text widget without text draws nothing, so no empty text call is expected between the
    // label and the line.
    MakeRect("Empty", bottom, {0, 0, 1, 1})->AddBehavior<platform::TextWidget>();
    platform::SceneObject* line = MakeRect("Line", bottom, {400, 400, 0, 0});
    auto* lineWidget = line->AddBehavior<platform::LineWidget>();
    // Position 0 is left unset and reads as the origin of the line's own rectangle. The points are
    // offsets from there, so (10, 10) ends up at (410, 410) on the canvas.
    lineWidget->SetPositionCount(3);
    lineWidget->SetPosition(1, {10, 0, 0});
    lineWidget->SetPosition(2, {10, 10, 0});
    lineWidget->SetPosition(3, {0, 0, 0});  // past the end: refused

    // In order: A, its child B, the label and the line from the lower canvas, then Over from the
    // upper one.
    EXPECT_THAT(Summary(), ElementsAre("rect", "rect", "text Hello", "line", "rect"));
    const auto& calls = renderer.Calls();
    EXPECT_EQ(calls[0].rect, (Rect{100, 100, 200, 200}));
    EXPECT_EQ(calls[0].color, (Color{1, 0, 0, 0.5F}));
    // B's rectangle is given relative to A, so 100 + 10 makes 110 on both axes.
    EXPECT_EQ(calls[1].rect, (Rect{110, 110, 50, 50}));
    EXPECT_FLOAT_EQ(calls[1].color.a, 0.8F * 0.5F * 0.5F);
    EXPECT_EQ(calls[2].rect, (Rect{0, 500, 300, 40}));
    EXPECT_EQ(calls[2].text.runs.front().size, 20);
    EXPECT_THAT(calls[3].points,
                ElementsAre(platform::Vector2{400, 400}, platform::Vector2{410, 400},
                            platform::Vector2{410, 410}));
    EXPECT_EQ(calls[4].color, (Color{0, 0, 1, 1}));
    EXPECT_EQ(renderer.Width(), 800);
    EXPECT_EQ(renderer.FramesEnded(), 1);

    // An alpha group fades its whole subtree; a disabled group counts for nothing.
    top->SetActive(false);
    // The group's 0 hides A and B, while the label and the line are siblings of A and stay. The
    // upper canvas is inactive, so Over is gone too.
    a->GetBehavior<platform::AlphaGroup>()->SetAlpha(0);
    EXPECT_THAT(Summary(), ElementsAre("text Hello", "line"));
    a->GetBehavior<platform::AlphaGroup>()->SetEnabled(false);
    EXPECT_THAT(Summary(), ElementsAre("rect", "rect", "text Hello", "line"));
    // With the group disabled A is back at the alpha of its own colour, 1, rather than at the
    // group's 0 or its earlier 0.5.
    EXPECT_EQ(renderer.Calls()[0].color.a, 1.0F);
}

TEST_F(FrameDrawing, ImagesDrawTheirPixelsAPanelOrAPlaceholderAndFillFromTheLeft) {
    platform::SceneObject* canvas = MakeCanvas();
    auto pixels = std::make_shared<platform::Picture>(
        "Dot", 1, 1, std::vector<std::uint8_t>{255, 255, 255, 255});
    // This picture has a name and a size but no pixels, which is what brings up the placeholder: a
    // filled rectangle, an outline and the picture's name.
    auto missing = std::make_shared<platform::Picture>("Units/Tank", 64, 64);
    auto* shown = MakePanel("Shown", canvas, {0, 0, 100, 50})->GetBehavior<platform::ImageWidget>();
    shown->SetSprite(pixels);
    shown->SetType(platform::ImageType::Filled);
    shown->SetFillAmount(0.25F);
    MakePanel("Missing", canvas, {200, 0, 100, 50})
        ->GetBehavior<platform::ImageWidget>()
        ->SetSprite(missing);
    // Without a sprite the image is a plain filled panel, and its fill of 1 leaves the full 100 by
    // 50 rectangle.
    auto* bar = MakePanel("Bar", canvas, {400, 0, 100, 50})->GetBehavior<platform::ImageWidget>();
    bar->SetType(platform::ImageType::Filled);
    bar->SetFillAmount(2);  // kept at 1
    MakePanel("Empty", canvas, {0, 0, 10, 10})
        ->GetBehavior<platform::ImageWidget>()
        ->SetType(platform::ImageType::Filled);
    // Child 3 is the panel named Empty, the fourth one made. Its fill is kept at 0, so it adds no
    // call to the frame.
    canvas->Child(3)->GetBehavior<platform::ImageWidget>()->SetFillAmount(-1);

    EXPECT_THAT(Summary(), ElementsAre("image Dot", "rect", "outline", "text Units/Tank", "rect"));
    const auto& calls = renderer.Calls();
    EXPECT_EQ(calls[0].rect, (Rect{0, 0, 100, 50}));
    // A picture's fill is passed on beside the full rectangle, not by narrowing it; the backend
    // gets both values.
    EXPECT_FLOAT_EQ(calls[0].fill, 0.25F);
    EXPECT_EQ(calls[1].color, platform::ImageWidget::kPlaceholderColor);
    EXPECT_EQ(calls[3].rect, (Rect{200, 0, 100, 50}));
    EXPECT_EQ(calls[4].rect, (Rect{400, 0, 100, 50}));
    // A picture takes four bytes a pixel, as the 1 by 1 one above shows, so 2 by 2 needs 16 and 3
    // are refused.
    EXPECT_THROW(platform::Picture("Bad", 2, 2, std::vector<std::uint8_t>(3)),
                 std::invalid_argument);
}

TEST_F(FrameDrawing, AScrollViewClipsWhatItsSubtreeDraws) {
    platform::SceneObject* canvas = MakeCanvas();
    platform::SceneObject* view = MakePanel("View", canvas, {100, 100, 200, 100});
    view->AddBehavior<platform::ScrollViewWidget>();
    platform::SceneObject* inner = MakePanel("Inner", view, {0, 0, 50, 50});
    MakePanel("Innermost", inner, {0, 0, 10, 10});
    MakePanel("After", canvas, {0, 0, 10, 10});
    Draw();
    // One entry for each call in drawing order; an empty one means the call was not clipped.
    std::vector<std::optional<Rect>> clips;
    for (const auto& call : renderer.Calls()) {
        clips.push_back(call.clip);
    }
    const Rect viewRect{100, 100, 200, 100};
    // The view's own panel is drawn before its clip applies, the two nested panels both get the
    // view's rectangle, and the clip is lifted again for the sibling that follows.
    EXPECT_THAT(clips, ElementsAre(std::nullopt, viewRect, viewRect, std::nullopt));
}

TEST_F(FrameDrawing, TheWorldShowsFromTheMainCameraFarthestFirstBeneathTheCanvases) {
    platform::SceneObject* cameraObject = Engine().CreateObject("Camera");
    cameraObject->SetPosition({0, 0, -10});
    auto* camera = cameraObject->AddBehavior<platform::Camera>();
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(3);  // 6 world units over 600 pixels: 100 pixels a unit
    camera->SetMain(true);
    // Makes an object with one shape, labelled with the object's name. The shape is returned so
    // that a test can still change its colour or label.
    const auto shape = [&](const char* a_name, platform::Vector3 a_at,
                           platform::WorldShapeKind a_kind) {
        platform::SceneObject* object = Engine().CreateObject(a_name);
        object->SetPosition(a_at);
        auto* made = object->AddBehavior<platform::WorldShape>();
        made->SetKind(a_kind);
        made->SetLabel(a_name);
        return made;
    };
    shape("Near", {1, 0, 0}, platform::WorldShapeKind::Unit)->SetColor({1, 0, 0, 1});
    shape("Far", {0, 0, 5}, platform::WorldShapeKind::Slot);
    // The camera stands at z = -10 and sees towards greater z, so this shape at -20 is behind it
    // and must not appear.
    shape("Behind", {0, 0, -20}, platform::WorldShapeKind::Unit);
    shape("Blast", {0, 0, 1}, platform::WorldShapeKind::Effect)->SetLabel("");
    MakePanel("Hud", MakeCanvas(), {0, 0, 10, 10});

    // Farthest first gives Far at z = 5, Blast at 1 and Near at 0, although Near was made first. A
    // slot is an outline with its label, the effect two lines, without text because its label is
    // empty, and a unit a rectangle with its label. The last rectangle is the Hud panel.
    EXPECT_THAT(Summary(),
                ElementsAre("outline", "text Far", "line", "line", "rect", "text Near", "rect"));
    // One unit right of the centre is pixel 400 + 100 = 500, and the height stays at 300. A square
    // of 100 pixels around that point starts at (450, 250).
    EXPECT_EQ(renderer.Calls()[4].rect, (Rect{450, 250, 100, 100}));
    EXPECT_EQ(renderer.Calls()[4].color, (Color{1, 0, 0, 1}));

    // Without a main camera the world is left out, but the canvases still draw.
    camera->SetMain(false);
    EXPECT_THAT(Summary(), ElementsAre("rect"));
}

// Units standing side by side: each label lies just under or over its own square, centred on
// it, twice its width where that is free, so neighbours' labels take turns and never overlap; a
// name that fits is drawn whole, a long one shrinks and then is cut to the beginning that fits
// at the smallest size, between characters; a shape too narrow for a letter has none.
TEST_F(FrameDrawing, LabelsOfUnitsSideBySideTakeTurnsUnderAndOverTheirSquares) {
    platform::SceneObject* cameraObject = Engine().CreateObject("Camera");
    cameraObject->SetPosition({0, 0, -10});
    auto* camera = cameraObject->AddBehavior<platform::Camera>();
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(3);  // 100 pixels a unit
    camera->SetMain(true);
    struct Unit {
        const char* label;
        float x;
        float size;
    };
    // Centres lie 32 pixels apart and squares are 30 wide. Labels 60 wide would overlap between
    // direct neighbours, but the first ends at 398 and the third starts at 402, so those two can
    // share a side. The third name has letters of two bytes in UTF-8, which a cut could split. The
    // speck is only 2 pixels wide.
    const Unit units[] = {{"Rhinocerosaurus Rex", -0.32F, 0.3F},
                          {"Ab", 0.0F, 0.3F},
                          {"\xC3\x89l\xC3\xA9phant\xC3\xA9\xC3\xA9", 0.32F, 0.3F},
                          {"Speck", 2.0F, 0.02F}};
    for (const Unit& unit : units) {
        platform::SceneObject* object = Engine().CreateObject(unit.label);
        object->SetPosition({unit.x, 0, 0});
        auto* shape = object->AddBehavior<platform::WorldShape>();
        shape->SetKind(platform::WorldShapeKind::Unit);
        shape->SetSize(unit.size);
        shape->SetLabel(unit.label);
    }

    const std::vector<platform::WorldLabel> labels = platform::WorldLabels(Engine());
    // The loop below reads labels and drawn texts by the same index, so a wrong count has to end
    // the test here.
    ASSERT_EQ(labels.size(), 3U) << "the speck has no label";
    std::vector<std::string> drawn;
    for (const NullRenderer::Call& call : Draw().Calls()) {
        if (call.kind == Kind::Text) {
            drawn.push_back(call.Text());
        }
    }
    ASSERT_EQ(drawn.size(), labels.size()) << "the frame draws the same labels";
    for (std::size_t i = 0; i < labels.size(); ++i) {
        const platform::WorldLabel& label = labels[i];
        const std::string name = label.shape->Label();
        const std::string text = label.text.runs.front().text;
        EXPECT_EQ(drawn[i], text) << name;
        // The 800 pixel wide view is centred on x = 0, at 100 pixels a unit: -0.32 becomes 368.
        const float middle = 400.0F + label.shape->Object().Position().x * 100.0F;
        EXPECT_NEAR(label.box.x + label.box.width / 2.0F, middle, 0.01F) << name << ": centred";
        EXPECT_TRUE(std::abs(label.box.width - 30.0F) < 0.01F ||
                    std::abs(label.box.width - 60.0F) < 0.01F)
            << name << ": its square's width or twice it, " << label.box.width;
        // Heights count upwards and the squares reach from 285 to 315. A label under one has its
        // top edge there, a label over one its bottom edge, each less than 4 pixels away.
        const bool under = label.box.Top() <= 285.0F && label.box.Top() > 281.0F;
        const bool over = label.box.y >= 315.0F && label.box.y < 319.0F;
        EXPECT_TRUE(under || over) << name << ": just under or over its square";
        EXPECT_FALSE(text.empty()) << name;
        // Searching backwards from position 0 can match only at the very start, so this holds just
        // when the text is a prefix of the name.
        EXPECT_EQ(name.rfind(text, 0), 0U) << name << ": the beginning of the name, " << text;
        // Bytes of the form 10xxxxxx continue a UTF-8 character. If the first byte left out is one
        // of those, the cut went through a letter.
        EXPECT_TRUE(text.size() == name.size() ||
                    (static_cast<unsigned char>(name[text.size()]) & 0xC0U) != 0x80U)
            << name << ": cut between characters";
        EXPECT_GE(label.text.runs.front().size, 7) << name << ": readable";
        // Laying the text out again in its box shows independently that the chosen size and cut
        // fit.
        const auto layout = platform::LayOutTextIn(label.text, label.box);
        EXPECT_FALSE(layout->truncated) << name << ": " << text << " fits its box";
        // Starting at i + 1 compares each pair once. Boxes that merely touch at an edge do not
        // count as overlapping.
        for (std::size_t j = i + 1; j < labels.size(); ++j) {
            const Rect& other = labels[j].box;
            EXPECT_FALSE(label.box.x < other.Right() && other.x < label.box.Right() &&
                         label.box.y < other.Top() && other.y < label.box.Top())
                << name << " and " << labels[j].shape->Label() << " overlap";
        }
    }
    // The labels come in the order in which the units were made, so index 1 is the middle unit.
    EXPECT_EQ(labels[1].text.runs.front().text, "Ab") << "a short name is drawn whole";
    EXPECT_EQ(labels[1].text.runs.front().size, 12);
    EXPECT_LT(labels[0].text.runs.front().text.size(), std::string("Rhinocerosaurus Rex").size())
        << "a long name is cut to its box";
    EXPECT_GT(labels[1].box.y, labels[0].box.y) << "the middle one's label moves over it";
}

}  // namespace
