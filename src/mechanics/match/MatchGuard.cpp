/*
 * Passes commands to the inner input system one at a time and checks the sides after each, until
 * the match is finished. The guards of a match share one book, so the count, the limit and the end
 * hold for all sides together.
 */
#include "mechanics/match/MatchGuard.h"

#include <algorithm>
#include <vector>

#include "battlefield/game/map/NodeSlot.h"
#include "battlefield/game/unit/Actor.h"
#include "core/basic/Format.h"

namespace kel::match {

using game::unit::FactionPtr;
using structure::Key;

void MatchGuard::forward(InputCommand a_command, const std::function<void()>& a_pass) {
    GuardBook& book = *m_book;
    // Counted ahead of the limit test, so an activation refused there is still counted.
    if (a_command == InputCommand::Activate && !book.finished) {
        if (const FactionPtr side = Player()) {
            ++book.activations[side->Id().FullPath()];
        }
    }
    if (book.finished) {
        return;
    }
    // With a limit of 3, three commands run and the fourth adds the violation; finished then makes
    // later ones return early.
    if (book.limit > 0 && book.commands >= book.limit) {
        book.violations.push_back(Format("the match did not end within {0} commands", book.limit));
        book.finished = true;
        return;
    }
    ++book.commands;
    a_pass();
    check();
    if (!book.finished && book.over && book.over()) {
        book.finished = true;
    }
}

void MatchGuard::check() const {
    GuardBook& book = *m_book;
    std::vector<const game::map::NodeSlot*>& seen = book.seenSlots;
    seen.clear();
    for (const FactionPtr& side : book.sides) {
        if (side->RAD() < 0) {
            book.violations.push_back(
                Format("Rad of {0} is negative: {1}", side->Id(), side->RAD()));
        }
        for (const auto& [id, unit] : side->BuildUnits()) {
            const game::map::NodeSlot* slot = unit->CurrentSlot();
            if (slot == nullptr) {
                continue;
            }
            const bool seenBefore = std::find(seen.begin(), seen.end(), slot) != seen.end();
            if (!seenBefore) {
                seen.push_back(slot);
            }
            // True for the second unit met in a slot, and for a slot that names another actor.
            if (seenBefore || slot->Actor() != unit) {
                book.violations.push_back(Format("a slot holds two units; {0} is one of them", id));
            }
        }
    }
}

}  // namespace kel::match
