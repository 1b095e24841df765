#pragma once
// AbstractDeckListSceneEntry: the entry base of the two deck list scenes. Load reads the
// active faction from the scene transfer store ("Faction"), starts the loads of its deck
// resources (LoadFaction), pushes the shared scene "HeroDetailWindow" additively, builds the
// headquarters state (BaseResourceController) and, once all of that has completed, takes the
// hero detail scene's window view (in model mode: the deck list's hero detail window decides
// whether it shows) and calls onDeckListSceneLoadedSlot. LoadFaction asks the
// crafting controller for the faction's units with their heroes and the unit pictures
// "BuildCardSprite" and "TypeIcon"; the faction counts as loaded from the request on.

#include <memory>
#include <vector>

#include "core/basic/ICompleteable.h"
#include "core/basic/TypeName.h"
#include "core/structure/Key.h"
#include "headquarters/decksystem/DeckSelectionWindow.h"
#include "platform/engine/Ref.h"
#include "ui/scene/AbstractSceneEntry.h"
#include "ui/ui/engine/FrameKBehavior.h"

namespace vandrel::decksystem {

class AbstractDeckListSceneEntry : public kel::scene::AbstractSceneEntry, public IDeckListLoader {
public:
    std::shared_ptr<kel::basic::ICompleteable> Load() override;
    std::shared_ptr<kel::basic::ICompleteable> LoadFaction(
        const kel::structure::Key& a_faction) override;
    [[nodiscard]] const std::vector<kel::structure::Key>& LoadedFactions() const override {
        return m_loadedFactions;
    }

protected:
    // Runs once the loads of Load have completed.
    virtual void onDeckListSceneLoadedSlot() = 0;

    // The shared hero detail window's view; none until the loads completed (or without one).
    [[nodiscard]] kel::ui::engine::FrameKBehavior* heroDetailWindowView() const noexcept {
        return m_heroDetailWindowBehavior.Get();
    }
    [[nodiscard]] const kel::structure::Key& activeFaction() const noexcept {
        return m_activeFaction;
    }
    void setActiveFaction(kel::structure::Key a_faction) { m_activeFaction = std::move(a_faction); }
    // The faction stored under "Faction"; none when none is.
    [[nodiscard]] static kel::structure::Key storedFaction();

private:
    void loadedSlot(const kel::basic::BasicSignalParameterPtr& a_parameter);

    std::vector<kel::structure::Key> m_loadedFactions;
    platform::Ref<kel::ui::engine::FrameKBehavior> m_heroDetailWindowBehavior;
    kel::structure::Key m_activeFaction;
    std::shared_ptr<kel::basic::ICompleteable> m_loading;
};

}  // namespace vandrel::decksystem

KEL_TYPE_NAME(vandrel::decksystem::AbstractDeckListSceneEntry,
              "KEL.Game.Vandrel.DeckSystem.AbstractDeckListSceneEntry")
