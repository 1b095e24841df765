/*
 * Fills UI lists and property views with small known models and checks what the views show after
 * loading, changing and unloading. Each suite binds a control to a view from the scene, or to one
 * it adds itself, loads a model into the control and then compares the control, its view and the
 * scene with that model. The system suite does its work while preparing and leaves the filled
 * scene to a person. Scene references go through Checked where a function cannot go on without
 * them, so a scene wired incompletely ends in a TestAbort that names the part.
 */
#include "selftest/suites/ControlSuites.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "core/basic/Format.h"
#include "core/basic/Keys.h"
#include "core/basic/SlotDelegate.h"
#include "core/debug/Logger.h"
#include "core/mvc/TableId.h"
#include "core/stats/StatInt.h"
#include "core/stats/StatSet.h"
#include "data/resource/TemplateResourceManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/ui/TextWidget.h"
#include "selftest/TestAbort.h"
#include "ui/ui/Image.h"
#include "ui/ui/Label.h"
#include "ui/ui/controls/Keys.h"
#include "ui/ui/controls/PropertyAccessViewControl.h"
#include "ui/ui/engine/ImageKBehavior.h"
#include "ui/ui/engine/LabelKBehavior.h"

namespace kel::testing {

using structure::Key;

namespace {

std::shared_ptr<ui::Image> MakeImage(const char* a_id) {
    return basic::KObject::Make<ui::Image>(Key(a_id));
}

// Makes a new manager on each call, so the suites share no templates through this helper. The view
// is taken by reference; callers check the scene reference first.
void BindTemplateManager(resource::engine::TemplateResourceManagerKBehavior& a_view) {
    a_view.SetComponent(
        basic::KObject::Make<resource::TemplateResourceManager>(Key("ResourceManager")));
}

// A new int stat of the id and value.
stats::IStatPtr Stat(const char* a_id, std::int32_t a_value) {
    return std::make_shared<stats::StatInt>(Key(a_id), a_value);
}

// The text of the first text widget at or below the view.
std::string TextOf(const platform::Ref<ui::engine::PropertyTextViewControlKBehavior>& a_view) {
    // The inner Checked covers a scene reference that was not set, the outer one a view that has
    // no text widget at or below its object, so the two cases abort with different messages.
    return Checked(Checked(a_view.Get(), "a property view")
                       .Object()
                       .GetBehaviorInChildren<platform::TextWidget>(true),
                   "the text widget of a property view")
        .Text();
}

}  // namespace

// Images and labels are the item types the suites here put into their models. Another item type
// needs its own pair here before this factory can serve it.
void TestTemplateUIFactoryMock::initTypes() {
    addType<ui::Image, ui::engine::ImageKBehavior>();
    addType<ui::Label, ui::engine::LabelKBehavior>();
}

// ---- TestControlsSystemTest ----

TestControlsSystemTest::TestControlsSystemTest()
    : m_subscriber(basic::KObject::Make<MockKObject>()) {}

void TestControlsSystemTest::Init() {
    addTest(&TestControlsSystemTest::testScroll, "Test scrolling element");
}

// Both lists follow the same order: bind the control to its view, load the model through the view,
// then attach the selection log.
void TestControlsSystemTest::Prepare() {
    BindTemplateManager(Checked(ResourceManagerBehavior.Get(), "ResourceManagerBehavior"));

    m_model = std::make_shared<ui::UIItemListModel>();
    const char* images[] = {"TestImage", "TestImage2", "TestImage3", "TestImage4"};
    // The bound 4 repeats the length of the name array and must change with it. Image i goes to
    // table id i, so TestImage3 sits at 2.
    for (std::int32_t i = 0; i < 4; ++i) {
        m_model->Insert(mvc::MakeTableId(i), MakeImage(images[i]));
    }
    m_listControl = basic::KObject::Make<ui::controls::AbstractListControl>(Key("listControl"));
    auto& list = Checked(AbstractListControlBehavior.Get(), "AbstractListControlBehavior");
    list.SetComponent(m_listControl);
    // The control is fetched back from the view instead of using m_listControl, so a view that did
    // not take its component aborts here.
    Checked(list.ListControl(), "the list's control").Load(m_model);
    // Connected after Load, so a change of the current item during loading is not logged.
    logSelections(m_listControl);

    m_tabListControl =
        basic::KObject::Make<ui::controls::AbstractListControl>(Key("tabListControl"));
    m_tabModel = std::make_shared<ui::UIItemListModel>();
    const char* tabs[][2] = {{"TestLabel", "Tab1"}, {"TestLabel2", "Tab2"}};
    // Each pair holds the label's id and then its visible text. The text is set before the label
    // enters the model, so the label is complete when the list receives it.
    for (std::int32_t i = 0; i < 2; ++i) {
        auto label = basic::KObject::Make<ui::Label>(Key(tabs[i][0]));
        label->SetText(tabs[i][1]);
        m_tabModel->Insert(mvc::MakeTableId(i), label);
    }
    auto& tabList = Checked(TabListControlBehavior.Get(), "TabListControlBehavior");
    tabList.SetComponent(m_tabListControl);
    Checked(tabList.ListControl(), "the tab list's control").Load(m_tabModel);
    logSelections(m_tabListControl);

    auto& properties =
        Checked(PropertyAccessViewControlBehavior.Get(), "PropertyAccessViewControlBehavior");
    properties.SetComponent(
        basic::KObject::Make<ui::controls::PropertyAccessViewControl>(Key("PropertyAccessView")));
    auto set = basic::KObject::Make<stats::StatSet>(Key("StatSet"));
    set->AddStat(Stat("TestProperty", 13));
    set->AddStat(Stat("TestProperty2", 33));
    Checked(properties.PropertyAccessViewControl(), "the property view's control").Load(set);
}

// The delegate holds the control weakly. A captured shared pointer would keep the control alive as
// long as its own connection exists.
void TestControlsSystemTest::logSelections(const ui::controls::AbstractListControlPtr& a_control) {
    const std::weak_ptr<ui::controls::AbstractListControl> watched = a_control;
    a_control->Connect(
        m_subscriber.get(), ui::controls::Keys::ListModel().CurrentItem,
        basic::SlotDelegate(
            basic::SlotGuard(m_subscriber.get()), [watched](const basic::BasicSignalParameterPtr&) {
                const auto control = watched.lock();
                if (control == nullptr) {
                    return;
                }
                // With no item selected the log line is still written, with an empty key in place
                // of the id.
                const ui::UIItemPtr item = control->CurrentItem();
                debug::Logger::Warning(
                    control->Type().Type(),
                    Format("Item selected {0}", item != nullptr ? item->Id() : Key()));
            }));
}

// Verifies nothing itself; the lists to scroll were filled in Prepare.
void TestControlsSystemTest::testScroll(TestResult&) {}

// ---- TestAbstractListControlUnitTest ----

void TestAbstractListControlUnitTest::Init() {
    addTest(&TestAbstractListControlUnitTest::testLoadModel, "Test if model is loaded");
    addTest(&TestAbstractListControlUnitTest::testChangeModel, "Test if model is changed");
}

void TestAbstractListControlUnitTest::Prepare() {
    BindTemplateManager(Checked(ResourceManagerBehavior.Get(), "ResourceManagerBehavior"));
}

// Builds the fixture from the view inwards: factory and layout are set before the component is
// bound, and the model is loaded last, so both are in place when the first items arrive. Each
// function therefore starts with two images at ids 0 and 1.
void TestAbstractListControlUnitTest::PrepareTest() {
    m_listControl = basic::KObject::Make<ui::controls::AbstractListControl>(Key("listControl"));
    auto& view = m_abstractListControlBehavior.Add(Object(), "AbstractListControlKBehavior");
    view.SetFactory(Object().GetBehaviorInChildren<ui::engine::UIItemTemplateFactory>(true));
    // Without a Layout this step is skipped, and compareListAndModel later aborts on the missing
    // reference.
    if (platform::SceneObject* layout = Layout.Get()) {
        view.SetLayout(layout->GetBehavior<platform::StackLayout>());
    }
    view.SetComponent(m_listControl);
    m_model = std::make_shared<ui::UIItemListModel>();
    m_model->Insert(mvc::MakeTableId(0), MakeImage("TestImage"));
    m_model->Insert(mvc::MakeTableId(1), MakeImage("TestImage2"));
    m_listControl->Load(m_model);
}

// The item views sit below Layout, not below the fixture object, so destroying the list view is
// not relied on to remove them. Left in place, they would be among the image views the next
// function collects.
void TestAbstractListControlUnitTest::CleanupTest() {
    m_abstractListControlBehavior.DestroyNow();
    if (platform::SceneObject* layout = Layout.Get()) {
        for (ui::engine::ImageKBehavior* image :
             layout->GetBehaviorsInChildren<ui::engine::ImageKBehavior>(true)) {
            // The search starts at the layout object itself, which belongs to the scene and is
            // needed by the next function, so it is spared. Objects already on their way out are
            // not destroyed a second time.
            if (&image->Object() != layout && !image->Object().IsBeingDestroyed()) {
                layout->GetEngine().DestroyImmediate(&image->Object());
            }
        }
    }
}

// Walks from the model outwards: each entry must be among the control's items, have a view in the
// view's table, and that view must be one of the image views found below Layout.
void TestAbstractListControlUnitTest::compareListAndModel(TestResult& a_result) {
    const auto& view = m_abstractListControlBehavior.Checked("the list view");
    const platform::SceneObject& layout = Checked(Layout.Get(), "Layout");
    const std::vector<ui::engine::ImageKBehavior*> images =
        layout.GetBehaviorsInChildren<ui::engine::ImageKBehavior>(true);
    const std::vector<ui::UIItemPtr> items = Checked(m_listControl, "the control").Items();
    const auto& entries = Checked(m_model, "the model").Entrys();
    for (const auto& entry : entries) {
        const ui::UIItemPtr& value = entry->Value();
        a_result.Verify(std::find(items.begin(), items.end(), value) != items.end(),
                        "model entry is missing on the list");
        ui::engine::UIItemKBehavior* itemView = view.ViewOf(value);
        a_result.Verify(itemView != nullptr,
                        "model entry is missing on the dictionary of behavior");
        // Checked stops the function before a missing view is dereferenced. A view of another type
        // turns into null in the cast and then fails the search below.
        auto* image = dynamic_cast<ui::engine::ImageKBehavior*>(
            &Checked(itemView, "the view of model entry " + value->Id().FullPath()));
        a_result.Verify(std::find(images.begin(), images.end(), image) != images.end(),
                        "model entry is missing on the dictionary of behavior");
    }
    // Catches surplus items, which the loop over the model cannot see. If the control kept the
    // third image after its removal, both remaining entries would pass, but 2 would be compared
    // with 3.
    a_result.Compare<std::int32_t>(m_model->ColumnCount(), static_cast<std::int32_t>(items.size()),
                                   "model size and list size are different");
}

void TestAbstractListControlUnitTest::testLoadModel(TestResult& a_result) {
    compareListAndModel(a_result);
}

// Takes the model from two entries to three, back to two and then to four, comparing the whole
// chain after each step.
void TestAbstractListControlUnitTest::testChangeModel(TestResult& a_result) {
    compareListAndModel(a_result);
    // The flag is shared with the delegate, so it stays valid even if an abort leaves this
    // function before the connection is cut.
    const auto changed = std::make_shared<bool>(false);
    const auto mock = basic::KObject::Make<MockKObject>();
    m_listControl->Connect(
        mock.get(), basic::Keys::Signal().CountChanged,
        basic::SlotDelegate(basic::SlotGuard(mock.get()),
                            [changed](const basic::BasicSignalParameterPtr&) { *changed = true; }));
    m_model->Insert(mvc::MakeTableId(2), MakeImage("TestImage3"));
    // Read directly after the insert, so the signal has to arrive within that call.
    a_result.Verify(*changed, "changed signal not received");
    compareListAndModel(a_result);

    *changed = false;
    m_model->Remove(mvc::MakeTableId(2));
    // The flag was cleared before the removal, so the signal of the earlier insert cannot satisfy
    // this check.
    a_result.Verify(*changed, "changed signal not received");
    compareListAndModel(a_result);

    *changed = false;
    m_model->Insert(mvc::MakeTableId(2), MakeImage("TestImage3"));
    m_model->Insert(mvc::MakeTableId(3), MakeImage("TestImage4"));
    // One flag covers both inserts: it shows that at least one signal came, not that there were
    // two.
    a_result.Verify(*changed, "changed signal not received");
    compareListAndModel(a_result);
    // The control is a member and outlives this function, while the subscriber is local, so the
    // connection is cut before the subscriber goes.
    mock->DisconnectEstablishedConnections();
}

// ---- TestPropertyAccessViewControlUnitTest ----

void TestPropertyAccessViewControlUnitTest::Init() {
    addTest(&TestPropertyAccessViewControlUnitTest::testLoadModel, "Test if model is loaded");
    addTest(&TestPropertyAccessViewControlUnitTest::testChangeModel, "Test if model is changed");
    addTest(&TestPropertyAccessViewControlUnitTest::testUnloadModel, "Test if model is unloaded");
}

// One control serves the three functions. Nothing is reset between them; each begins with
// loadModel, which puts a fresh set in place of the one before.
void TestPropertyAccessViewControlUnitTest::Prepare() {
    Checked(PropertyAccessViewControlBehavior.Get(), "PropertyAccessViewControlBehavior")
        .SetComponent(
            basic::KObject::Make<ui::controls::PropertyAccessViewControl>(Key("StatShower")));
}

basic::KObjectPtr TestPropertyAccessViewControlUnitTest::loadModel() {
    auto set = basic::KObject::Make<stats::StatSet>(Key("TestPropertyModel"));
    set->AddStat(Stat("TestProperty", 99));
    set->AddStat(Stat("TestProperty2", 13));
    set->AddStat(Stat("TestProperty3", 33));
    Checked(Checked(PropertyAccessViewControlBehavior.Get(), "PropertyAccessViewControlBehavior")
                .PropertyAccessViewControl(),
            "the access view's control")
        .Load(set);
    // Returned so that a test can write to the very set the control is showing.
    return set;
}

void TestPropertyAccessViewControlUnitTest::compareTexts(TestResult& a_result, const char* a_a,
                                                         const char* a_b, const char* a_c) {
    const struct {
        platform::Ref<ui::engine::PropertyTextViewControlKBehavior>& view;
        const char* text;
        const char* message;
    } checks[] = {
        {PropertyViewControlBehavior1, a_a, "Property 1 is not equal"},
        {PropertyViewControlBehavior2, a_b, "Property 2 is not equal"},
        {PropertyViewControlBehavior3, a_c, "Property 3 is not equal"},
    };
    for (const auto& check : checks) {
        a_result.Compare<std::string>(TextOf(check.view), check.text, check.message);
    }
}

void TestPropertyAccessViewControlUnitTest::testLoadModel(TestResult& a_result) {
    loadModel();
    compareTexts(a_result, "99", "13", "33");
}

// Writes to the set after it was loaded, without loading again, so the texts must follow the
// properties. The third text stays 33 throughout, which shows that a change does not spill over to
// other views.
void TestPropertyAccessViewControlUnitTest::testChangeModel(TestResult& a_result) {
    const basic::KObjectPtr set = loadModel();
    compareTexts(a_result, "99", "13", "33");
    set->SetProperty<std::int32_t>(Key("TestProperty"), 112);
    compareTexts(a_result, "112", "13", "33");
    set->SetProperty<std::int32_t>(Key("TestProperty"), 1);
    set->SetProperty<std::int32_t>(Key("TestProperty2"), 2);
    compareTexts(a_result, "1", "2", "33");
}

void TestPropertyAccessViewControlUnitTest::testUnloadModel(TestResult& a_result) {
    loadModel();
    // Proves the views were filled, so the empty texts below must come from Unload.
    compareTexts(a_result, "99", "13", "33");
    Checked(Checked(PropertyAccessViewControlBehavior.Get(), "PropertyAccessViewControlBehavior")
                .PropertyAccessViewControl(),
            "the access view's control")
        .Unload();
    const struct {
        platform::Ref<ui::engine::PropertyTextViewControlKBehavior>& view;
        const char* message;
    } checks[] = {
        {PropertyViewControlBehavior1, "Property 1 should be empty"},
        {PropertyViewControlBehavior2, "Property 2 should be empty"},
        {PropertyViewControlBehavior3, "Property 3 should be empty"},
    };
    for (const auto& check : checks) {
        a_result.Compare<std::string>(TextOf(check.view), "", check.message);
    }
}

}  // namespace kel::testing
