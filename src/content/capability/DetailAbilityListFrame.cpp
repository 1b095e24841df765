/*
 * Answers the list's own Confirmed signal by passing the current ability to the detail scene
 * through the shared transfer store. The two sides meet only through that store and the scene key.
 */
#include "content/capability/DetailAbilityListFrame.h"

#include "content/capability/AbilityDetailWindow.h"
#include "core/basic/Keys.h"
#include "core/basic/SlotDelegate.h"
#include "core/game/generic/ConfigurationSceneTransfer.h"
#include "mechanics/abilities/Keys.h"
#include "ui/scene/SceneRequests.h"

namespace vandrel::capability {

DetailAbilityListFrame::DetailAbilityListFrame(kel::structure::Key a_id)
    : AbilityListFrame(std::move(a_id)) {
    Connect(this, kel::basic::Keys::Signal().Confirmed,
            kel::basic::SlotDelegate(this, &DetailAbilityListFrame::onDetailRequested));
}

void DetailAbilityListFrame::onDetailRequested(const kel::basic::BasicSignalParameterPtr&) {
    const kel::game::capability::AbilityPtr ability = CurrentAbility();
    // An empty selection ends here, before the store or the scene stack is touched.
    if (ability == nullptr) {
        return;
    }
    auto* store = kel::game::generic::ConfigurationSceneTransfer::Instance();
    if (store == nullptr) {
        return;
    }
    // Stored before the push, so the ability is already in place when the pushed scene starts and
    // looks for it.
    store->InsertConfig(kel::game::capability::Keys::Tables().Ability, ability);
    (void)kel::scene::SceneRequests::Push(AbilityDetailWindow::k_AbilityDetailWindow(), true,
                                          kel::scene::PushMode::Additive);
}

}  // namespace vandrel::capability
