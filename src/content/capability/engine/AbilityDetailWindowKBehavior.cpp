/*
 * Tells the shared PartsView base which component of the window belongs to each of its child
 * views.
 */
#include "content/capability/engine/AbilityDetailWindowKBehavior.h"

namespace vandrel::capability::engine {

using kel::mvc::KComponentPtr;
using DetailWindow = AbilityDetailWindow;

// The position in this list pairs a component with its view, so the order must match the Part
// enum; the explicit return type gives card and texts one common pointer type.
AbilityDetailWindowKBehavior::AbilityDetailWindowKBehavior()
    : PartsView(
          "AbilityDetailWindow",
          {
              [](const DetailWindow& a_window) -> KComponentPtr { return a_window.Card(); },
              [](const DetailWindow& a_window) -> KComponentPtr { return a_window.TypeText(); },
              [](const DetailWindow& a_window) -> KComponentPtr { return a_window.CostText(); },
              [](const DetailWindow& a_window) -> KComponentPtr { return a_window.EffectText(); },
              [](const DetailWindow& a_window) -> KComponentPtr { return a_window.DetailText(); },
          }) {}

}  // namespace vandrel::capability::engine
