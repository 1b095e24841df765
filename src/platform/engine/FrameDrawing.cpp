#include "platform/engine/FrameDrawing.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/WorldShape.h"
#include "platform/engine/render/Renderer.h"
#include "platform/engine/ui/CanvasWalk.h"
#include "platform/engine/ui/Graphic.h"

namespace platform {
namespace {

// Labels get at least this width, so short names do not wrap on small shapes.
constexpr float kMinimumLabelWidth = 120.0F;
constexpr int kLabelSize = 12;

// A label's line, for keeping labels apart: labels whose lines would meet (a unit and the
// parts it carries stand at one point) are stacked a line apart, downwards, in drawing order.
constexpr float kLabelLine = 16.0F;
// A wide glyph of the label size, for the width of a label's text.
constexpr float kLabelGlyph = kLabelSize * 0.6F;

struct ProjectedShape {
    const WorldShape* shape;
    Vector3 screen;
    float pixels;
};

bool Meet(const Rect& a_left, const Rect& a_right) {
    return a_left.x < a_right.Right() && a_right.x < a_left.Right() && a_left.y < a_right.Top() &&
           a_right.y < a_left.Top();
}

// How far down the label of the text centred at the point goes so that its line meets none of
// the lines taken; the line it takes is added to them.
float StackedOffset(const std::string& a_text, Vector3 a_at, std::vector<Rect>& a_taken) {
    const float width = kLabelGlyph * static_cast<float>(a_text.size());
    Rect line{a_at.x - width * 0.5F, a_at.y - kLabelLine * 0.5F, width, kLabelLine};
    float offset = 0.0F;
    for (std::size_t tries = 0; tries <= a_taken.size(); ++tries) {
        const bool meets =
            std::any_of(a_taken.begin(), a_taken.end(),
                        [&line](const Rect& a_taken) { return Meet(line, a_taken); });
        if (!meets) {
            break;
        }
        line.y -= kLabelLine;
        offset -= kLabelLine;
    }
    a_taken.push_back(line);
    return offset;
}

void DrawShape(Renderer& a_renderer, const ProjectedShape& a_projected,
               std::vector<Rect>& a_labels) {
    const WorldShape& shape = *a_projected.shape;
    const float half = a_projected.pixels * 0.5F;
    const Rect rect{a_projected.screen.x - half, a_projected.screen.y - half, a_projected.pixels,
                    a_projected.pixels};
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
    if (shape.Label().empty()) {
        return;
    }
    const float width = std::max(rect.width, kMinimumLabelWidth);
    const float offset = StackedOffset(shape.Label(), a_projected.screen, a_labels);
    TextBlock label;
    label.runs.push_back({shape.Label(), false, false, {1.0F, 1.0F, 1.0F, 1.0F}, kLabelSize});
    label.horizontal = HorizontalAlignment::Center;
    label.vertical = VerticalAlignment::Middle;
    a_renderer.DrawText({a_projected.screen.x - width * 0.5F, rect.y + offset, width, rect.height},
                        label);
}

void DrawWorld(const Engine& a_engine, Renderer& a_renderer) {
    const Camera* camera = a_engine.MainCamera();
    if (camera == nullptr) {
        return;
    }
    const Vector3 right = camera->Object().Rotation() * Vector3{1.0F, 0.0F, 0.0F};
    std::vector<ProjectedShape> shapes;
    for (const WorldShape* shape : a_engine.FindObjectsOfType<WorldShape>()) {
        if (!shape->IsActiveAndEnabled()) {
            continue;
        }
        const Vector3 position = shape->Object().Position();
        const Vector3 screen = camera->WorldToScreenPoint(position);
        if (!(screen.z > 0.0F)) {
            continue;
        }
        const Vector3 edge = camera->WorldToScreenPoint(position + right * shape->Size());
        const float pixels = std::hypot(edge.x - screen.x, edge.y - screen.y);
        shapes.push_back({shape, screen, pixels});
    }
    std::stable_sort(shapes.begin(), shapes.end(),
                     [](const ProjectedShape& a_left, const ProjectedShape& a_right) {
                         return a_left.screen.z > a_right.screen.z;
                     });
    std::vector<Rect> labels;
    for (const ProjectedShape& shape : shapes) {
        DrawShape(a_renderer, shape, labels);
    }
}

void DrawCanvases(const Engine& a_engine, Renderer& a_renderer) {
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
    if (clip) {
        a_renderer.SetClip(std::nullopt);
    }
}

}  // namespace

void DrawFrame(const Engine& a_engine, Renderer& a_renderer) {
    a_renderer.BeginFrame(a_engine.Screen().Width(), a_engine.Screen().Height());
    DrawWorld(a_engine, a_renderer);
    DrawCanvases(a_engine, a_renderer);
    a_renderer.EndFrame();
}

}  // namespace platform
