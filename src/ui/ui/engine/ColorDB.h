#pragma once
// ColorDB: the process-wide table of named colours (one instance, kept across scene
// loads). Every colour is a signalizing property of its carried object under the colour's
// name, so a change of the colour K is announced by the table's signal K.
//
// The table fills itself on first use (a lookup, a set or Fill): from the first
// ColorHolderParent among the loaded, active objects, holder by holder (of two holders of
// one name the later one's colour stays); a colour set in code before the fill keeps the
// value set. While no such parent is loaded it stays unfilled and searches again only once a
// holder parent has woken (the scene of the colours, UIDB, loaded), so a colour asked for
// before UIDB has loaded is grey until then, not for the rest of the run, and a lookup
// meanwhile costs no search of the scene.
//
// When it wakes it installs itself, watched, as the colour table the models ask
// (InstalledColorTable); when it goes it takes itself out again.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_set>

#include "core/basic/IKELObject.h"
#include "core/basic/KObjectBehavior.h"
#include "core/basic/TypeName.h"
#include "core/structure/Key.h"
#include "core/structure/SingletonGlobalKObjectBehavior.h"
#include "platform/engine/Color.h"
#include "ui/ui/ColorTable.h"

namespace kel::ui::engine {

class ColorDB : public structure::SingletonGlobalKObjectBehavior<ColorDB>, public IColorTable {
public:
    ColorDB();

    // The carried DefaultKObject, which holds the colours; never none.
    [[nodiscard]] std::shared_ptr<basic::IKELObject> KObject() const override { return m_kObject; }

    // Sets the colour held under the name (its signal is emitted only when the value
    // differs), or adds it.
    void SetColor(const structure::Key& a_name, const platform::Color& a_color);
    // The colour held under the name; grey and "ColorDB cannot find Color {0}" otherwise.
    [[nodiscard]] platform::Color FindColor(const structure::Key& a_name) const override;
    // True when a colour is held under the name.
    [[nodiscard]] bool HasColor(const structure::Key& a_name) const;
    // Fills the table from the loaded colour holders unless it was filled; true when it is.
    bool Fill() const;
    [[nodiscard]] bool Filled() const noexcept { return m_filled; }
    // How many times the table has searched the loaded objects for a holder parent.
    [[nodiscard]] std::size_t SceneSearches() const noexcept { return m_searches; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void setColor(const structure::Key& a_name, const platform::Color& a_color) const;

    const std::shared_ptr<basic::KObjectBehavior::DefaultKObject> m_kObject;
    mutable bool m_filled = false;
    mutable bool m_filling = false;
    mutable std::size_t m_searches = 0;
    mutable std::optional<std::uint64_t> m_searchedAtWakes;  // the last search that found none
    // The names set in code before the fill, which the fill leaves as they are.
    mutable std::unordered_set<structure::Key, structure::KeyHasher> m_setBeforeFill;
};

}  // namespace kel::ui::engine

KEL_TYPE_NAME(kel::ui::engine::ColorDB, "KEL.Lib.UI.Engine.ColorDB")
