// What the UI views ask of the canvas beyond single widgets: a canvas scaled from its
// reference resolution, the wheel over scroll views, nested layouts rebuilt at once, the
// sibling order, and pictures named by a manifest of packaged image files.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WidgetFixture.h"
#include "platform/engine/AssetKinds.h"
#include "platform/engine/FrameDrawing.h"
#include "platform/engine/PictureManifest.h"
#include "platform/engine/render/NullRenderer.h"
#include "platform/engine/ui/ScrollViewWidget.h"
#include "platform/engine/ui/StackLayout.h"
#include "platform/engine/ui/TextWidget.h"
#include "support/TestEnvironment.h"

using platform::Rect;
using platform::Vector2;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

// Adds what these tests need beyond the base fixture, whose MakeCanvas fixes the scale at one: a
// canvas that really scales, and rectangles that hang from the top edge.
class WidgetServices : public widgettest::WidgetTest {
protected:
    // A canvas at its default reference resolution.
    platform::SceneObject* ScaledCanvas() {
        platform::SceneObject* object = Engine().CreateObject("Scaled");
        // No reference resolution is set here, so the default of 1920 by 1080 applies and the
        // scale depends on the screen size.
        object->AddBehavior<platform::Canvas>();
        return object;
    }
    // A rectangle anchored and pivoted at its parent's top-left corner.
    platform::SceneObject* TopLeft(const char* a_name, platform::SceneObject* a_parent,
                                   Vector2 a_size) {
        platform::SceneObject* object = MakeRect(a_name, a_parent, {0, 0, a_size.x, a_size.y});
        auto* rect = object->GetBehavior<platform::RectTransform>();
        // MakeRect left the anchored position at zero, so moving both the anchors and the pivot to
        // the top left puts the rectangle exactly into that corner.
        rect->SetAnchors({0, 1}, {0, 1});
        rect->SetPivot({0, 1});
        return object;
    }
};

TEST_F(WidgetServices, TheReferenceResolutionShowsWholeOnEveryScreen) {
    const struct {
        int width;
        int height;
        // The smaller of width / 1920 and height / 1080. For 800 by 1000 these are about 0.42 and
        // 0.93, so the width decides; for 1000 by 400 they are about 0.52 and 0.37, so the height
        // does.
        float scale;
    } screens[] = {{1920, 1080, 1.0F}, {1280, 720, 2.0F / 3.0F}, {800, 1000, 800.0F / 1920.0F},
                   {1000, 400, 400.0F / 1080.0F}, {3840, 2160, 2.0F}};
    platform::SceneObject* canvas = ScaledCanvas();
    platform::SceneObject* header = TopLeft("Header", canvas, {1920, 100});
    // Its far corner is at 1820 + 100 and 980 + 100, the very end of the reference area. If this
    // panel is on the screen, the whole reference area is.
    platform::SceneObject* corner = MakePanel("Corner", canvas, {1820, 980, 100, 100});
    auto* title = header->AddBehavior<platform::TextWidget>();
    title->SetText("Vandrel");
    title->SetFontSize(40);
    for (const auto& screen : screens) {
        SCOPED_TRACE(std::to_string(screen.width) + "x" + std::to_string(screen.height));
        // The canvas is not told about the new size; the checks below expect it to follow the
        // screen with no frame stepped in between.
        Engine().Screen().SetSize(screen.width, screen.height);
        const auto width = static_cast<float>(screen.width);
        const auto height = static_cast<float>(screen.height);
        EXPECT_FLOAT_EQ(canvas->GetBehavior<platform::Canvas>()->ScaleFactor(), screen.scale);
        // The header stays at the top, the reference's top-right corner on the screen.
        const Rect top = platform::RectTransform::ScreenRectOf(*header);
        // The header is anchored to the top of the screen itself, not to the top of the reference
        // area. On 800 by 1000 it ends at 1000, while the corner panel, anchored at the bottom,
        // ends at 450.
        EXPECT_FLOAT_EQ(top.Top(), height);
        EXPECT_FLOAT_EQ(top.width, 1920.0F * screen.scale);
        EXPECT_FLOAT_EQ(top.height, 100.0F * screen.scale);
        const Rect last = platform::RectTransform::ScreenRectOf(*corner);
        // The small margin allows for rounding in the scaled sums, as with 1920 * (800 / 1920).
        EXPECT_LE(last.Right(), width + 0.01F);
        EXPECT_LE(last.Top(), height + 0.01F);

        platform::NullRenderer renderer;
        platform::DrawFrame(Engine(), renderer);
        const auto texts = renderer.CallsOf(platform::NullRenderer::Kind::Text);
        ASSERT_EQ(texts.size(), 1U);
        EXPECT_EQ(texts[0].rect, top);
        EXPECT_FLOAT_EQ(texts[0].text.scale, screen.scale);
        EXPECT_EQ(texts[0].text.runs[0].size, 40);  // in units: the same lines at every scale

        // Hit testing has to use the same scale as drawing. On the 16:9 screens the header covers
        // this point too, and the corner panel wins as the later sibling.
        const Vector2 middle{last.x + last.width / 2, last.y + last.height / 2};
        EXPECT_EQ(Engine().Events().HitTest(middle), corner);
    }
    auto* fixed = canvas->GetBehavior<platform::Canvas>();
    // The screen is still 3840 wide from the last case, where the header was 3840 pixels wide.
    // With a constant pixel size a unit is one pixel again, so it shrinks to 1920.
    fixed->SetScaleMode(platform::CanvasScaleMode::ConstantPixelSize);
    EXPECT_FLOAT_EQ(platform::RectTransform::ScreenRectOf(*header).width, 1920.0F);
    // A width of zero would give no usable scale. The call is refused with a log line and the
    // default stays in place.
    fixed->SetReferenceResolution({0, 1080});
    EXPECT_EQ(fixed->ReferenceResolution(), platform::Canvas::kReferenceResolution);
    EXPECT_THAT(LogLines(), ElementsAre(HasSubstr("reference resolution must be finite")));
}

