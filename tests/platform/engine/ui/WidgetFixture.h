#pragma once
// Fixture helpers for widget tests: a canvas, panels placed by their bottom-left corner,
// and a behaviour that records every event it receives as "<object>:<event>".

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/ImageWidget.h"
#include "platform/engine/ui/PointerEvents.h"
#include "platform/engine/ui/RectTransform.h"
#include "support/EngineTest.h"

namespace widgettest {

using Events = std::vector<std::string>;

// Records the events of every interface it implements into a shared list.
class EventRecorder final : public platform::Behavior,
                            public platform::IPointerClickHandler,
                            public platform::IPointerDownHandler,
                            public platform::IPointerUpHandler,
                            public platform::IPointerEnterHandler,
                            public platform::IPointerExitHandler,
                            public platform::IBeginDragHandler,
                            public platform::IDragHandler,
                            public platform::IEndDragHandler,
                            public platform::ISubmitHandler {
public:
    explicit EventRecorder(std::shared_ptr<Events> a_events) : m_events(std::move(a_events)) {}

    void OnPointerClick(const platform::PointerEventData& a_event) override {
        record("click", a_event);
    }
    void OnPointerDown(const platform::PointerEventData& a_event) override {
        record("down", a_event);
    }
    void OnPointerUp(const platform::PointerEventData& a_event) override {
        record(a_event.dragging ? "up(dragging)" : "up", a_event);
    }
    void OnPointerEnter(const platform::PointerEventData& a_event) override {
        record("enter", a_event);
    }
    void OnPointerExit(const platform::PointerEventData& a_event) override {
        record("exit", a_event);
    }
    void OnBeginDrag(const platform::PointerEventData& a_event) override {
        record("begin-drag", a_event);
    }
    void OnDrag(const platform::PointerEventData& a_event) override { record("drag", a_event); }
    void OnEndDrag(const platform::PointerEventData& a_event) override {
        record("end-drag", a_event);
    }
    void OnSubmit(const platform::SubmitEventData&) override {
        m_events->push_back(Object().Name() + ":submit");
    }

    platform::PointerEventData last;

private:
    void record(const char* a_what, const platform::PointerEventData& a_event) {
        last = a_event;
        m_events->push_back(Object().Name() + ":" + a_what);
    }

    std::shared_ptr<Events> m_events;
};

class WidgetTest : public testsupport::EngineTest {
protected:
    static constexpr platform::Vector2 kScreen{800.0F, 600.0F};
    WidgetTest() { Engine().Screen().SetSize(800, 600); }

    // A canvas whose reference resolution is the screen's, so one of its units is a pixel.
    platform::SceneObject* MakeCanvas(const std::string& a_name = "Canvas", int a_order = 0) {
        platform::SceneObject* object = Engine().CreateObject(a_name);
        auto* canvas = object->AddBehavior<platform::Canvas>();
        canvas->SetSortOrder(a_order);
        canvas->SetReferenceResolution(kScreen);
        return object;
    }
    // An object with a rectangle of the given place and size in its parent's rectangle
    // (anchored and pivoted at the bottom-left corner), and no graphic.
    platform::SceneObject* MakeRect(const std::string& a_name, platform::SceneObject* a_parent,
                                    platform::Rect a_rect) {
        platform::SceneObject* object = Engine().CreateObject(a_name, a_parent);
        auto* rect = object->AddBehavior<platform::RectTransform>();
        rect->SetAnchors({0.0F, 0.0F}, {0.0F, 0.0F});
        rect->SetPivot({0.0F, 0.0F});
        rect->SetSizeDelta({a_rect.width, a_rect.height});
        rect->SetAnchoredPosition({a_rect.x, a_rect.y});
        return object;
    }
    // The same with a plain image of the colour.
    platform::SceneObject* MakePanel(const std::string& a_name, platform::SceneObject* a_parent,
                                     platform::Rect a_rect,
                                     platform::Color a_color = {1.0F, 1.0F, 1.0F, 1.0F}) {
        platform::SceneObject* object = MakeRect(a_name, a_parent, a_rect);
        object->AddBehavior<platform::ImageWidget>()->SetColor(a_color);
        return object;
    }
    EventRecorder* Record(platform::SceneObject* a_object) {
        return a_object->AddBehavior<EventRecorder>(m_events);
    }
    [[nodiscard]] Events TakeEvents() { return std::exchange(*m_events, {}); }

private:
    std::shared_ptr<Events> m_events = std::make_shared<Events>();
};

}  // namespace widgettest
