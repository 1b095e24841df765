/*
 * Registers the mode signal under its key at construction, so that each RequestMode can emit the
 * wish with this object as sender.
 */
#include "gameflow/gameui/GameUIModeRequester.h"

namespace vandrel::gameui {

GameUIModeRequester::GameUIModeRequester() {
    (void)addSignal(kGameUIMode(), m_modeSignal);
}

void GameUIModeRequester::RequestMode(GameUIMode a_mode) {
    m_modeSignal.Emit(std::make_shared<GameUIModeChangeRequestSignalParamter>(this, a_mode));
}

}  // namespace vandrel::gameui
