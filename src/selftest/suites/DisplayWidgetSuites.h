#pragma once
// The suites of the display widgets: a UI item, a label, an image and a button, each
// bound to its view over engine widgets; every function binds a fresh view, changes one
// side and compares the other. All functions are plain. The view and the widgets it
// works on sit together on a fixture object below the suite's own object, made in
// PrepareTest and destroyed at once in CleanupTest (the engine destroys whole objects).

#include "core/structure/Key.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ui/ButtonWidget.h"
#include "platform/engine/ui/ImageWidget.h"
#include "platform/engine/ui/PointerEvents.h"
#include "platform/engine/ui/TextWidget.h"
#include "platform/engine/ui/WidgetRenderer.h"
#include "selftest/Test.h"
#include "selftest/TestResult.h"
#include "selftest/suites/FixtureBehavior.h"
#include "ui/ui/Button.h"
#include "ui/ui/engine/ButtonKBehavior.h"
#include "ui/ui/engine/ImageKBehavior.h"
#include "ui/ui/engine/LabelKBehavior.h"
#include "ui/ui/engine/UIItemKBehavior.h"

namespace kel::testing {

class TestItemUnitTest : public UnitTest {
public:
    void Init() override;
    void Prepare() override {}
    // Adds a new view with a rectangle transform and a widget renderer.
    void PrepareTest() override;
    // Destroys them at once.
    void CleanupTest() override;
    void Cleanup() override {}

    // The rotations are equal component by component, or by the engine's rotation equality.
    [[nodiscard]] static bool quaternionsEqual(const platform::Quaternion& a_q1,
                                               const platform::Quaternion& a_q2);

private:
    [[nodiscard]] ui::engine::UIItemKBehavior& view() const;
    [[nodiscard]] platform::SceneObject& transform() const;
    [[nodiscard]] platform::WidgetRenderer& renderer() const;

    void testInitItem(TestResult& a_result);
    void testPositionChangedSignal(TestResult& a_result);
    void testRotationChangedSignal(TestResult& a_result);
    void testScaleChangedSignal(TestResult& a_result);
    void testOpacityChangedSignal(TestResult& a_result);
    void testVisibleChangedSignal(TestResult& a_result);
    void testEqualItem(TestResult& a_result);

    FixtureBehavior<ui::engine::UIItemKBehavior> m_itemKBehavior;
    platform::Ref<platform::WidgetRenderer> m_engineRenderer;
};

class TestLabelUnitTest : public UnitTest {
public:
    void Init() override;
    void Prepare() override {}
    // Adds a new view with an engine text widget.
    void PrepareTest() override;
    // Destroys both at once.
    void CleanupTest() override;
    void Cleanup() override {}

private:
    [[nodiscard]] ui::engine::LabelKBehavior& view() const;
    [[nodiscard]] platform::TextWidget& widget() const;

    void testInitLabel(TestResult& a_result);
    void testTextChangedSignal(TestResult& a_result);
    void testBestFitChangedSignal(TestResult& a_result);
    void testLineSpacingChangedSignal(TestResult& a_result);

    FixtureBehavior<ui::engine::LabelKBehavior> m_labelKBehavior;
    platform::Ref<platform::TextWidget> m_engineLabel;
};

class TestImageUnitTest : public UnitTest {
public:
    void Init() override;
    void Prepare() override {}
    // Adds a new view with an engine picture widget.
    void PrepareTest() override;
    // Destroys both at once.
    void CleanupTest() override;
    void Cleanup() override {}

private:
    [[nodiscard]] ui::engine::ImageKBehavior& view() const;
    [[nodiscard]] platform::ImageWidget& widget() const;

    void testInitImage(TestResult& a_result);
    void testImageResourceChangedSlot(TestResult& a_result);
    void testImageResourceProperty(TestResult& a_result);

    FixtureBehavior<ui::engine::ImageKBehavior> m_imageKBehavior;
    platform::Ref<platform::ImageWidget> m_engineImage;
};

class TestButtonUnitTest : public UnitTest {
public:
    void Init() override;
    void Prepare() override {}
    // Adds a new view, then an engine button widget (interactable), and makes the pointer
    // event the handlers are called with.
    void PrepareTest() override;
    // Destroys the button and the view at once.
    void CleanupTest() override;
    void Cleanup() override {}

private:
    // Binds a new button, connects under the signal key a slot that inverts a flag, calls
    // the handler with the view and the button and verifies the flag: exactly one delivery.
    template <class Handler>
    void checkSignal(TestResult& a_result, const structure::Key& a_signal, Handler a_handler,
                     const char* a_message);

    void testClickEvent(TestResult& a_result);
    void testPressedEvent(TestResult& a_result);
    void testEnteredEvent(TestResult& a_result);
    void testExitedEvent(TestResult& a_result);
    void testReleasedEvent(TestResult& a_result);
    void testInteractableChangeSignal(TestResult& a_result);

    FixtureBehavior<ui::engine::ButtonKBehavior> m_buttonKBehavior;
    platform::Ref<platform::ButtonWidget> m_engineButton;
    platform::PointerEventData m_pointerEventData;
};

}  // namespace kel::testing
