/*
 * Explains a shortage of Rad to the player and ties the purchase that may follow to whoever asked.
 * One completeable carries the outcome: Show creates it and returns it, applySlot captures it
 * while the shop scene loads, and shopLoaded gives it to the scene's entry or fails it. The member
 * m_afterBuy holds just the newest one, so the steps after the button press work on their own
 * copy. Show has to come before a press of apply for there to be a result to pass on.
 */
#include "headquarters/ui/InsufficientDialog.h"

#include <string>
#include <vector>

#include "content/translation/Keys.h"
#include "content/ui/Keys.h"
#include "content/ui/UIResourceController.h"
#include "core/basic/Format.h"
#include "core/basic/KObject.h"
#include "core/basic/SlotDelegate.h"
#include "core/basic/WhenCompleted.h"
#include "core/debug/Logger.h"
#include "core/structure/StaticKey.h"
#include "data/translation/Translator.h"
#include "headquarters/ui/IRadBuyObserver.h"
#include "ui/scene/SceneLoadState.h"
#include "ui/scene/SceneRequests.h"
#include "ui/ui/Keys.h"

namespace vandrel::ui {

using kel::basic::BasicSignalParameterPtr;
using kel::basic::KObject;
using kel::basic::SlotDelegate;
using kel::basic::SlotGuard;
using kel::basic::StateCompleteable;
using kel::basic::StateCompleteablePtr;
using kel::translation::Translator;

namespace {
constexpr const char* kTag = "InsufficientDialog";
}  // namespace

const kel::structure::Key& InsufficientDialog::RadBuyWindowScene() {
    return kel::structure::StaticKey<"RadBuyWindow">();
}

InsufficientDialog::InsufficientDialog(kel::structure::Key a_id)
    : ApplyRevertDialog(std::move(a_id)) {
    Icon()->Load(UIResourceController::Instance().Icon(Keys::Resources().UIError));
    RevertButton()->Label()->SetText(Translator::Translation(
        translation::Keys::UI().ButtonCancel, translation::Keys::Namespace().UI));
    const auto& released = kel::ui::Keys::Signal::Input().Released;
    ApplyButton()->Connect(this, released, SlotDelegate(this, &InsufficientDialog::applySlot));
    RevertButton()->Connect(this, released, SlotDelegate(this, &InsufficientDialog::revertSlot));
}

StateCompleteablePtr InsufficientDialog::Show(std::int32_t a_requiredRad) {
    m_afterBuy = KObject::Make<StateCompleteable>();
    ApplyButton()->Label()->SetText(
        Translator::Translation(translation::Keys::UI().Instant, translation::Keys::Namespace().UI) +
        " RAD");
    // The required amount travels as text: 250 becomes the one-element list {"250"}, which fills
    // {0}.
    Message()->SetText(Translator::Translation(translation::Keys::Dialog().ProgressRadInsufficient,
                                               translation::Keys::Namespace().Base,
                                               std::vector<std::string>{std::to_string(a_requiredRad)}));
    // Shown last, so the dialog appears with the texts of this call; the qualified name picks the
    // base version without virtual dispatch.
    Frame::Show();
    return m_afterBuy;
}

void InsufficientDialog::applySlot(const BasicSignalParameterPtr&) {
    Hide();
    // The local copy keeps this result alive and fixed for the callback: a Show during the load
    // replaces m_afterBuy but not the captured pointer.
    const StateCompleteablePtr afterBuy = m_afterBuy;
    const auto load =
        kel::scene::SceneRequests::Push(RadBuyWindowScene(), true, kel::scene::PushMode::Additive);
    // Without a load object there is no completion to wait for, so the result fails here at once;
    // it is null if Show has never run.
    if (load == nullptr) {
        if (afterBuy != nullptr) {
            afterBuy->SignalizeFail();
        }
        return;
    }
    (void)kel::basic::WhenCompleted(
        load, this, SlotDelegate(SlotGuard(this), [this, load, afterBuy](const BasicSignalParameterPtr&) {
            shopLoaded(load, afterBuy);
        }));
}

void InsufficientDialog::revertSlot(const BasicSignalParameterPtr&) {
    Hide();
}

void InsufficientDialog::shopLoaded(const std::shared_ptr<kel::basic::ICompleteable>& a_load,
                                    const StateCompleteablePtr& a_afterBuy) {
    // Both casts give null on a null or unfitting pointer, so a load of another type, a missing
    // entry and an entry that is no observer all end in the one error branch below.
    const auto* state = dynamic_cast<const kel::scene::SceneLoadState*>(a_load.get());
    auto* shop = state != nullptr ? dynamic_cast<IRadBuyObserver*>(state->SceneEntry()) : nullptr;
    if (shop == nullptr) {
        kel::debug::Logger::Error(
            kTag, kel::Format("InsufficientDialog cannot hand the purchase to {0}; nothing is bought",
                              RadBuyWindowScene()));
        // Show's caller holds the same result and may have completed it during the load; just an
        // open one is failed.
        if (a_afterBuy != nullptr && !a_afterBuy->Completed()) {
            a_afterBuy->SignalizeFail();
        }
        return;
    }
    shop->ExlusiveObserve(a_afterBuy);
}

}  // namespace vandrel::ui
