#include "selftest/scenes/ControlSuiteScenes.h"

#include <memory>
#include <string>

#include "core/structure/KeyHolderWriter.h"
#include "data/resource/engine/TemplateResourceManagerKBehavior.h"
#include "data/resource/engine/TemplateResourceSerialized.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Template.h"
#include "platform/engine/ui/ImageWidget.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/StackLayout.h"
#include "platform/engine/ui/TextWidget.h"
#include "selftest/suites/ControlSuites.h"
#include "ui/ui/engine/ImageKBehavior.h"
#include "ui/ui/engine/LabelKBehavior.h"

namespace kel::testing {
namespace {

namespace records = resource::engine;
using platform::SceneObject;
using structure::Key;

SceneObject& Child(SceneObject& a_parent, const std::string& a_name) {
    return *a_parent.GetEngine().CreateObject(a_name, &a_parent);
}

// A template manager view below the object with the image view and label view templates.
records::TemplateResourceManagerKBehavior& ItemViewTemplates(SceneObject& a_object) {
    records::TemplateResourceManagerKBehavior::Records templates;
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
    return *Child(a_object, "Templates")
                .AddBehavior<records::TemplateResourceManagerKBehavior>(std::move(templates));
}

// A widget object with a stack layout below the object.
SceneObject& LayoutObject(SceneObject& a_parent, bool a_horizontal) {
    SceneObject& layout = Child(a_parent, "Layout");
    layout.AddBehavior<platform::RectTransform>();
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
    Factory(list, a_templates, LayoutObject(list, a_horizontal));
    return *list.AddBehavior<ui::engine::AbstractListControlKBehavior>();
}

// A property text view with a text widget below the parent, showing the property of the id.
ui::engine::PropertyTextViewControlKBehavior& TextView(SceneObject& a_parent,
                                                       const std::string& a_property) {
    SceneObject& view = Child(a_parent, a_property);
    view.AddBehavior<platform::TextWidget>();
    auto* made = view.AddBehavior<ui::engine::PropertyTextViewControlKBehavior>();
    made->SetPropertyIdHolder(
        Child(view, "PropertyId").AddBehavior<structure::KeyHolderWriter>(Key(a_property)));
    return *made;
}

void ListSuite(SceneObject& a_component) {
    records::TemplateResourceManagerKBehavior& templates = ItemViewTemplates(a_component);
    SceneObject& layout = LayoutObject(a_component, false);
    Factory(a_component, templates, layout);
    auto* suite = a_component.AddBehavior<TestAbstractListControlUnitTest>();
    suite->SetResourceManagerBehavior(&templates);
    suite->SetLayout(&layout);
}

void PropertySuite(SceneObject& a_component) {
    SceneObject& shower = Child(a_component, "StatShower");
    auto* access = shower.AddBehavior<ui::engine::PropertyAccessViewControlKBehavior>();
    auto* suite = a_component.AddBehavior<TestPropertyAccessViewControlUnitTest>();
    suite->SetPropertyAccessViewControlBehavior(access);
    suite->SetPropertyViewControlBehaviors(&TextView(shower, "TestProperty"),
                                           &TextView(shower, "TestProperty2"),
                                           &TextView(shower, "TestProperty3"));
}

void ControlsScene(SceneObject& a_component) {
    records::TemplateResourceManagerKBehavior& templates = ItemViewTemplates(a_component);
    auto& list = ListView(a_component, "List", templates, false);
    auto& tabs = ListView(a_component, "TabList", templates, true);
    SceneObject& properties = Child(a_component, "PropertyAccessView");
    auto* access = properties.AddBehavior<ui::engine::PropertyAccessViewControlKBehavior>();
    TextView(properties, "TestProperty");
    TextView(properties, "TestProperty2");
    auto* suite = a_component.AddBehavior<TestControlsSystemTest>();
    suite->SetResourceManagerBehavior(&templates);
    suite->SetAbstractListControlBehavior(&list);
    suite->SetTabListControlBehavior(&tabs);
    suite->SetPropertyAccessViewControlBehavior(access);
}

}  // namespace

const std::vector<SuiteScene>& ControlSuiteScenes() {
    static const std::vector<SuiteScene>* s_scenes = new std::vector<SuiteScene>{
        ComponentScene("ControlTests", "TestControlsSystemTest", ControlsScene),
        ComponentScene("ControlTests", "TestAbstractListControlUnitTest", ListSuite),
        ComponentScene("ControlTests", "TestPropertyAccessViewControlUnitTest", PropertySuite),
    };
    return *s_scenes;
}

}  // namespace kel::testing
