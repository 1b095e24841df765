/*
 * Asks the player to confirm paying Rad for an immediate finish, then carries it out or leads to
 * the insufficient dialog. Show stores the id and cost, applySlot has finish try the payment, and
 * afterBuySlot reopens this dialog after a successful purchase. The stored id, cost and message
 * must outlast hiding, because the reopened dialog uses them again.
 */
#include "headquarters/ui/InstantFinishDialog.h"

#include <vector>

#include "content/translation/Keys.h"
#include "content/ui/Keys.h"
#include "content/ui/UIResourceController.h"
#include "core/basic/Keys.h"
#include "core/basic/SlotDelegate.h"
#include "data/translation/Translator.h"
#include "ui/ui/Keys.h"

namespace vandrel::ui {

using kel::basic::BasicSignalParameterPtr;
using kel::basic::SlotDelegate;
using kel::translation::Translator;

namespace {
std::string UIText(const kel::structure::Key& a_key) {
    return Translator::Translation(a_key, translation::Keys::Namespace().UI);
}
}  // namespace

InstantFinishDialog::InstantFinishDialog(
    kel::structure::Key a_id, InsufficientDialogPtr a_insufficientDialog,
    kel::progresssystem::ProgressClientManagerPtr a_progressClient,
    kel::game::stat::iap::RadAmountManagerPtr a_radAmountManager)
    : ApplyRevertDialog(std::move(a_id)),
      m_insufficientDialog(std::move(a_insufficientDialog)),
      m_progressClient(std::move(a_progressClient)),
      m_radAmountManager(std::move(a_radAmountManager)) {
    configure();
}

// The state is held weakly, so this dialog does not keep it alive. With a null state the Rad
// manager is null too, and finish stops at its first check.
InstantFinishDialog::InstantFinishDialog(
    kel::structure::Key a_id, InsufficientDialogPtr a_insufficientDialog,
    kel::progresssystem::ProgressClientManagerPtr a_progressClient,
    const base::BaseStateManagerPtr& a_state)
    : ApplyRevertDialog(std::move(a_id)),
      m_insufficientDialog(std::move(a_insufficientDialog)),
      m_progressClient(std::move(a_progressClient)),
      m_radAmountManager(a_state != nullptr ? a_state->RadManager() : nullptr),
      m_state(a_state),
      m_overState(true) {
    configure();
}

// Shared by both constructors and run once for each dialog, so each button has one connection per
// dialog.
void InstantFinishDialog::configure() {
    Icon()->Load(UIResourceController::Instance().Icon(Keys::Resources().UIBuildUnit));
    ApplyButton()->Label()->SetText(UIText(translation::Keys::UI().ButtonFinish));
    RevertButton()->Label()->SetText(UIText(translation::Keys::UI().ButtonCancel));
    const auto& released = kel::ui::Keys::Signal::Input().Released;
    ApplyButton()->Connect(this, released, SlotDelegate(this, &InstantFinishDialog::applySlot));
    RevertButton()->Connect(this, released, SlotDelegate(this, &InstantFinishDialog::revertSlot));
}

void InstantFinishDialog::Show(const kel::structure::Key& a_id, std::int32_t a_neededRad,
                               const std::string& a_name) {
    m_id = a_id;
    m_neededRad = a_neededRad;
    Message()->SetText(Translator::Translation(
        translation::Keys::Dialog().ProgressInstantFinish, translation::Keys::Namespace().Base,
        std::vector<std::string>{a_name, std::to_string(a_neededRad)}));
    Frame::Show();
}

// A balance equal to the cost is enough: 50 Rad pay for a cost of 50, while 49 return false before
// anything is taken.
bool InstantFinishDialog::finish() {
    if (m_radAmountManager == nullptr || m_progressClient == nullptr || m_neededRad < 0 ||
        m_radAmountManager->Rad() < m_neededRad) {
        return false;
    }
    // The flag, not the weak pointer, picks the path. If the state has gone, nothing is charged,
    // and the code does not fall through to consuming Rad directly.
    if (m_overState) {
        // The state checks the build and charges in one transaction; a refusal is its own
        // logged error and costs nothing, so it is not a lack of Rad.
        if (const auto state = m_state.lock()) {
            (void)state->InstantFinish(*m_progressClient, m_id, m_neededRad);
        }
        return true;
    }
    // Payment comes first, so a refused charge leaves the build running as before.
    if (!m_radAmountManager->ConsumeRad(m_neededRad)) {
        return false;
    }
    m_progressClient->InstantFinish(m_id);
    return true;
}

void InstantFinishDialog::applySlot(const BasicSignalParameterPtr&) {
    if (!finish() && m_insufficientDialog != nullptr) {
        // Drops the connection to an earlier purchase result, so only the latest one can reopen
        // this dialog.
        if (m_afterBuy != nullptr) {
            (void)m_afterBuy->Disconnect(this, kel::basic::Keys::Signal().Completed,
                                         SlotDelegate(this, &InstantFinishDialog::afterBuySlot));
        }
        // The full cost is passed, not the shortfall: with 30 Rad and a cost of 50 the dialog gets
        // 50.
        m_afterBuy = m_insufficientDialog->Show(m_neededRad);
        (void)m_afterBuy->Connect(this, kel::basic::Keys::Signal().Completed,
                                  SlotDelegate(this, &InstantFinishDialog::afterBuySlot));
    }
    Hide();
}

void InstantFinishDialog::revertSlot(const BasicSignalParameterPtr&) {
    Hide();
}

void InstantFinishDialog::afterBuySlot(const BasicSignalParameterPtr&) {
    // Moved to a local, which keeps the result alive while its state is read and leaves the member
    // empty for the next attempt.
    const auto afterBuy = std::move(m_afterBuy);
    m_afterBuy = nullptr;
    if (afterBuy != nullptr &&
        afterBuy->State() == kel::basic::Keys::CompleteableState().Succeeded) {
        // Calls the frame's Show without arguments, so id, cost and message stay. Nothing is paid
        // yet; the player has to press apply again, which checks the balance anew.
        Frame::Show();
    }
}

}  // namespace vandrel::ui
