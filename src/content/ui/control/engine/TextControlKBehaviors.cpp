/*
 * Animates a call-out and scrolls a news text. For the call-out, a change of the start position
 * starts the routine drawSpec, which grows the line in two phases and then starts typeLabel to
 * write the text. The ticker needs no routine: its signal only replaces the text, while Update
 * moves it. Widgets are held through references that are fetched again after each wait, because a
 * widget may disappear while a routine is suspended.
 */
#include "content/ui/control/engine/TextControlKBehaviors.h"

#include <cmath>
#include <memory>
#include <string>

#include "content/ui/control/Keys.h"
#include "core/basic/SlotDelegate.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "ui/ui/engine/ViewSupport.h"

namespace vandrel::ui::control::engine {

using kel::basic::BasicSignalParameterPtr;
using kel::basic::SlotDelegate;
using kel::ui::engine::AddViewProperty;
using kel::ui::engine::BindIntoView;

namespace {

// This is the duration of one line phase in seconds, so a larger value draws more slowly. With a
// frame time of 0.02 s, t grows by 0.04 a step and a phase takes about 25 steps.
constexpr float kDrawSpeed = 0.5F;
constexpr platform::Vector3 kRest{0.0F, 0.0F, -1.0F};
constexpr platform::Vector3 kCorner{-50.0F, 70.0F, -1.0F};
constexpr platform::Vector3 kEnd{-100.0F, 70.0F, -1.0F};
constexpr double kTypingPause = 0.1;

}  // namespace

// Both properties are added under the keys that initComponent later binds to the call-out, so they
// have to exist before any binding.
SpecKBehavior::SpecKBehavior()
    : m_label(AddViewProperty(*this, Keys::SpecControl().Label, std::string())),
      m_startPos(AddViewProperty(*this, Keys::SpecControl().StartPos, platform::Vector3::Zero())) {}

bool SpecKBehavior::initComponent(const kel::mvc::KComponentPtr& a_component) {
    if (!UIItemKBehavior::initComponent(a_component)) {
        return false;
    }
    m_callOut = std::dynamic_pointer_cast<Spec>(a_component);
    if (m_callOut == nullptr) {
        return refuse(a_component, "Spec");
    }
    m_callOut->InitSpec();
    const auto& keys = Keys::SpecControl();
    BindIntoView(*this, m_callOut, keys.Label);
    BindIntoView(*this, m_callOut, keys.StartPos);
    (void)DefaultObject()->Connect(this, keys.StartPos,
                                   SlotDelegate(this, &SpecKBehavior::startPosSlot));
    return true;
}

void SpecKBehavior::RemoveComponent() {
    m_callOut = nullptr;
    UIItemKBehavior::RemoveComponent();
}

void SpecKBehavior::startPosSlot(const BasicSignalParameterPtr& /*a_parameter*/) {
    (void)StartRoutine(drawSpec());
}

platform::Routine SpecKBehavior::drawSpec() {
    platform::LineWidget* line = m_lineRenderer.Get();
    if (line == nullptr) {
        co_return;
    }
    // A line with more than three points keeps its count; only the first three are set here.
    if (line->PositionCount() < 3) {
        line->SetPositionCount(3);
    }
    // With all three points in one place, the line has no length when a drawing begins.
    for (std::size_t i = 0; i < 3; ++i) {
        line->SetPosition(i, kRest);
    }
    if (platform::TextWidget* text = m_engineLabel.Get()) {
        text->SetText("");
    }
    const auto& time = GetEngine().Time();
    platform::Vector3 start = line->GetPosition(2);
    // t grows before the point is set, so the first pass already moves it and the last one runs
    // with t at 1 or just above.
    for (float t = 0.0F; t < 1.0F;) {
        t += time.DeltaTime() / kDrawSpeed;
        if (platform::LineWidget* alive = m_lineRenderer.Get()) {
            alive->SetPosition(1, platform::Lerp(start, kCorner, t));
        }
        co_yield platform::WaitForFixedStep{};
    }
    // The second phase starts from where point 1 really stopped. Point 0 has rested until now and
    // jumps there on its first step, then runs on to the end, while point 2 stays at rest.
    if (platform::LineWidget* alive = m_lineRenderer.Get()) {
        start = alive->GetPosition(1);
    }
    for (float t = 0.0F; t < 1.0F;) {
        t += time.DeltaTime() / kDrawSpeed;
        if (platform::LineWidget* alive = m_lineRenderer.Get()) {
            alive->SetPosition(0, platform::Lerp(start, kEnd, t));
        }
        co_yield platform::WaitForFixedStep{};
    }
    (void)StartRoutine(typeLabel());
}

platform::Routine SpecKBehavior::typeLabel() {
    // The copy keeps the loop valid and the text uniform if the property changes between two
    // characters.
    const std::string label = m_label->Value();
    for (const char character : label) {
        if (platform::TextWidget* text = m_engineLabel.Get()) {
            text->SetText(text->Text() + character);
        }
        // The pause starts only after the next frame has come and also follows the last character,
        // so five characters take a little over 0.5 s.
        co_yield platform::NextFrame{};
        co_yield platform::WaitForSeconds{kTypingPause};
    }
}

bool TickerKBehavior::initComponent(const kel::mvc::KComponentPtr& a_component) {
    if (!UIItemKBehavior::initComponent(a_component)) {
        return false;
    }
    m_ticker = std::dynamic_pointer_cast<Ticker>(a_component);
    if (m_ticker == nullptr) {
        return refuse(a_component, "Ticker");
    }
    (void)m_ticker->Connect(this, Keys::Ticker().TickerText,
                            SlotDelegate(this, &TickerKBehavior::textSlot));
    return true;
}

void TickerKBehavior::RemoveComponent() {
    m_ticker = nullptr;
    UIItemKBehavior::RemoveComponent();
}

void TickerKBehavior::textSlot(const BasicSignalParameterPtr& /*a_parameter*/) {
    // After RemoveComponent the ticker is null, and a late signal leaves the text unchanged.
    if (platform::TextWidget* text = m_tickerLabel.Get(); text != nullptr && m_ticker != nullptr) {
        text->SetText(m_ticker->Text());
    }
}

void TickerKBehavior::Update() {
    platform::TextWidget* text = m_tickerLabel.Get();
    if (text == nullptr) {
        return;
    }
    auto* rect = text->Object().GetBehavior<platform::RectTransform>();
    if (rect == nullptr) {
        return;
    }
    const float width = rect->SizeDelta().x;
    platform::Vector2 position = rect->AnchoredPosition();
    // At the default speed of 3, a frame of 0.02 s gives a step of 6 units.
    const float step = GetEngine().Time().DeltaTime() * TickerSpeed * 100.0F;
    const float target = -width;
    // Moves one step towards the target from either side and lands exactly on it when no more than
    // a step is left. With a width of 200 and a step of 6, x = -195 goes to -200 and not to -201,
    // which then meets the test below.
    position.x = position.x - target > step
                     ? position.x - step
                     : (target - position.x > step ? position.x + step : target);
    rect->SetAnchoredPosition(position);
    // The absolute value also catches x at or beyond plus the width, so the spawn position must
    // lie closer than that or the text is put back every frame. Without a spawn position the text
    // stays at minus its width.
    if (std::fabs(position.x) >= width) {
        if (const platform::RectTransform* spawn = m_spawnPos.Get()) {
            text->Object().SetPosition(spawn->Object().Position());
        }
    }
}

}  // namespace vandrel::ui::control::engine
