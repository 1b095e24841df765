/*
 * A pick travels from an entry's signal through the list selector to the owning step, which
 * continues with the entry's template. The list selector must be initialised before an entry
 * emits, because only Init connects the entries. Ownership is held as a reference, so a selector
 * whose step is gone still completes without handing anything over.
 */
#include "battlefield/cutscene/BranchSelector.h"

#include "core/basic/Keys.h"
#include "core/basic/SlotDelegate.h"
#include "platform/engine/SceneObject.h"

namespace kel::cutscene {

void AbstractBranchSelector::choose(const std::shared_ptr<const platform::Template>& a_template) {
    // SetNext runs to its end first, so the step has already emitted its own completion when the
    // selector emits.
    if (BranchedCutsceneAction* owner = Owner()) {
        owner->SetNext(a_template);
    }
    complete();
}

BranchSelectorEntry::BranchSelectorEntry() : m_selected(std::make_shared<basic::Signal>(this)) {
    m_kObject->AddSignal(basic::Keys::Signal().Selected, m_selected);
}

void BranchSelectorEntry::Select() {
    m_selected->Emit();
}

void ListBranchSelector::SetEntries(std::vector<BranchSelectorEntry*> a_entries) {
    m_entries.assign(a_entries.begin(), a_entries.end());
}

void ListBranchSelector::Init() {
    // Entries set after the first Init are not connected.
    if (m_following) {
        return;
    }
    m_following = true;
    for (const platform::Ref<BranchSelectorEntry>& entry : m_entries) {
        if (BranchSelectorEntry* live = entry.Get()) {
            live->Connect(this, basic::Keys::Signal().Selected,
                          basic::SlotDelegate::Member<&ListBranchSelector::onSelected>(this));
        }
    }
}

void ListBranchSelector::Play() {
    Object().SetActive(true);
}

void ListBranchSelector::onSelected(const basic::BasicSignalParameterPtr& a_parameter) {
    // The chosen entry is known only by the signal's sender; a null parameter or a sender of
    // another type chooses nothing.
    const auto* entry =
        dynamic_cast<const BranchSelectorEntry*>(a_parameter != nullptr ? a_parameter->Sender()
                                                                        : nullptr);
    if (entry != nullptr) {
        choose(entry->Next());
    }
}

}  // namespace kel::cutscene
