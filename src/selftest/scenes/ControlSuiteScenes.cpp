/*
 * Builds the scenes of the control suites and of the UI system suite. The control scenes share
 * helpers that make a template manager view, a list view with its layout and factory, and a
 * property text view; each builder creates its objects below the component's object and then hands
 * pointers to the suite. The widget scene instead places widgets at fixed positions on a canvas,
 * and a script on that canvas copies their state into text widgets. The script's references are
 * filled in while the scene is built and must be set before its Start runs.
 */
#include "selftest/scenes/ControlSuiteScenes.h"

#include <cmath>
#include <memory>
#include <string>

#include "core/basic/KObjectBehavior.h"
#include "core/basic/SlotDelegate.h"
#include "core/structure/KeyHolderWriter.h"
#include "data/resource/engine/TemplateResourceManagerKBehavior.h"
#include "data/resource/engine/TemplateResourceSerialized.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Template.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/ImageWidget.h"
#include "platform/engine/ui/InputFieldWidget.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/SliderWidget.h"
#include "platform/engine/ui/StackLayout.h"
#include "platform/engine/ui/TextWidget.h"
#include "platform/engine/ui/ToggleWidget.h"
#include "selftest/scenes/SceneWidgets.h"
#include "selftest/suites/ControlSuites.h"
#include "selftest/suites/UISystemSuite.h"
#include "ui/ui/Button.h"
#include "ui/ui/ButtonSignalParamter.h"
#include "ui/ui/Keys.h"
#include "ui/ui/Window.h"
#include "ui/ui/engine/ButtonKBehavior.h"
#include "ui/ui/engine/DraggableKBehavior.h"
#include "ui/ui/engine/ImageKBehavior.h"
#include "ui/ui/engine/LabelKBehavior.h"
#include "ui/ui/engine/WindowKBehavior.h"

