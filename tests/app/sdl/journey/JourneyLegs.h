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
// The workshop terminal: the unit configuration overview, a new design named and crafted in
// unit crafting (preview, mount, tabs, the orbit camera, save and revert), then deleted.
bool CraftingLeg(JourneyWindow& a_journey);
// The deck overview's stock, a cancelled and a finished build, a new deck through the hero
// selection and the deck editor, stored; the new deck edited and its change reverted.
bool DeckEditorLeg(JourneyWindow& a_journey);
// The research terminal: tabs, a build started, cancelled, completed on the clock and finished
// at once, the one short of Rad through the insufficient dialog and the Rad shop.
bool ResearchLeg(JourneyWindow& a_journey);
// The mission map, the story lobby and one match against the computer to its end.
bool StoryLeg(JourneyWindow& a_journey);
// The hotseat mission: both decks chosen in its lobby, the first turn skipped, the board and
// the mini map turned for the second person, back out of the match to the room.
bool HotseatLeg(JourneyWindow& a_journey);
// The network mission: a second game (a headless autoplay) met over a relay on loopback in the
// network lobby, both decks seen, the match played to its end, both ends agreeing on it.
bool NetworkLeg(JourneyWindow& a_journey);
// The last leg: builds running over a restart of the game, then the back button to the
// campaign selection and the Vuzu's own headquarters (it ends there, not at the bridge).
bool RestartLeg(JourneyWindow& a_journey);

}  // namespace journey
