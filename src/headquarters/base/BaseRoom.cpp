/*
 * Runs a room's terminals and its switchable settings. A terminal executes its command and reports
 * "Completed", either by forwarding the command's own signal or by emitting right after the run;
 * the room listens to its terminals and replays its music on each report. Settings sit in a list
 * with an iterator on the current one, where the end iterator means that none is current. Moving
 * the iterator hides one setting, shows its neighbour and emits "Current", which lets displays
 * follow.
 */
#include "headquarters/base/BaseRoom.h"

#include "core/basic/KObject.h"
#include "core/basic/Keys.h"
#include "core/basic/SlotDelegate.h"
#include "core/basic/engine/AbstractCommandKBehavior.h"
#include "ui/ui/ButtonState.h"

namespace vandrel::base {

using kel::basic::BasicSignalParameterPtr;
using kel::basic::KObject;
using kel::basic::SlotDelegate;

namespace {
const kel::structure::Key& CompletedKey() {
    return kel::basic::Keys::Signal().Completed;
}

// The object whose signals the command publishes: the command itself, or the command a
// command behaviour stands for.
KObject* PublisherOf(kel::basic::ICommand* a_command) {
    // A null command passes through both casts and gives null, so callers need no check of their
    // own. A behaviour whose inner command is no KObject gives null too, and its terminal then
    // does not wait.
    if (auto* object = dynamic_cast<KObject*>(a_command)) {
        return object;
    }
    if (auto* behavior = dynamic_cast<kel::basic::engine::AbstractCommandKBehavior*>(a_command)) {
        return dynamic_cast<KObject*>(behavior->Command().get());
    }
    return nullptr;
}
}  // namespace

BaseRoomInteractor::BaseRoomInteractor(kel::structure::Key a_id)
    : KComponent(std::move(a_id)), m_completed(this) {
    addSignal(CompletedKey(), m_completed);
}

void BaseRoomInteractor::Init(const platform::Vector3& a_position,
                              kel::basic::SharedOrWatched<kel::basic::ICommand> a_command) {
    const SlotDelegate slot(this, &BaseRoomInteractor::commandCompleted);
    // The old publisher can be found only through the old command, so this must come before
    // m_command is replaced. Without it the previous command would go on completing this terminal.
    if (KObject* previous = PublisherOf(m_command.Get());
        previous != nullptr && m_waitForCompletion) {
        (void)previous->Disconnect(this, CompletedKey(), slot);
    }
    m_position = a_position;
    m_command = std::move(a_command);
    KObject* publisher = PublisherOf(m_command.Get());
    // True only when the connection was really made. Interact relies on this: a terminal waiting
    // for a signal it is not connected to would never report completion.
    m_waitForCompletion = publisher != nullptr && publisher->HasSignal(CompletedKey()) &&
                          publisher->Connect(this, CompletedKey(), slot);
}

void BaseRoomInteractor::Interact() {
    kel::basic::ICommand* command = m_command.Get();
    if (command == nullptr || !command->CanExecute()) {
        return;
    }
    (void)command->Execute();
    // A waiting terminal leaves the report to commandCompleted; emitting here as well would replay
    // the music twice for one tap.
    if (!m_waitForCompletion) {
        m_completed.Emit();
    }
}

void BaseRoomInteractor::commandCompleted(const BasicSignalParameterPtr&) {
    m_completed.Emit();
}

BaseRoom::BaseRoom(kel::structure::Key a_id)
    : KComponent(std::move(a_id)), m_current(m_settings.end()), m_currentSignal(this) {
    addSignal(kel::basic::Keys::Signal().Current, m_currentSignal);
}

BaseRoomSettingPtr BaseRoom::CreateSetting(const kel::structure::Key& a_id, bool a_isDefault) {
    auto setting = KObject::Make<BaseRoomSetting>(a_id);
    const auto node = m_settings.insert(m_settings.end(), setting);
    if (a_isDefault) {
        m_defaultSetting = setting;
        m_current = node;
        setting->Show();
    }
    return setting;
}

BaseRoomInteractorPtr BaseRoom::CreateRoomObject(const kel::structure::Key& a_id) {
    auto terminal = KObject::Make<BaseRoomInteractor>(a_id);
    terminal->Connect(this, CompletedKey(), SlotDelegate(this, &BaseRoom::terminalCompleted));
    m_terminals.push_back(terminal);
    return terminal;
}

bool BaseRoom::NextSettingInDirection(const kel::structure::Key& a_direction) {
    // No setting is current until a default one has been created, even if others exist; swipes
    // then do nothing.
    if (m_current == m_settings.end()) {
        return false;
    }
    // Works on a copy, so a refused move leaves m_current alone. With settings A, B, C and B
    // current, "Left" gives A and returns true; a second "Left" finds A at the beginning and
    // returns false.
    auto next = m_current;
    if (a_direction == kel::ui::ButtonState::k_Left()) {
        if (next == m_settings.begin()) {
            return false;
        }
        --next;
    } else if (a_direction == kel::ui::ButtonState::k_Right()) {
        ++next;
        if (next == m_settings.end()) {
            return false;
        }
    } else {
        return false;
    }
    (*m_current)->Hide();
    // Moved before the signal goes out, because slots of "Current" ask CurrentSetting and must get
    // the new one.
    m_current = next;
    (*m_current)->Show();
    m_currentSignal.Emit();
    return true;
}

BaseRoomSettingPtr BaseRoom::CurrentSetting() const {
    return m_current != m_settings.end() ? *m_current : nullptr;
}

void BaseRoom::PlayAudioTrack() {
    if (kel::game::actionsystem::IAction* music = m_music.Get()) {
        music->Init();
        music->Play();
    }
}

void BaseRoom::SetAudioTrackAction(
    kel::basic::SharedOrWatched<kel::game::actionsystem::IAction> a_action) {
    m_music = std::move(a_action);
}

void BaseRoom::terminalCompleted(const BasicSignalParameterPtr&) {
    PlayAudioTrack();
}

}  // namespace vandrel::base
