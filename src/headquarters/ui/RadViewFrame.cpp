/*
 * Keeps a label in step with the Rad of a holder it does not own, and switches between a cost and
 * a gain display. Load moves the signal connection from the old holder to the new one, and each
 * signal leads through radChanged to showBalance, which reads the value afresh. The cost and gain
 * methods work apart from the holder and share m_gainMode and m_lastGain.
 */
#include "headquarters/ui/RadViewFrame.h"

#include <string>

#include "battlefield/game/crafting/Keys.h"
#include "core/debug/Logger.h"
#include "core/structure/StaticKey.h"
#include "ui/ui/SignalFollowing.h"

namespace vandrel::ui {

using kel::basic::KObject;
using kel::structure::StaticKey;

namespace {
// One key names both the signal followed and the property read, so the two cannot drift apart.
const kel::structure::Key& RadKey() {
    return kel::game::crafting::Keys::Stat().Rad;
}
}  // namespace

RadViewFrame::RadViewFrame(kel::structure::Key a_id)
    : Frame(std::move(a_id)),
      m_radLabel(KObject::Make<kel::ui::Label>(StaticKey<"RadAmountLabel">())),
      m_costContainer(KObject::Make<kel::mvc::KComponent>(StaticKey<"RadCostContainer">())),
      m_costLabel(KObject::Make<kel::ui::Label>(StaticKey<"RadCostLabel">())),
      m_generateContainer(
          KObject::Make<kel::mvc::KComponent>(StaticKey<"RadGenerateContainer">())),
      m_generateLabel(KObject::Make<kel::ui::Label>(StaticKey<"RadGenerateLabel">())),
      m_generateDragButton(
          KObject::Make<kel::ui::controls::DragButtonControl>(StaticKey<"RadGenerateButton">())),
      m_radSlot(this, &RadViewFrame::radChanged) {}

void RadViewFrame::Load(const kel::basic::KObjectPtr& a_holder) {
    // The old connection is dropped with the same m_radSlot that made it, so loading the same
    // holder twice does not connect it twice. A holder that no longer exists needs no
    // disconnecting.
    if (const auto previous = m_holder.lock()) {
        (void)kel::ui::FollowSignal(previous.get(), this, RadKey(), m_radSlot, false);
    }
    m_holder.reset();
    if (a_holder == nullptr) {
        return;
    }
    m_holder = a_holder;
    // Not fatal: the balance is still shown once below, but without the signal it does not follow
    // later changes.
    if (!kel::ui::FollowSignal(a_holder.get(), this, RadKey(), m_radSlot, true)) {
        kel::debug::Logger::Warning("RadViewFrame",
                                    "RadViewFrame follows a holder without the signal Rad");
    }
    showBalance();
}

void RadViewFrame::HideAll() {
    m_generateContainer->SetObjectEnabled(false);
    m_costContainer->SetObjectEnabled(false);
    m_gainMode = false;
}

// Gain mode is left as it is, so a cost can cover a gain for a while: ShowGenerate(30),
// ShowCosts(50), HideCosts shows "30", "50 Rad", then "30" again.
void RadViewFrame::ShowCosts(std::int32_t a_costs) {
    m_generateContainer->SetObjectEnabled(false);
    m_costContainer->SetObjectEnabled(true);
    m_costLabel->SetText(std::to_string(a_costs) + " Rad");
}

void RadViewFrame::HideCosts() {
    m_costContainer->SetObjectEnabled(false);
    if (m_gainMode) {
        ShowGenerate(m_lastGain);
    }
}

void RadViewFrame::ShowGenerate(std::int32_t a_amount) {
    m_generateContainer->SetObjectEnabled(true);
    m_costContainer->SetObjectEnabled(false);
    m_generateLabel->SetText(std::to_string(a_amount));
    m_gainMode = true;
    m_lastGain = a_amount;
}

void RadViewFrame::radChanged(const kel::basic::BasicSignalParameterPtr&) {
    showBalance();
}

void RadViewFrame::showBalance() {
    const auto holder = m_holder.lock();
    if (holder == nullptr) {
        return;
    }
    // A holder without the property gives an empty label, not a misleading "0".
    const auto rad = holder->Property<std::int32_t>(RadKey());
    m_radLabel->SetText(rad != nullptr ? std::to_string(rad->Value()) : std::string());
}

}  // namespace vandrel::ui