TEST_F(WidgetServices, TheWheelScrollsTheScrollViewUnderThePointer) {
    platform::SceneObject* canvas = MakeCanvas();
    platform::SceneObject* viewObject = MakePanel("View", canvas, {100, 100, 200, 100});
    auto* view = viewObject->AddBehavior<platform::ScrollViewWidget>();
    // The content is 200 wider and 400 higher than the view, and these differences are what the
    // normalized positions run over.
    view->SetContent(TopLeft("Content", viewObject, {400, 500})->GetBehavior<platform::RectTransform>());
    const struct {
        const char* name;
        bool horizontal;
        bool vertical;
        Vector2 pointer;
        // One click moves the content by 40 units: 40 / 400 is 0.1 vertically and 40 / 200 is 0.2
        // horizontally, so two clicks to the right give 0.4.
        Vector2 clicks;
        Vector2 position;  // from {0, 1} (the content's top-left corner shows)
    } cases[] = {
        {"a click down shows what lies below", true, true, {150, 150}, {0, -1}, {0, 0.9F}},
        {"up at the top stays", true, true, {150, 150}, {0, 3}, {0, 1}},
        {"right", true, true, {150, 150}, {2, 0}, {0.4F, 1}},
        {"a horizontal view takes the vertical wheel", true, false, {150, 150}, {0, -1}, {0.2F, 1}},
        {"an axis switched off stays", false, true, {150, 150}, {1, 0}, {0, 1}},
        {"outside the view nothing moves", true, true, {50, 50}, {0, -1}, {0, 1}},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        view->SetHorizontal(testCase.horizontal);
        view->SetVertical(testCase.vertical);
        // Each case starts from the top-left corner, so no case depends on how far an earlier one
        // scrolled.
        view->SetNormalizedPosition({0, 1});
        Engine().Input().SetMousePosition({testCase.pointer.x, testCase.pointer.y, 0});
        Engine().Input().AddMouseScroll(testCase.clicks);
        // The wheel is only queued as input until a frame runs and hands it to the view under the
        // pointer.
        StepFrames(1);
        EXPECT_NEAR(view->HorizontalNormalizedPosition(), testCase.position.x, 1e-5);
        EXPECT_NEAR(view->VerticalNormalizedPosition(), testCase.position.y, 1e-5);
    }
    // A disabled view does not scroll.
    view->SetHorizontal(true);
    // Both axes are on and the pointer is back over the view, so being disabled is the one thing
    // left that can stop the scrolling.
    view->SetVertical(true);
    view->SetEnabled(false);
    Engine().Input().SetMousePosition({150, 150, 0});
    Engine().Input().AddMouseScroll({0, -1});
    StepFrames(1);
    // The last case left the view at the top, so the position must still be exactly 1.
    EXPECT_EQ(view->VerticalNormalizedPosition(), 1.0F);
}

TEST_F(WidgetServices, ALayoutRebuiltNowPlacesTheLayoutsInsideItToo) {
    platform::SceneObject* canvas = MakeCanvas();
    platform::SceneObject* outer = MakeRect("Outer", canvas, {0, 0, 400, 400});
    outer->AddBehavior<platform::VerticalStackLayout>()->SetSpacing(10);
    MakeRect("First", outer, {0, 0, 400, 50});
    platform::SceneObject* row = MakeRect("Row", outer, {0, 0, 400, 50});
    // The row is a child placed by the outer layout and also a layout with children of its own.
    row->AddBehavior<platform::HorizontalStackLayout>()->SetSpacing(5);
    MakeRect("Left", row, {0, 0, 100, 50});
    platform::SceneObject* right = MakeRect("Right", row, {0, 0, 100, 50});
    // No frame is stepped in this test, so this single call on the outer layout must reach the
    // row's children as well.
    outer->GetBehavior<platform::VerticalStackLayout>()->RebuildNow();
    // From the top at 400, First takes 50, the gap 10 and Row 50, which puts Row's bottom at 290.
    // Within the row, Left takes 100 and the gap 5, so Right starts at 105.
    EXPECT_EQ(platform::RectTransform::ScreenRectOf(*right), (Rect{105, 290, 100, 50}));
}

