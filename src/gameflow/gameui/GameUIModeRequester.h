#pragma once
// GameUIModeRequester: the way an in-game controller asks for a mode instead of changing it
// itself. RequestMode emits "GameUIMode" with a GameUIModeChangeRequestSignalParamter naming
// the requested mode; the in-game UI controller obeys it.

#include <memory>

#include "core/basic/BasicSignalParameter.h"
#include "core/basic/KObject.h"
#include "core/basic/MetaType.h"
#include "core/basic/Signal.h"
#include "core/basic/TypeName.h"
#include "core/structure/Key.h"
#include "core/structure/StaticKey.h"
#include "gameflow/gameui/GameUIMode.h"

namespace vandrel::gameui {

class GameUIModeChangeRequestSignalParamter : public kel::basic::BasicSignalParameter {
public:
    GameUIModeChangeRequestSignalParamter(kel::basic::ISignalPublisher* a_sender, GameUIMode a_mode)
        : BasicSignalParameter(a_sender), RequestedMode(a_mode) {}
    GameUIMode RequestedMode;
};

class GameUIModeRequester : public kel::basic::KObject {
public:
    GameUIModeRequester();

    // The key of the request signal, "GameUIMode".
    static const kel::structure::Key& kGameUIMode() {
        return kel::structure::StaticKey<"GameUIMode">();
    }
    [[nodiscard]] kel::basic::MetaType Type() const override {
        return kel::basic::MetaType(kel::structure::StaticKey<"GameUIModeRequester">());
    }

    void RequestMode(GameUIMode a_mode);

private:
    kel::basic::Signal m_modeSignal;
};

using GameUIModeRequesterPtr = std::shared_ptr<GameUIModeRequester>;

}  // namespace vandrel::gameui

KEL_TYPE_NAME(vandrel::gameui::GameUIModeRequester, "KEL.Game.Vandrel.GameUI.GameUIModeRequester")
