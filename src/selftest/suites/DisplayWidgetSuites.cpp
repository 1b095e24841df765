/*
 * Checks that components and engine widgets stay in step once a view joins them. The item and
 * label suites mostly put the widget into a known state, hand a new component to the view's
 * SetComponent, then change the component and read the widget. The image suite loads the resource
 * into the component before that hand-over. The button suite runs the other way for pointer
 * events: a call on the view must come out as a signal of the button. PrepareTest has to fill the
 * handles before accessors such as view() and widget() are used, and CleanupTest empties them
 * again.
 */
#include "selftest/suites/DisplayWidgetSuites.h"

#include <memory>

#include "core/basic/KObject.h"
#include "core/mvc/Keys.h"
#include "data/resource/ImageResource.h"
#include "data/resource/ResourceId.h"
#include "platform/engine/AssetKinds.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/Vector.h"
#include "platform/engine/ui/RectTransform.h"
#include "selftest/TestAbort.h"
#include "selftest/mocks/SlotHelpers.h"
#include "ui/ui/Button.h"
#include "ui/ui/Image.h"
#include "ui/ui/Keys.h"
#include "ui/ui/Label.h"
#include "ui/ui/UIItem.h"

namespace kel::testing {

using basic::KObject;
using platform::Quaternion;
using platform::Vector3;
using structure::Key;

// --- TestItemUnitTest -----------------------------------------------------------------------

void TestItemUnitTest::Init() {
    using S = TestItemUnitTest;
    // The test functions are private and are reached through the member pointers registered here,
    // so a new one needs its own line. They need no fixed order, because each builds its own
    // component.
    addTest(&S::testInitItem, "Test init of Item");
    addTest(&S::testPositionChangedSignal, "Test position changed signal");
    addTest(&S::testRotationChangedSignal, "Test rotation changed signal");
    addTest(&S::testScaleChangedSignal, "Test scale changed signal");
    addTest(&S::testOpacityChangedSignal, "Test opacity changed signal");
    addTest(&S::testVisibleChangedSignal, "Test visible changed signal");
    addTest(&S::testEqualItem, "Test equal of Item");
}

// The view comes first because the object that carries the widgets is obtained from it. No
// component is bound yet: each test sets its engine values first and then calls SetComponent
// itself.
void TestItemUnitTest::PrepareTest() {
    ui::engine::UIItemKBehavior& view = m_itemKBehavior.Add(Object(), "UIItemKBehavior");
    (void)view.Object().AddBehavior<platform::RectTransform>();
    // This handle is kept because renderer() reads it. The rectangle transform added above needs
    // none, as the tests reach the placement through the view's object.
    m_engineRenderer = view.Object().AddBehavior<platform::WidgetRenderer>();
}

// The renderer sits on the view's object and goes with it, so the handle is cleared as well and
// does not outlast the widget it named.
void TestItemUnitTest::CleanupTest() {
    m_itemKBehavior.DestroyNow();
    m_engineRenderer = nullptr;
}

// The engine's equality is asked only when the exact comparison fails. Either answer is enough, so
// a rotation that differs in a component still passes if the engine regards both as the same.
bool TestItemUnitTest::quaternionsEqual(const Quaternion& a_q1, const Quaternion& a_q2) {
    const bool components =
        a_q1.x == a_q2.x && a_q1.y == a_q2.y && a_q1.z == a_q2.z && a_q1.w == a_q2.w;
    return components || a_q1 == a_q2;
}

ui::engine::UIItemKBehavior& TestItemUnitTest::view() const {
    return m_itemKBehavior.Checked("The view under test");
}

// Derived from the view on each call instead of being stored, so it passes through the same check
// as view() and leaves no second handle to clear in CleanupTest.
platform::SceneObject& TestItemUnitTest::transform() const {
    return view().Object();
}

// Usable only between PrepareTest and CleanupTest, since outside that span the handle holds no
// renderer.
platform::WidgetRenderer& TestItemUnitTest::renderer() const {
    return Checked(m_engineRenderer.Get(), "The widget renderer");
}

namespace {

// The name becomes the item's key. Most tests accept the default, while testEqualItem passes names
// of its own because there the key decides the result.
std::shared_ptr<ui::UIItem> NewItem(const char* a_name = "Item") {
    return KObject::Make<ui::UIItem>(Key(a_name));
}

}  // namespace

// Binds an item to a prepared view, then checks that the properties exist and that both sides
// agree. The item's values are compared with what the engine objects hold after binding, so this
// proves agreement but not which side supplied the value.
void TestItemUnitTest::testInitItem(TestResult& a_result) {
    // The explicit this-> is required: the new local is already in scope in its own initializer
    // and hides the method of the same name. The other tests that name a local after an accessor
    // do it for the same reason.
    platform::SceneObject& transform = this->transform();
    transform.SetLocalPosition(Vector3::Zero());
    transform.SetLocalRotation(Quaternion::Identity());
    transform.SetLocalScale(Vector3::Zero());
    // Full alpha matters for the Visible check at the end, which expects true. All engine values
    // are set before SetComponent so that binding meets a known state.
    renderer().SetAlpha(1.0F);
    const auto item = NewItem();
    view().SetComponent(item);
    const auto& placement = mvc::Keys::Transform();
    const auto& look = ui::Keys::Renderer();
    a_result.Verify(item->HasProperty(placement.Position),
                    " item was initilized, so Position property should exists.");
    a_result.Verify(item->HasProperty(placement.Rotation),
                    " item was initilized, so Rotation property should exists.");
    a_result.Verify(item->HasProperty(placement.Scale),
                    " item was initilized, so Scale property should exists.");
    a_result.Verify(item->HasProperty(look.Opacity),
                    " item was initilized, so Opacity property should exists.");
    a_result.Verify(item->HasProperty(look.Visible),
                    " item was initilized, so Visible property should exists.");
    a_result.Compare(item->Position(), transform.LocalPosition(),
                     " Item and ItemKBehavior have different position values ");
    a_result.Compare(item->Scale(), transform.LocalScale(),
                     " Item and ItemKBehavior have different scale values ");
    a_result.Compare(item->Rotation(), transform.LocalRotation(),
                     " Item and ItemKBehavior have different rotation values ");
    a_result.Compare(item->Opacity(), renderer().Alpha(),
                     " Item and ItemKBehavior have different Opacity values ");
    // Visibility has no counterpart read from the engine here, so it is compared with a constant.
    a_result.Compare(item->Visible(), true,
                     " Item and ItemKBehavior have different Visible values ");
}

// The start at zero differs from the (1, 1, 1) set later. Without that difference the last
// comparison could pass even if the change never reached the transform.
void TestItemUnitTest::testPositionChangedSignal(TestResult& a_result) {
    platform::SceneObject& transform = this->transform();
    transform.SetLocalPosition(Vector3::Zero());
    const auto item = NewItem();
    view().SetComponent(item);
    a_result.Compare(item->Position(), transform.LocalPosition(),
                     " Item and ItemKBehavior have different position values during init ");
    item->SetPosition({1.0F, 1.0F, 1.0F});
    a_result.Compare(
        transform.Position(), Vector3{1.0F, 1.0F, 1.0F},
        " Item and ItemKBehavior have different position values during setting item position ");
}

// Starts from the identity so that the rotation set afterwards is a real change.
void TestItemUnitTest::testRotationChangedSignal(TestResult& a_result) {
    platform::SceneObject& transform = this->transform();
    transform.SetLocalRotation(Quaternion::Identity());
    const auto item = NewItem();
    view().SetComponent(item);
    a_result.Compare(item->Rotation(), transform.LocalRotation(),
                     " Item and ItemKBehavior have different Rotation values during init ");
    // These components are not of unit length: 0.04 + 0.16 + 0.09 + 1 = 1.29. If the transform
    // stored a scaled version, the component test in quaternionsEqual would fail and the engine's
    // equality would decide.
    const Quaternion rotation{0.2F, 0.4F, 0.3F, 1.0F};
    item->SetRotation(rotation);
    a_result.Verify(
        quaternionsEqual(transform.LocalRotation(), rotation),
        " Item and ItemKBehavior have different Rotation values during setting item rotation ");
}

// Zero is the starting scale, so (2, 2, 2) on the transform can only come from the change made
// through the item.
void TestItemUnitTest::testScaleChangedSignal(TestResult& a_result) {
    platform::SceneObject& transform = this->transform();
    transform.SetLocalScale(Vector3::Zero());
    const auto item = NewItem();
    view().SetComponent(item);
    a_result.Compare(item->Scale(), transform.LocalScale(),
                     " Item and ItemKBehavior have different scale values ");
    item->SetScale({2.0F, 2.0F, 2.0F});
    a_result.Compare(transform.LocalScale(), Vector3{2.0F, 2.0F, 2.0F},
                     " Item and ItemKBehavior have different scale values ");
}

void TestItemUnitTest::testOpacityChangedSignal(TestResult& a_result) {
    platform::WidgetRenderer& renderer = this->renderer();
    renderer.SetAlpha(1.0F);
    const auto item = NewItem();
    view().SetComponent(item);
    a_result.Compare(item->Opacity(), renderer.Alpha(),
                     " Item and ItemKBehavior have different Opacity values ");
    item->SetOpacity(0.5F);
    a_result.Compare(renderer.Alpha(), 0.5F,
                     " Item and ItemKBehavior have different Opacity values ");
}

void TestItemUnitTest::testVisibleChangedSignal(TestResult& a_result) {
    platform::WidgetRenderer& renderer = this->renderer();
    renderer.SetAlpha(1.0F);
    const auto item = NewItem();
    view().SetComponent(item);
    a_result.Compare(item->Visible(), true,
                     " Item and ItemKBehavior have different Visible values ");
    item->SetVisible(false);
    a_result.Compare(renderer.Alpha(), 0.0F,
                     " WidgetRenderer opacity should be 0.0f, because Visible is false ");
    // Changing the opacity of a hidden item must not reveal it, yet the value has to be remembered
    // for the next step.
    item->SetOpacity(0.5F);
    a_result.Compare(renderer.Alpha(), 0.0F,
                     " WidgetRenderer opacity should still be 0.0f, because Visible is false ");
    // Expecting 0.5 and not the initial 1.0 shows that the opacity set while hidden was kept, and
    // that showing the item does not restore the alpha from before.
    item->SetVisible(true);
    a_result.Compare(renderer.Alpha(), 0.5F,
                     " WidgetRenderer opacity should be 0.5f, because Visible is set to true ");
}

// Needs no view. The first two items are separate objects with the same name, so equality cannot
// rest on identity; the third is made the same way and differs only in its name.
void TestItemUnitTest::testEqualItem(TestResult& a_result) {
    const auto a = NewItem("Item1");
    const auto b = NewItem("Item1");
    const auto c = NewItem("Item3");
    a_result.Verify(a->Equals(b.get()), "Items must be equal ");
    a_result.VerifyNot(a->Equals(c.get()), "Items must not be equal ");
}

// --- TestLabelUnitTest ----------------------------------------------------------------------

void TestLabelUnitTest::Init() {
    using S = TestLabelUnitTest;
    // Each property with a change test below also has its existence checked in testInitLabel.
    addTest(&S::testInitLabel, "Test init of Label");
    addTest(&S::testTextChangedSignal, "Test text changed signal");
    addTest(&S::testBestFitChangedSignal, "Test bestFit changed signal");
    addTest(&S::testLineSpacingChangedSignal, "Test lineSpacing changed signal");
}

// The text widget goes onto the view's own object, and its handle is kept so that tests can read
// the engine side directly, without passing through the view.
void TestLabelUnitTest::PrepareTest() {
    ui::engine::LabelKBehavior& view = m_labelKBehavior.Add(Object(), "LabelKBehavior");
    m_engineLabel = view.Object().AddBehavior<platform::TextWidget>();
}

void TestLabelUnitTest::CleanupTest() {
    m_labelKBehavior.DestroyNow();
    m_engineLabel = nullptr;
}

ui::engine::LabelKBehavior& TestLabelUnitTest::view() const {
    return m_labelKBehavior.Checked("The view under test");
}

// Valid only after PrepareTest and before CleanupTest, like the handle it reads.
platform::TextWidget& TestLabelUnitTest::widget() const {
    return Checked(m_engineLabel.Get(), "The engine text widget");
}

namespace {

std::shared_ptr<ui::Label> NewLabel() {
    return KObject::Make<ui::Label>(Key("Label"));
}

}  // namespace

// The text is compared with what the widget holds after binding and not with the literal, so the
// test accepts either side as the source as long as both agree.
void TestLabelUnitTest::testInitLabel(TestResult& a_result) {
    platform::TextWidget& widget = this->widget();
    widget.SetText("label");
    const auto label = NewLabel();
    view().SetComponent(label);
    const auto& keys = ui::Keys::Item::Label();
    a_result.Verify(label->HasProperty(keys.Text),
                    " Label was initilized, so Text property should exists.");
    a_result.Verify(label->HasProperty(keys.BestFit),
                    " Label was initilized, so BestFit property should exists.");
    a_result.Verify(label->HasProperty(keys.LineSpacing),
                    " Label was initilized, so LineSpacing property should exists.");
    a_result.Compare(label->Text(), widget.Text(),
                     " Label and LabelKBehavior have different values");
}

// Checks both ends after the change: the widget must have received the new text, and the label
// must still hold it, which would fail if the view wrote the old text back.
void TestLabelUnitTest::testTextChangedSignal(TestResult& a_result) {
    platform::TextWidget& widget = this->widget();
    widget.SetText("label");
    const auto label = NewLabel();
    view().SetComponent(label);
    label->SetText("labelChanged");
    a_result.Compare(widget.Text(), std::string("labelChanged"),
                     " Engine Text should change, because Component Label changed ");
    a_result.Compare(label->Text(), std::string("labelChanged"),
                     " Label property did not changed ");
}

// The widget is set to false first, because a widget that already had best fit on would pass
// without any signal being delivered.
void TestLabelUnitTest::testBestFitChangedSignal(TestResult& a_result) {
    platform::TextWidget& widget = this->widget();
    widget.SetBestFit(false);
    const auto label = NewLabel();
    view().SetComponent(label);
    label->SetBestFit(true);
    a_result.Compare(widget.BestFit(), true,
                     " Engine BestFit should change, because Component BestFit changed ");
    a_result.Compare(label->BestFit(), true, " BestFit property did not changed ");
}

// Moves from 1.0 to 2.0, so a widget left at its starting value fails the first comparison.
void TestLabelUnitTest::testLineSpacingChangedSignal(TestResult& a_result) {
    platform::TextWidget& widget = this->widget();
    widget.SetLineSpacing(1.0F);
    const auto label = NewLabel();
    view().SetComponent(label);
    label->SetLineSpacing(2.0F);
    a_result.Compare(widget.LineSpacing(), 2.0F,
                     " Engine LineSpacing should change, because Component LineSpacing changed ");
    a_result.Compare(label->LineSpacing(), 2.0F, " LineSpacing property did not changed ");
}

// --- TestImageUnitTest ----------------------------------------------------------------------

void TestImageUnitTest::Init() {
    using S = TestImageUnitTest;
    addTest(&S::testInitImage, "Test init of image");
    addTest(&S::testImageResourceChangedSlot, "Test ImageResource changed signal");
    addTest(&S::testImageResourceProperty, "Test image resource property");
}

// Leaves the widget without a sprite from the test; the picture comes with the LoadedImage that
// each function binds.
void TestImageUnitTest::PrepareTest() {
    ui::engine::ImageKBehavior& view = m_imageKBehavior.Add(Object(), "ImageKBehavior");
    m_engineImage = view.Object().AddBehavior<platform::ImageWidget>();
}

void TestImageUnitTest::CleanupTest() {
    m_imageKBehavior.DestroyNow();
    m_engineImage = nullptr;
}

ui::engine::ImageKBehavior& TestImageUnitTest::view() const {
    return m_imageKBehavior.Checked("The view under test");
}

platform::ImageWidget& TestImageUnitTest::widget() const {
    return Checked(m_engineImage.Get(), "The engine picture widget");
}

namespace {

// The resource of every image function and the image loaded with it.
struct LoadedImage {
    // Declared before the image, and members are initialized in that order. Both exist by the time
    // the constructor body runs, so Load can be given the finished resource.
    std::shared_ptr<resource::ImageResource> r = std::make_shared<resource::ImageResource>(
        resource::MakeResourceId(Key("ImageResource"), Key("ResourceCategory")),
        std::make_shared<platform::Picture>("ImageResource", 1, 1));
    std::shared_ptr<ui::Image> i = KObject::Make<ui::Image>(Key("Image"));

