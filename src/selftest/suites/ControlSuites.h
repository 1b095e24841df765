#pragma once
// The suites of the UI controls: the list control and the property access view control
// checked against the views their scenes give them, and a system suite that fills a scene of
// lists and property views for a person to try by hand (choosing an item logs "Item selected
// {0}"). TestTemplateUIFactoryMock is the item view factory of these scenes: images by image
// views, labels by label views.
//
// The list suite's view is added for each function on a fixture object below the suite's own
// object, so it is given the first item view factory at or below the suite's object and the
// layout of Layout, as it would find them there itself. Its change checks listen to the
// control's "CountChanged": that is what the control emits when its model gains or loses an
// entry (its properties do not change, so it emits no "ChangedSignal" then).

#include <memory>

#include "core/basic/KObject.h"
#include "core/basic/MetaType.h"
#include "core/structure/Key.h"
#include "data/resource/engine/TemplateResourceManagerKBehavior.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SceneObject.h"
#include "selftest/Test.h"
#include "selftest/TestResult.h"
#include "selftest/suites/FixtureBehavior.h"
#include "ui/ui/UIItemListModel.h"
#include "ui/ui/controls/AbstractListControl.h"
#include "ui/ui/engine/AbstractListControlKBehavior.h"
#include "ui/ui/engine/AccessViewControlKBehaviors.h"
#include "ui/ui/engine/PropertyTextViewControlKBehavior.h"
#include "ui/ui/engine/UIItemTemplateFactory.h"

namespace kel::testing {

class TestTemplateUIFactoryMock : public ui::engine::UIItemTemplateFactory {
protected:
    // Image by ImageKBehavior, Label by LabelKBehavior.
    void initTypes() override;
};

class TestControlsSystemTest : public SystemTest {
public:
    // The subscriber of the list controls' connections, of the type key "MockKObject".
    class MockKObject : public basic::KObject {
    public:
        [[nodiscard]] basic::MetaType Type() const override {
            return basic::MetaType(structure::Key("MockKObject"));
        }
    };

    TestControlsSystemTest();

    void Init() override;
    // Fills the lists, the tab list and the property view.
    void Prepare() override;
    void PrepareTest() override {}
    void CleanupTest() override {}
    void Cleanup() override {}

    // Scene data.
    void SetResourceManagerBehavior(resource::engine::TemplateResourceManagerKBehavior* a_view) {
        ResourceManagerBehavior = a_view;
    }
    void SetAbstractListControlBehavior(ui::engine::AbstractListControlKBehavior* a_view) {
        AbstractListControlBehavior = a_view;
    }
    void SetTabListControlBehavior(ui::engine::AbstractListControlKBehavior* a_view) {
        TabListControlBehavior = a_view;
    }
    void SetPropertyAccessViewControlBehavior(
        ui::engine::PropertyAccessViewControlKBehavior* a_view) {
        PropertyAccessViewControlBehavior = a_view;
    }

private:
    // Logs "Item selected {0}" with the control's current item whenever it changes.
    void logSelections(const ui::controls::AbstractListControlPtr& a_control);
    void testScroll(TestResult& a_result);

    platform::Ref<resource::engine::TemplateResourceManagerKBehavior> ResourceManagerBehavior;
    platform::Ref<ui::engine::AbstractListControlKBehavior> AbstractListControlBehavior;
    platform::Ref<ui::engine::AbstractListControlKBehavior> TabListControlBehavior;
    platform::Ref<ui::engine::PropertyAccessViewControlKBehavior> PropertyAccessViewControlBehavior;
    ui::controls::AbstractListControlPtr m_listControl;
    ui::UIItemListModelPtr m_model;
    ui::controls::AbstractListControlPtr m_tabListControl;
    ui::UIItemListModelPtr m_tabModel;
    std::shared_ptr<MockKObject> m_subscriber;
};

class TestAbstractListControlUnitTest : public UnitTest {
public:
    // The subscriber of the change check, of the type key "a_mock_kobject".
    class MockKObject : public basic::KObject {
    public:
        [[nodiscard]] basic::MetaType Type() const override {
            return basic::MetaType(structure::Key("a_mock_kobject"));
        }
    };

    void Init() override;
    // Binds a new template manager to ResourceManagerBehavior.
    void Prepare() override;
    // A new control, bound to a new list view, showing a new model of two images.
    void PrepareTest() override;
    // Destroys the list view, then every image view below Layout, at once.
    void CleanupTest() override;
    void Cleanup() override {}

    // Scene data.
    void SetResourceManagerBehavior(resource::engine::TemplateResourceManagerKBehavior* a_view) {
        ResourceManagerBehavior = a_view;
    }
    void SetLayout(platform::SceneObject* a_layout) { Layout = a_layout; }

private:
    // The model's entries against the control's items, the view's table and the image views
    // below Layout.
    void compareListAndModel(TestResult& a_result);
    void testLoadModel(TestResult& a_result);
    void testChangeModel(TestResult& a_result);

    platform::Ref<resource::engine::TemplateResourceManagerKBehavior> ResourceManagerBehavior;
    platform::Ref<platform::SceneObject> Layout;
    FixtureBehavior<ui::engine::AbstractListControlKBehavior> m_abstractListControlBehavior;
    ui::controls::AbstractListControlPtr m_listControl;
    ui::UIItemListModelPtr m_model;
};

class TestPropertyAccessViewControlUnitTest : public UnitTest {
public:
    void Init() override;
    // Binds a new control "StatShower" to PropertyAccessViewControlBehavior.
    void Prepare() override;
    void PrepareTest() override {}
    void CleanupTest() override {}
    void Cleanup() override {}

    // Scene data: the access view and the three text views below it.
    void SetPropertyAccessViewControlBehavior(
        ui::engine::PropertyAccessViewControlKBehavior* a_view) {
        PropertyAccessViewControlBehavior = a_view;
    }
    void SetPropertyViewControlBehaviors(ui::engine::PropertyTextViewControlKBehavior* a_first,
                                         ui::engine::PropertyTextViewControlKBehavior* a_second,
                                         ui::engine::PropertyTextViewControlKBehavior* a_third) {
        PropertyViewControlBehavior1 = a_first;
        PropertyViewControlBehavior2 = a_second;
        PropertyViewControlBehavior3 = a_third;
    }

private:
    // A new set "TestPropertyModel" of 99, 13 and 33, loaded into the control.
    basic::KObjectPtr loadModel();
    // Compares the texts of the three views with a, b and c.
    void compareTexts(TestResult& a_result, const char* a_a, const char* a_b, const char* a_c);
    void testLoadModel(TestResult& a_result);
    void testChangeModel(TestResult& a_result);
    void testUnloadModel(TestResult& a_result);

    platform::Ref<ui::engine::PropertyAccessViewControlKBehavior> PropertyAccessViewControlBehavior;
    platform::Ref<ui::engine::PropertyTextViewControlKBehavior> PropertyViewControlBehavior1;
    platform::Ref<ui::engine::PropertyTextViewControlKBehavior> PropertyViewControlBehavior2;
    platform::Ref<ui::engine::PropertyTextViewControlKBehavior> PropertyViewControlBehavior3;
};

}  // namespace kel::testing
