/*
 * Registers one signal on the entry's carried object at construction, emits it on request, and
 * cuts the object's connections when the behaviour is destroyed; loading counts as complete unless
 * overridden.
 */
#include "ui/scene/AbstractSceneEntry.h"

#include "core/basic/CompletedCompleteable.h"
#include "ui/scene/Keys.h"

namespace kel::scene {

AbstractSceneEntry::AbstractSceneEntry() : m_popped(std::make_shared<basic::Signal>(this)) {
    m_kObject->AddSignal(Keys::Scene().Popped, m_popped);
}

std::shared_ptr<basic::ICompleteable> AbstractSceneEntry::Load() {
    return basic::CompletedCompleteable::Make();
}

void AbstractSceneEntry::Popped() {
    m_popped->Emit();
}

void AbstractSceneEntry::OnDestroy() {
    m_kObject->DisconnectEstablishedConnections();
}

}  // namespace kel::scene
