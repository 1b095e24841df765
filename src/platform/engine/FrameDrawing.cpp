/*
 * Projects the world shapes through the main camera, finds room for their labels and draws both,
 * then draws the canvases over them. ProjectedShapes settles the order, and PlaceLabels answers
 * with one entry per shape at the same index, which lets DrawWorld pair the two lists. WorldLabels
 * goes through the same two steps without drawing, so for an unchanged engine it reports the
 * labels a frame would show.
 */
#include "platform/engine/FrameDrawing.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/WorldShape.h"
#include "platform/engine/render/Renderer.h"
#include "platform/engine/text/TextLayout.h"
#include "platform/engine/ui/CanvasWalk.h"
#include "platform/engine/ui/Graphic.h"

namespace platform {
namespace {

// A label's size in pixels, and the smallest it shrinks to before it is cut short.
constexpr int kLabelSize = 12;
constexpr int kSmallestLabelSize = 7;
// Between a shape's bottom edge and its label's box.
constexpr float kLabelGap = 1.0F;

// A shape as seen on screen: x and y of screen are its centre in pixels, z is its depth, and
// pixels is the side of its square. The shape is pointed to, not owned.
struct ProjectedShape {
    const WorldShape* shape;
    Vector3 screen;
    float pixels;
};

Rect SquareOf(const ProjectedShape& a_projected) {
    const float half = a_projected.pixels * 0.5F;
    return {a_projected.screen.x - half, a_projected.screen.y - half, a_projected.pixels,
            a_projected.pixels};
}

TextBlock LabelText(const std::string& a_text, int a_size, bool a_bestFit) {
    TextBlock label;
    label.runs.push_back({a_text, false, false, {1.0F, 1.0F, 1.0F, 1.0F}, a_size});
    label.horizontal = HorizontalAlignment::Center;
    label.vertical = VerticalAlignment::Middle;
    label.bestFit = a_bestFit;
    label.wrap = false;
    return label;
}

// Whether the text fits the box at no less than the smallest label size.
bool Fits(const TextBlock& a_text, const Rect& a_box) {
    const std::shared_ptr<const TextLayout> layout = LayOutTextIn(a_text, a_box);
    // The fit scales the run's size: 12 at 0.6 gives 7.2 and passes, 12 at 0.5 gives 6 and fails.
    // The 0.01 keeps a result that rounding leaves just under 7.
    return layout != nullptr && !layout->truncated &&
           layout->fit * static_cast<float>(a_text.runs.front().size) >=
               static_cast<float>(kSmallestLabelSize) - 0.01F;
}

// The text in the box: shrunk to fit it, and when even the smallest size is too wide, the
// name's beginning that fits; none when not a letter fits.
std::optional<TextBlock> FittedText(const std::string& a_text, const Rect& a_box) {
    TextBlock whole = LabelText(a_text, kLabelSize, true);
    if (Fits(whole, a_box)) {
        return whole;
    }
    std::string cut = a_text;
    while (!cut.empty()) {
        // One whole character off the end: its continuation bytes up to its first byte.
        unsigned char removed = 0;
        // UTF-8 continuation bytes have 10 as their top bits. For "é", the bytes C3 A9, A9 masks
        // to 80 and the loop goes on; C3 masks to C0 and ends it, so no half character is left
        // behind.
        do {
            removed = static_cast<unsigned char>(cut.back());
            cut.pop_back();
        } while (!cut.empty() && (removed & 0xC0U) == 0x80U);
        // Best fit is off here: the whole name has already failed at shrinking, so shorter ones
        // are tried at the smallest size only.
        TextBlock shorter = LabelText(cut, kSmallestLabelSize, false);
        if (!cut.empty() && Fits(shorter, a_box)) {
            return shorter;
        }
    }
    return std::nullopt;
}

bool Overlap(const Rect& a_one, const Rect& a_other) {
    // Strict comparisons let boxes share an edge: one ending at x 120 and one starting there don't
    // overlap.
    return a_one.x < a_other.Right() && a_other.x < a_one.Right() && a_one.y < a_other.Top() &&
           a_other.y < a_one.Top();
}

// The labels of the shapes (drawing order), each placed clear of the labels placed before it:
// under its square twice its width, else over it twice its width, else under or over it in its
// own width; a label that finds no free place is left out.
std::vector<std::optional<WorldLabel>> PlaceLabels(const std::vector<ProjectedShape>& a_shapes) {
    std::vector<std::optional<WorldLabel>> labels(a_shapes.size());
    std::vector<Rect> taken;
    const float height = static_cast<float>(kLabelSize) + 2.0F;
    for (std::size_t i = 0; i < a_shapes.size(); ++i) {
        const ProjectedShape& projected = a_shapes[i];
        const std::string& text = projected.shape->Label();
        // Written as a negation so that a NaN size is skipped too.
        if (text.empty() || !(projected.pixels > 0.0F)) {
            continue;
        }
        // For a shape at (100, 100) with 40 pixels, the square runs from 80 to 120 and the label
        // height is 14. The lower boxes start at y 65 and the upper ones at 121; the wide boxes
        // start at x 60 and are 80 wide, the narrow ones at x 80 and are 40 wide.
        const Rect square = SquareOf(projected);
        const float under = square.y - kLabelGap - height;
        const float over = square.Top() + kLabelGap;
        const float wide = square.width * 2.0F;
        const float wideX = projected.screen.x - square.width;
        const Rect places[] = {{wideX, under, wide, height},
                               {wideX, over, wide, height},
                               {square.x, under, square.width, height},
                               {square.x, over, square.width, height}};
        for (const Rect& place : places) {
            const bool free = std::none_of(taken.begin(), taken.end(), [&](const Rect& a_taken) {
                return Overlap(a_taken, place);
            });
            if (!free) {
                continue;
            }
            if (std::optional<TextBlock> fitted = FittedText(text, place)) {
                labels[i] = WorldLabel{projected.shape, place, std::move(*fitted)};
                taken.push_back(place);
            }
            // The first free place decides, even when no letter fits it: the places after it are
            // just as high and no wider, so they couldn't hold the text either. A box without text
            // isn't added to the taken ones.
            break;
        }
    }
    return labels;
}

void DrawShape(Renderer& a_renderer, const ProjectedShape& a_projected) {
    const WorldShape& shape = *a_projected.shape;
    const Rect rect = SquareOf(a_projected);
    switch (shape.Kind()) {
        case WorldShapeKind::Slot:
            a_renderer.DrawRect(rect, shape.GetColor(), RectStyle::Outline);
            break;
        case WorldShapeKind::Unit:
            a_renderer.DrawRect(rect, shape.GetColor(), RectStyle::Filled);
            break;
        case WorldShapeKind::Effect:
            a_renderer.DrawLine({{rect.x, rect.y}, {rect.Right(), rect.Top()}}, 2.0F,
                                shape.GetColor());
            a_renderer.DrawLine({{rect.x, rect.Top()}, {rect.Right(), rect.y}}, 2.0F,
                                shape.GetColor());
            break;
    }
}

// The shapes the main camera sees, farthest first.
std::vector<ProjectedShape> ProjectedShapes(const Engine& a_engine) {
    std::vector<ProjectedShape> shapes;
    const Camera* camera = a_engine.MainCamera();
    if (camera == nullptr) {
        return shapes;
    }
    // Sizes are measured along the camera's right axis, so a shape's width isn't foreshortened
    // when the camera turns. If the point one Size to the right lands 40 pixels away, the square's
    // side is 40.
    const Vector3 right = camera->Object().Rotation() * Vector3{1.0F, 0.0F, 0.0F};
    for (const WorldShape* shape : a_engine.FindObjectsOfType<WorldShape>()) {
        if (!shape->IsActiveAndEnabled()) {
            continue;
        }
        const Vector3 position = shape->Object().Position();
        const Vector3 screen = camera->WorldToScreenPoint(position);
        // Drops shapes at or behind the camera, and those whose depth is NaN.
        if (!(screen.z > 0.0F)) {
            continue;
        }
        const Vector3 edge = camera->WorldToScreenPoint(position + right * shape->Size());
        const float pixels = std::hypot(edge.x - screen.x, edge.y - screen.y);
        shapes.push_back({shape, screen, pixels});
    }
    // The stable sort keeps shapes of equal depth in search order, so they don't swap places
    // through sorting alone.
    std::stable_sort(shapes.begin(), shapes.end(),
                     [](const ProjectedShape& a_left, const ProjectedShape& a_right) {
                         return a_left.screen.z > a_right.screen.z;
                     });
    return shapes;
}

void DrawWorld(const Engine& a_engine, Renderer& a_renderer) {
    const std::vector<ProjectedShape> shapes = ProjectedShapes(a_engine);
    const std::vector<std::optional<WorldLabel>> labels = PlaceLabels(shapes);
    for (std::size_t i = 0; i < shapes.size(); ++i) {
        // Each label is drawn straight after its own shape, so a nearer shape, coming later, can
        // cover the label of a farther one.
        DrawShape(a_renderer, shapes[i]);
        if (labels[i]) {
            a_renderer.DrawText(labels[i]->box, labels[i]->text);
        }
    }
}

void DrawCanvases(const Engine& a_engine, Renderer& a_renderer) {
    // Mirrors the clip last sent to the renderer, across all canvases, so that SetClip is called
    // only on a change. It starts as none, and so relies on the renderer having no clip at this
    // point.
    std::optional<Rect> clip;
    for (const Canvas* canvas : RootCanvases(a_engine)) {
        WalkCanvas(*canvas, [&](const WidgetVisit& a_visit) {
            if (a_visit.graphic == nullptr || !a_visit.graphic->IsActiveAndEnabled()) {
                return;
            }
            const float alpha = a_visit.Alpha();
            if (!(alpha > 0.0F)) {
                return;
            }
            if (a_visit.clip != clip) {
                clip = a_visit.clip;
                a_renderer.SetClip(clip);
            }
            a_visit.graphic->Draw(a_renderer, a_visit.rect, alpha, a_visit.scale);
        });
    }
    // Takes the last widget's clip off again, so that it doesn't outlast the canvases.
    if (clip) {
        a_renderer.SetClip(std::nullopt);
    }
}

}  // namespace

std::vector<WorldLabel> WorldLabels(const Engine& a_engine) {
    std::vector<WorldLabel> labels;
    for (std::optional<WorldLabel>& label : PlaceLabels(ProjectedShapes(a_engine))) {
        // Shapes without a label drop out here, so indexes no longer match the shapes; each
        // label's shape pointer tells whose it is.
        if (label) {
            labels.push_back(std::move(*label));
        }
    }
    return labels;
}

void DrawFrame(const Engine& a_engine, Renderer& a_renderer) {
    a_renderer.BeginFrame(a_engine.Screen().Width(), a_engine.Screen().Height());
    DrawWorld(a_engine, a_renderer);
    DrawCanvases(a_engine, a_renderer);
    a_renderer.EndFrame();
}

}  // namespace platform