namespace kel::testing {
namespace {

namespace records = resource::engine;
using platform::SceneObject;
using structure::Key;

using scenewidgets::Child;
using scenewidgets::Text;
using scenewidgets::Widget;

// A template manager view below the object with the image view and label view templates.
records::TemplateResourceManagerKBehavior& ItemViewTemplates(SceneObject& a_object) {
    records::TemplateResourceManagerKBehavior::Records templates;
    // The template's name also serves as the first half of the resource id, the kind, and both
    // templates share the second half "TestResources". They are thus told apart by "ImageView" and
    // "LabelView" alone.
    const auto add = [&templates](const char* a_name, platform::TemplateBuilder a_build) {
        auto record = std::make_shared<records::TemplateResourceSerialized>();
        record->ResourceId = {Key(a_name), Key("TestResources")};
        record->Object = std::make_shared<platform::Template>(a_name, std::move(a_build));
        templates.push_back(std::move(record));
    };
    add("ImageView", [](SceneObject& a_root) {
        a_root.AddBehavior<platform::RectTransform>()->SetSizeDelta({64.0F, 64.0F});
        a_root.AddBehavior<platform::ImageWidget>();
        a_root.AddBehavior<ui::engine::ImageKBehavior>();
    });
    add("LabelView", [](SceneObject& a_root) {
        a_root.AddBehavior<platform::RectTransform>()->SetSizeDelta({100.0F, 30.0F});
        a_root.AddBehavior<platform::TextWidget>();
        a_root.AddBehavior<ui::engine::LabelKBehavior>();
    });
    // The records are moved out, so both add calls must come first. The returned view is shared:
    // in the controls scene two lists read their templates from this one manager.
    return *Child(a_object, "Templates")
                .AddBehavior<records::TemplateResourceManagerKBehavior>(std::move(templates));
}

// A widget object with a stack layout below the object.
SceneObject& LayoutObject(SceneObject& a_parent, bool a_horizontal) {
    SceneObject& layout = Child(a_parent, "Layout");
    layout.AddBehavior<platform::RectTransform>();
    // The two layouts are separate behaviours and not a setting of one, so the direction is fixed
    // when the object is made.
    if (a_horizontal) {
        layout.AddBehavior<platform::HorizontalStackLayout>();
    } else {
        layout.AddBehavior<platform::VerticalStackLayout>();
    }
    return layout;
}

// The mock factory on the object, over the templates, placing its views under the layout.
void Factory(SceneObject& a_object, records::TemplateResourceManagerKBehavior& a_templates,
             SceneObject& a_layout) {
    // The factory is given addresses, so the template manager and the layout must exist before
    // this call and stay in the scene for as long as the factory makes views.
    auto* factory = a_object.AddBehavior<TestTemplateUIFactoryMock>();
    factory->SetResourceManager(&a_templates);
    factory->SetParent(&a_layout);
}

// A list view on a new object below the parent, with its layout and factory.
ui::engine::AbstractListControlKBehavior& ListView(
    SceneObject& a_parent, const std::string& a_name,
    records::TemplateResourceManagerKBehavior& a_templates, bool a_horizontal) {
    SceneObject& list = Child(a_parent, a_name);
    list.AddBehavior<platform::RectTransform>();
    // The factory goes on the list's own object and the layout on a child of it, so each list
    // places its item views under itself even when the templates are shared.
    Factory(list, a_templates, LayoutObject(list, a_horizontal));
    return *list.AddBehavior<ui::engine::AbstractListControlKBehavior>();
}

// A property text view with a text widget below the parent, showing the property of the id.
ui::engine::PropertyTextViewControlKBehavior& TextView(SceneObject& a_parent,
                                                       const std::string& a_property) {
    SceneObject& view = Child(a_parent, a_property);
    view.AddBehavior<platform::TextWidget>();
    auto* made = view.AddBehavior<ui::engine::PropertyTextViewControlKBehavior>();
    // The text view learns its property from a key holder on a child object, not from its own
    // name. Both are made from the same string, so the object's name tells which property it
    // shows.
    made->SetPropertyIdHolder(
        Child(view, "PropertyId").AddBehavior<structure::KeyHolderWriter>(Key(a_property)));
    return *made;
}

// Unlike the controls scene, this one makes no list control: the component's own object carries
// the factory, and the suite receives the templates and the layout.
void ListSuite(SceneObject& a_component) {
    records::TemplateResourceManagerKBehavior& templates = ItemViewTemplates(a_component);
    SceneObject& layout = LayoutObject(a_component, false);
    Factory(a_component, templates, layout);
    auto* suite = a_component.AddBehavior<TestAbstractListControlUnitTest>();
    suite->SetResourceManagerBehavior(&templates);
    suite->SetLayout(&layout);
}

// The access view sits on "StatShower" and the three text views are its children, so they are
// found below the object that feeds them.
void PropertySuite(SceneObject& a_component) {
    SceneObject& shower = Child(a_component, "StatShower");
    auto* access = shower.AddBehavior<ui::engine::PropertyAccessViewControlKBehavior>();
    auto* suite = a_component.AddBehavior<TestPropertyAccessViewControlUnitTest>();
    suite->SetPropertyAccessViewControlBehavior(access);
    // C++ does not fix the order in which arguments are evaluated, so the three children may be
    // created in any order. The setter still receives each view in its own place.
    suite->SetPropertyViewControlBehaviors(&TextView(shower, "TestProperty"),
                                           &TextView(shower, "TestProperty2"),
                                           &TextView(shower, "TestProperty3"));
}

void ControlsScene(SceneObject& a_component) {
    records::TemplateResourceManagerKBehavior& templates = ItemViewTemplates(a_component);
    auto& list = ListView(a_component, "List", templates, false);
    // The tab list differs from the list above only in its name and its horizontal layout.
    auto& tabs = ListView(a_component, "TabList", templates, true);
    SceneObject& properties = Child(a_component, "PropertyAccessView");
    auto* access = properties.AddBehavior<ui::engine::PropertyAccessViewControlKBehavior>();
    // The returned text views are not kept, because this suite is handed only the access view on
    // their parent.
    TextView(properties, "TestProperty");
    TextView(properties, "TestProperty2");
    auto* suite = a_component.AddBehavior<TestControlsSystemTest>();
    suite->SetResourceManagerBehavior(&templates);
    suite->SetAbstractListControlBehavior(&list);
    suite->SetTabListControlBehavior(&tabs);
    suite->SetPropertyAccessViewControlBehavior(access);
}

// The scripts of the widget scene: they bind the button and the window and write the slider's
// value, the toggle's flag and the button's last state into their text widgets.
class WidgetSceneScript : public platform::Behavior {
public:
    // WidgetScene fills these references. Start uses the slider, toggle, button and window without
    // a check, so those four must be set by then; the text widgets are checked at each write.
    platform::Ref<platform::SliderWidget> slider;
    platform::Ref<platform::TextWidget> sliderValue;
    platform::Ref<platform::ToggleWidget> toggle;
    platform::Ref<platform::TextWidget> toggleState;
    platform::Ref<ui::engine::ButtonKBehavior> button;
    platform::Ref<platform::TextWidget> buttonState;
    platform::Ref<ui::engine::WindowKBehavior> window;

protected:
    void Start() override {
        // The listeners capture a copy of the reference and not the script. Once the text widget
        // is gone, Get returns null and the write is skipped.
        const platform::Ref<platform::TextWidget> value = sliderValue;
        const auto writeValue = [value](float a_value) {
            if (platform::TextWidget* text = value.Get()) {
                // Rounding comes before the cast because a cast alone cuts off the fraction: a
                // float of 4.9999 would show as 4, while lround gives 5.
                text->SetText(std::to_string(static_cast<int>(std::lround(a_value))));
            }
        };
        // The listener hears only of changes, so the starting value is written by hand. With the
        // slider set to 5 the text begins as "5".
        writeValue(slider.Get()->Value());
        slider.Get()->OnValueChanged().AddListener(writeValue);

        const platform::Ref<platform::TextWidget> flag = toggleState;
        const auto writeFlag = [flag](bool a_isOn) {
            if (platform::TextWidget* text = flag.Get()) {
                text->SetText(a_isOn ? "True" : "False");
            }
        };
        // As with the slider, the first state is written directly; the scene switches the toggle
        // on, so the text begins as "True".
        writeFlag(toggle.Get()->IsOn());
        toggle.Get()->OnValueChanged().AddListener(writeFlag);

        button.Get()->SetComponent(basic::KObject::Make<ui::Button>(Key("Button")));
        const platform::Ref<platform::TextWidget> state = buttonState;
        // The button has no such first write: its text changes only when a State signal arrives.
        // The subscriber is both the receiving object and the slot's guard, which ties the
        // connection to its lifetime.
        button.Get()->Connect(
            m_subscriber.get(), ui::Keys::Signal::Input().State,
            basic::SlotDelegate(basic::SlotGuard(m_subscriber.get()),
                                [state](const basic::BasicSignalParameterPtr& a_parameter) {
                                    // A parameter of another type gives null here and leaves the
                                    // text as it was.
                                    const auto* input =
                                        dynamic_cast<const ui::ButtonSignalParamter*>(
                                            a_parameter.get());
                                    if (platform::TextWidget* text = state.Get();
                                        text != nullptr && input != nullptr) {
                                        text->SetText(input->Signal().FullPath());
                                    }
                                }));

        window.Get()->SetComponent(basic::KObject::Make<ui::Window>(Key("Window")));
    }
    // Ends the connections made in Start, so that the button no longer calls into a script that is
    // being destroyed.
    void OnDestroy() override { m_subscriber->DisconnectEstablishedConnections(); }

private:
    // A behaviour is not itself the object that signals connect to, so the script owns this one to
    // subscribe with. It is const, so the guard and the disconnect refer to the same object
    // throughout.
    const std::shared_ptr<basic::KObjectBehavior::DefaultKObject> m_subscriber =
        std::make_shared<basic::KObjectBehavior::DefaultKObject>();
};

void WidgetScene(SceneObject& a_component) {
    SceneObject& canvas = Child(a_component, "Canvas");
    // With a constant pixel size the canvas does not scale, so the positions and sizes below can
    // be read as pixels.
    canvas.AddBehavior<platform::Canvas>()->SetScaleMode(
        platform::CanvasScaleMode::ConstantPixelSize);
    // Added before the widgets exist, with its references still empty; each is assigned as its
    // widget is made.
    auto* script = canvas.AddBehavior<WidgetSceneScript>();
    TestUISystemTest::Widgets widgets;

    SceneObject& field = Widget(canvas, "TextField", {300.0F, 900.0F}, {300.0F, 40.0F}, true);
    widgets.TextField = field.AddBehavior<platform::InputFieldWidget>();
    Widget(field, "Text", {0.0F, 0.0F}, {280.0F, 30.0F}, false, false)
        .AddBehavior<platform::TextWidget>();

    SceneObject& toggle = Widget(canvas, "Toggle", {300.0F, 700.0F}, {40.0F, 40.0F}, true);
    script->toggle = toggle.AddBehavior<platform::ToggleWidget>();
    // Set during building, so the script already finds the toggle on when it writes the first
    // state.
    script->toggle.Get()->SetIsOn(true);
    widgets.Toggle = &toggle;
    widgets.ToggleState = &Text(canvas, "ToggleState", {600.0F, 700.0F});
    script->toggleState = widgets.ToggleState;

    SceneObject& button = Widget(canvas, "Button", {300.0F, 500.0F}, {160.0F, 30.0F}, true);
    script->button = button.AddBehavior<ui::engine::ButtonKBehavior>();
    widgets.Button = &button;
    widgets.ButtonState = &Text(canvas, "ButtonState", {600.0F, 500.0F});
    script->buttonState = widgets.ButtonState;

    // 0 to 12 over 360 pixels, 30 pixels a step; the handle stands at 5.
    SceneObject& slider = Widget(canvas, "Slider", {580.0F, 300.0F}, {360.0F, 20.0F}, true);
    auto* sliderWidget = slider.AddBehavior<platform::SliderWidget>();
    // The maximum is raised before the value is set, so that 5 already lies within the range.
    sliderWidget->SetMaxValue(12.0F);
    sliderWidget->SetWholeNumbers(true);
    sliderWidget->SetValue(5.0F);
    script->slider = sliderWidget;
    // Positions count from the slider's centre, so its left end is at -180. Five steps of 30
    // pixels lead to -180 + 150 = -30. A change to the range, the width or the value has to be
    // carried over to this number.
    widgets.SliderHandle = &Widget(slider, "SliderHandle", {-30.0F, 0.0F}, {20.0F, 20.0F}, false);
    // Marks the right end: centred at 175 and 10 wide, it reaches exactly to 180. Its centre is
    // 355 pixels from the left end, about 11.8 steps, which rounds to the maximum of 12.
    widgets.SliderHandleEnd =
        &Widget(slider, "SliderHandleEnd", {175.0F, 0.0F}, {10.0F, 10.0F}, false, false);
    widgets.SliderValueText = &Text(canvas, "SliderValueText", {900.0F, 300.0F});
    script->sliderValue = widgets.SliderValueText;

    SceneObject& window = Widget(canvas, "Window", {1400.0F, 500.0F}, {300.0F, 200.0F}, true);
    auto* windowView = window.AddBehavior<ui::engine::WindowKBehavior>();
    // The window is 200 high, so its top edge is at 100. A bar 30 high and centred at 85 spans 70
    // to 100 and lies flush with that edge.
    SceneObject& header = Widget(window, "HeaderBar", {0.0F, 85.0F}, {300.0F, 30.0F}, false);
    windowView->SetHeaderBar(header.AddBehavior<ui::engine::DraggableKBehavior>());
    // Lies inside the right end of the header bar, from 125 to 145 across and 75 to 95 up, but is
    // a child of the window and not of the bar.
    SceneObject& close = Widget(window, "CloseButton", {135.0F, 85.0F}, {20.0F, 20.0F}, false);
    windowView->SetCloseButton(close.AddBehavior<ui::engine::ButtonKBehavior>());
    script->window = windowView;

    // Comes last, when every widget pointer in the struct has been filled in.
    a_component.AddBehavior<TestUISystemTest>()->SetWidgets(widgets);
}

}  // namespace

// Made once, on the first call, and kept until the program ends, so callers may hold on to the
// reference.
const std::vector<SuiteScene>& ControlSuiteScenes() {
    static const std::vector<SuiteScene>* s_scenes = new std::vector<SuiteScene>{
        ComponentScene("UISystemTests", "TestUISystemTest", WidgetScene),
        ComponentScene("ControlTests", "TestControlsSystemTest", ControlsScene),
        ComponentScene("ControlTests", "TestAbstractListControlUnitTest", ListSuite),
        ComponentScene("ControlTests", "TestPropertyAccessViewControlUnitTest", PropertySuite),
    };
    return *s_scenes;
}

}  // namespace kel::testing
