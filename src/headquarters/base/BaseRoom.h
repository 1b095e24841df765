#pragma once
// The headquarters room: its settings (alternative views of the room, each a scene object
// shown or hidden) that the player switches by swiping, and its terminals, which run a command
// when tapped.
//
// BaseRoomSetting: Show sets ObjectEnabled true, Hide false.
//
// BaseRoomInteractor (a terminal): a world position and a command. Init keeps both; when the
// command has a signal "Completed" the terminal forwards it as its own "Completed" and waits
// for it. Interact runs the command only when it can execute; a terminal that does not wait
// emits "Completed" right after running it. A command that cannot execute does nothing.
//
// BaseRoom: the settings in creation order (no wrapping at the ends), the default one, the
// current one and its signal "Current" (emitted when the current setting changes), the
// terminals in creation order, and the room's music: a terminal's "Completed" replays it.

#include <cstddef>
#include <list>
#include <memory>
#include <vector>

#include "battlefield/game/actionsystem/IAction.h"
#include "core/basic/BasicSignalParameter.h"
#include "core/basic/ICommand.h"
#include "core/basic/SharedOrWatched.h"
#include "core/basic/Signal.h"
#include "core/basic/TypeName.h"
#include "core/mvc/KComponent.h"
#include "core/structure/Key.h"
#include "platform/engine/Vector.h"

namespace vandrel::base {

class BaseRoomSetting : public kel::mvc::KComponent {
public:
    explicit BaseRoomSetting(kel::structure::Key a_id) : KComponent(std::move(a_id)) {}

    void Show() { SetObjectEnabled(true); }
    void Hide() { SetObjectEnabled(false); }
};

using BaseRoomSettingPtr = std::shared_ptr<BaseRoomSetting>;

class BaseRoomInteractor : public kel::mvc::KComponent {
public:
    explicit BaseRoomInteractor(kel::structure::Key a_id);

    // Keeps the position and the command (see the file comment).
    void Init(const platform::Vector3& a_position,
              kel::basic::SharedOrWatched<kel::basic::ICommand> a_command);
    // Runs the command when it can execute (see the file comment).
    void Interact();

    [[nodiscard]] const platform::Vector3& Position() const noexcept { return m_position; }
    [[nodiscard]] bool WaitForCompletion() const noexcept { return m_waitForCompletion; }
    [[nodiscard]] kel::basic::ICommand* Command() const { return m_command.Get(); }

private:
    void commandCompleted(const kel::basic::BasicSignalParameterPtr& a_parameter);

    platform::Vector3 m_position{};
    kel::basic::SharedOrWatched<kel::basic::ICommand> m_command;
    bool m_waitForCompletion = false;
    kel::basic::Signal m_completed;
};

using BaseRoomInteractorPtr = std::shared_ptr<BaseRoomInteractor>;

class BaseRoom : public kel::mvc::KComponent {
public:
    explicit BaseRoom(kel::structure::Key a_id);

    // Appends a setting of the id; the default one becomes default and current and is shown.
    // The others keep the visibility their scene objects have.
    BaseRoomSettingPtr CreateSetting(const kel::structure::Key& a_id, bool a_isDefault);
    // Appends a terminal of the id, whose "Completed" replays the room's music.
    BaseRoomInteractorPtr CreateRoomObject(const kel::structure::Key& a_id);
    // "Left" takes the previous setting, "Right" the next, when there is one; any other
    // direction or the end of the list stays. A change hides the old setting, shows the new one
    // and emits "Current"; true when the setting changed.
    bool NextSettingInDirection(const kel::structure::Key& a_direction);
    // Init, then Play, of the music action; nothing without one.
    void PlayAudioTrack();
    void SetAudioTrackAction(
        kel::basic::SharedOrWatched<kel::game::actionsystem::IAction> a_action);

    [[nodiscard]] const std::vector<BaseRoomInteractorPtr>& Terminals() const noexcept {
        return m_terminals;
    }
    [[nodiscard]] const std::list<BaseRoomSettingPtr>& Settings() const noexcept {
        return m_settings;
    }
    [[nodiscard]] const BaseRoomSettingPtr& DefaultSetting() const noexcept {
        return m_defaultSetting;
    }
    // The current setting; none before a setting exists.
    [[nodiscard]] BaseRoomSettingPtr CurrentSetting() const;

private:
    void terminalCompleted(const kel::basic::BasicSignalParameterPtr& a_parameter);

    std::vector<BaseRoomInteractorPtr> m_terminals;
    std::list<BaseRoomSettingPtr> m_settings;
    std::list<BaseRoomSettingPtr>::iterator m_current;
    BaseRoomSettingPtr m_defaultSetting;
    kel::basic::SharedOrWatched<kel::game::actionsystem::IAction> m_music;
    kel::basic::Signal m_currentSignal;
};

using BaseRoomPtr = std::shared_ptr<BaseRoom>;

}  // namespace vandrel::base

KEL_TYPE_NAME(vandrel::base::BaseRoomSetting, "KEL.Game.Vandrel.Base.BaseRoomSetting")
KEL_TYPE_NAME(vandrel::base::BaseRoomInteractor, "KEL.Game.Vandrel.Base.BaseRoomInteractor")
KEL_TYPE_NAME(vandrel::base::BaseRoom, "KEL.Game.Vandrel.Base.BaseRoom")
