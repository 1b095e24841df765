#pragma once
// The window journey's legs, in the order the journey runs them. Every leg but the first
// starts in the headquarters room at the bridge and leaves the room there again; each returns
// false when the journey cannot go on from where it stopped.

#include "JourneyWindow.h"

namespace journey {

// The start, the Council chosen, the headquarters' first visit, a swipe and the income.
bool StartLeg(JourneyWindow& a_journey);
// The deck terminal: the overview, a build started by clicks and completed on the clock.
bool DeckBuildLeg(JourneyWindow& a_journey);
// The deck overview's stock, a cancelled and a finished build, a new deck through the hero
// selection and the deck editor, stored; the new deck edited and its change reverted.
bool DeckEditorLeg(JourneyWindow& a_journey);

}  // namespace journey