    // Loading happens on construction, so a test binds an image that was given its resource before
    // the view saw it. The sprite therefore has to arrive as part of binding.
    LoadedImage() { i->Load(r); }
};

}  // namespace

// Looks only at the properties of the image; the sprite on the widget is the subject of the two
// tests that follow.
void TestImageUnitTest::testInitImage(TestResult& a_result) {
    const LoadedImage image;
    view().SetComponent(image.i);
    const auto& keys = ui::Keys::Resource();
    a_result.Verify(image.i->HasProperty(keys.ResourceId),
                    "Image was initilized, so ResourceId property should exists.");
    a_result.Verify(image.i->HasProperty(keys.ImageResource),
                    "Image was initilized, so ImageResource property should exists.");
}

void TestImageUnitTest::testImageResourceChangedSlot(TestResult& a_result) {
    platform::ImageWidget& widget = this->widget();
    const LoadedImage image;
    view().SetComponent(image.i);
    const ui::SpriteResourcePtr shown = image.i->Resource();
    // The null test comes first so that an image without a resource fails the check instead of
    // being dereferenced.
    a_result.Verify(shown != nullptr && widget.Sprite() == shown->Object(),
                    "Image and ImageKBehavior have different Sprites");
}

void TestImageUnitTest::testImageResourceProperty(TestResult& a_result) {
    platform::ImageWidget& widget = this->widget();
    const LoadedImage image;
    view().SetComponent(image.i);
    // Compares with the very resource that was loaded, so an equal copy would not do. The next
    // check then follows that resource's object to the widget, where testImageResourceChangedSlot
    // goes through whatever the image returns.
    a_result.Verify(image.i->Resource() == image.r, "Image has wrong Image Resource");
    a_result.Verify(widget.Sprite() == image.r->Object(), "Image has wrong Image Resource");
}

// --- TestButtonUnitTest ---------------------------------------------------------------------

void TestButtonUnitTest::Init() {
    using S = TestButtonUnitTest;
    addTest(&S::testClickEvent, " Test if button recevies engine click event signal ");
    addTest(&S::testPressedEvent, " Test if button recevies engine pressed event signal ");
    addTest(&S::testEnteredEvent, " Test if button recevies engine entered event signal ");
    addTest(&S::testExitedEvent, " Test if button recevies engine exited event signal ");
    addTest(&S::testReleasedEvent, " Test if button recevies engine released event signal ");
    addTest(&S::testInteractableChangeSignal, " Test if component recevies enbaled change signal ");
}

// The pointer data is a member, so it is reset for each test; otherwise changes made to it during
// one test would carry into the next.
void TestButtonUnitTest::PrepareTest() {
    ui::engine::ButtonKBehavior& view = m_buttonKBehavior.Add(Object(), "ButtonKBehavior");
    m_engineButton = view.Object().AddBehavior<platform::ButtonWidget>();
    m_pointerEventData = platform::PointerEventData{};
}

void TestButtonUnitTest::CleanupTest() {
    m_buttonKBehavior.DestroyNow();
    m_engineButton = nullptr;
}

// Defined in this source file because its callers are all here; each lambda gives it a new type,
// so a call from another source file would find no instantiation to link to.
template <class Handler>
void TestButtonUnitTest::checkSignal(TestResult& a_result, const Key& a_signal, Handler a_handler,
                                     const char* a_message) {
    ui::engine::ButtonKBehavior& view = m_buttonKBehavior.Checked("The view under test");
    const auto b = KObject::Make<ui::Button>(Key("Button"));
    // Binding comes before the connection, so signals raised by binding itself cannot flip the
    // flag.
    view.SetComponent(b);
    const Flag flag = NewFlag();
    // The slot inverts the flag instead of setting it, so a signal delivered twice ends where it
    // began and fails the check just as a missing one does.
    b->Connect(view.KObject().get(), a_signal, ToggleSlot(flag));
    // The flag is read straight after this call, so the signal has to be delivered before the
    // handler returns.
    a_handler(view, *b);
    a_result.Verify(*flag, a_message);
}

// Calls the view's handler directly, with no real input involved. The lambda may capture this
// because checkSignal runs it at once and does not store it.
void TestButtonUnitTest::testClickEvent(TestResult& a_result) {
    checkSignal(
        a_result, ui::Keys::Signal::Input().Clicked,
        [this](ui::engine::ButtonKBehavior& a_view, ui::Button&) {
            a_view.OnPointerClick(m_pointerEventData);
        },
        " Clicked Signal not recevied ");
}

void TestButtonUnitTest::testPressedEvent(TestResult& a_result) {
    checkSignal(
        a_result, ui::Keys::Signal::Input().Pressed,
        [this](ui::engine::ButtonKBehavior& a_view, ui::Button&) {
            a_view.OnPointerDown(m_pointerEventData);
        },
        " Pressed Signal not recevied ");
}

// Entering is tested alone, with no exit or press before or after it.
void TestButtonUnitTest::testEnteredEvent(TestResult& a_result) {
    checkSignal(
        a_result, ui::Keys::Signal::Input().Entered,
        [this](ui::engine::ButtonKBehavior& a_view, ui::Button&) {
            a_view.OnPointerEnter(m_pointerEventData);
        },
        " Enter Signal not recevied ");
}

void TestButtonUnitTest::testExitedEvent(TestResult& a_result) {
    checkSignal(
        a_result, ui::Keys::Signal::Input().Exited,
        [this](ui::engine::ButtonKBehavior& a_view, ui::Button&) {
            a_view.OnPointerExit(m_pointerEventData);
        },
        " Exit Signal not recevied ");
}

// The release is sent without a preceding press, so the view has to forward it regardless of any
// earlier pointer event.
void TestButtonUnitTest::testReleasedEvent(TestResult& a_result) {
    checkSignal(
        a_result, ui::Keys::Signal::Input().Released,
        [this](ui::engine::ButtonKBehavior& a_view, ui::Button&) {
            a_view.OnPointerUp(m_pointerEventData);
        },
        " Released Signal not recevied ");
}

// Here the change starts at the button and not at the view, so the handler ignores the view and
// needs no pointer data. The key of the Enabled property serves as the signal key.
void TestButtonUnitTest::testInteractableChangeSignal(TestResult& a_result) {
    checkSignal(
        a_result, mvc::Keys::Component().Enabled,
        [](ui::engine::ButtonKBehavior&, ui::Button& a_button) { a_button.SetEnabled(false); },
        " Enabled Change Signal not recevied ");
}

}  // namespace kel::testing