TEST_F(WidgetServices, TheLastSiblingIsDrawnOverTheOthersAndHitFirst) {
    platform::SceneObject* canvas = MakeCanvas();
    platform::SceneObject* dialog = MakePanel("Dialog", canvas, {0, 0, 100, 100});
    MakePanel("Window", canvas, {0, 0, 100, 100});
    // This panel does not cover the tested point. It makes three siblings, so that the last index
    // is 2 and Dialog has to pass both others.
    MakePanel("Other", canvas, {300, 0, 100, 100});
    EXPECT_EQ(Engine().Events().HitTest({50, 50})->Name(), "Window");
    dialog->SetAsLastSibling();
    EXPECT_EQ(dialog->SiblingIndex(), 2U);
    EXPECT_EQ(Engine().Events().HitTest({50, 50}), dialog);
    dialog->SetAsFirstSibling();
    EXPECT_EQ(dialog->SiblingIndex(), 0U);
}

// The first bytes of a PNG of the size: signature and header chunk (enough for the manifest).
std::string PngHeader(int a_width, int a_height) {
    std::string bytes = "\x89PNG\r\n\x1a\n";
    // The length is given because the literal starts with zero bytes, at which a plain C string
    // would end. The bytes are the chunk's length, 13, and its type.
    bytes += std::string("\0\0\0\x0dIHDR", 8);
    for (const int side : {a_width, a_height}) {
        // PNG stores numbers with the highest byte first: a width of 20000 is 0x4E20 and is
        // written as 00 00 4E 20.
        for (const int shift : {24, 16, 8, 0}) {
            bytes += static_cast<char>((side >> shift) & 0xFF);
        }
    }
    // Bit depth 8, colour type 6 (RGB with alpha), then compression, filter and interlace at zero.
    // With the two sides this fills the 13 bytes announced above; no checksum or pixel data
    // follows.
    return bytes + std::string("\x08\x06\0\0\0", 5);
}

TEST_F(WidgetServices, AManifestNamesThePackagedPicturesAndRefusesPathsOutsideThePackage) {
    testsupport::WriteResource("Pictures/Icons/Rad.png", PngHeader(64, 32));
    testsupport::WriteResource("Pictures/Icons/Text.png", "no picture");
    // Only the header claims this size; no such pixels exist, so the refusal must come from the
    // header alone.
    testsupport::WriteResource("Pictures/Huge.png", PngHeader(20000, 10));
    testsupport::WriteResource("Pictures/Manifest.txt",
                               "# address  file\n"
                               "\n"
                               "Council.Rad.UIIcon   Pictures/Icons/Rad.png\n"
                               "Council.Rad.Sprite\tPictures/Icons/Rad.png\r\n"
                               "Council.NoFile\n"
                               "Council.Up ../Pictures/Icons/Rad.png\n"
                               "Council.Root /etc/hostname\n"
                               "Council.Missing Pictures/Icons/None.png\n"
                               "Council.Text Pictures/Icons/Text.png\n"
                               "Council.Huge Pictures/Huge.png\n"
                               "Council.Rad.UIIcon Pictures/Icons/Rad.png\n");
    EXPECT_EQ(platform::AddPicturesFromManifest(Engine().Assets(), "Pictures/Manifest"), 2);
    const std::vector<std::string> lines = LogLines();
    ASSERT_EQ(lines.size(), 7U);
    for (const int line : {5, 6, 7, 8, 9, 10, 11}) {
        EXPECT_THAT(lines[static_cast<std::size_t>(line - 5)],
                    HasSubstr("Pictures/Manifest, line " + std::to_string(line) + ":"));
    }
    EXPECT_THAT(lines[1], HasSubstr("no packaged file"));
    EXPECT_THAT(lines[6], HasSubstr("already taken"));
    // A refused line must leave no address behind that could be loaded later.
    EXPECT_FALSE(Engine().Assets().Validate("Council.Up"));
    EXPECT_FALSE(Engine().Assets().Validate("Council.Root"));

    // This is the entry from the line with the tab and the carriage return, so loading it also
    // shows that neither got into the address or the path.
    const auto load = Engine().Assets().LoadAsync<platform::Picture>("Council.Rad.Sprite");
    StepFrames(1);
    ASSERT_NE(load->Result(), nullptr);
    const platform::Picture& picture = *load->Result();
    EXPECT_EQ(picture.Name(), "Council.Rad.Sprite");
    EXPECT_EQ(picture.Width(), 64);
    EXPECT_EQ(picture.Height(), 32);
    EXPECT_EQ(picture.File().filename(), "Rad.png");
    // The size came from the file's header; the picture refers to its file and holds no decoded
    // pixels.
    EXPECT_FALSE(picture.HasPixels());

    // A missing manifest adds nothing and is logged, and the call still returns normally.
    EXPECT_EQ(platform::AddPicturesFromManifest(Engine().Assets(), "Pictures/None"), 0);
    EXPECT_THAT(LogLines().back(), HasSubstr("picture manifest Pictures/None is missing"));
}

}  // namespace
