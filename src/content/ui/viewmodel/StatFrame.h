#pragma once
// StatFrame: the header stats and pictures of one object, with a bonus and a malus panel for
// stat differences. Parts, with bare ids: ResourceViewControl ("ResourceLinksAccessViewControl",
// the pictures), StatPropertyViewControl ("StatPropertyViewControl", the header stats),
// StatBonusPropertyViewControl ("StatBonusPropertyViewControl") and
// StatMalusPropertyViewControl ("StatMalusPropertyViewControl").

#include <memory>

#include "core/basic/KObject.h"
#include "core/structure/Key.h"
#include "ui/ui/Frame.h"
#include "ui/ui/controls/PropertyAccessViewControl.h"
#include "ui/ui/controls/ResourceLinksAccessViewControl.h"

namespace vandrel::ui::viewmodel {

class StatFrame : public kel::ui::Frame {
public:
    explicit StatFrame(kel::structure::Key a_id);

    // Shows the object's pictures when it holds resource links (otherwise the pictures shown
    // stay), then its properties in the header.
    void Load(const kel::basic::KObjectPtr& a_object);
    // Empties the pictures and the header, bonus and malus panels.
    void Unload();
    // Shows a stat-difference object in the bonus panel; UnloadBonus empties it.
    void LoadBonus(const kel::basic::KObjectPtr& a_difference);
    void UnloadBonus();
    // Shows a stat-difference object in the malus panel; UnloadMalus empties it.
    void LoadMalus(const kel::basic::KObjectPtr& a_difference);
    void UnloadMalus();

    [[nodiscard]] const kel::ui::controls::ResourceLinksAccessViewControlPtr& ResourceViewControl()
        const noexcept {
        return m_resourceView;
    }
    [[nodiscard]] const kel::ui::controls::PropertyAccessViewControlPtr& StatPropertyViewControl()
        const noexcept {
        return m_headerPropertyView;
    }
    [[nodiscard]] const kel::ui::controls::PropertyAccessViewControlPtr&
    StatBonusPropertyViewControl() const noexcept {
        return m_statBonusPropertyView;
    }
    [[nodiscard]] const kel::ui::controls::PropertyAccessViewControlPtr&
    StatMalusPropertyViewControl() const noexcept {
        return m_statMalusPropertyView;
    }

private:
    kel::ui::controls::ResourceLinksAccessViewControlPtr m_resourceView;
    kel::ui::controls::PropertyAccessViewControlPtr m_headerPropertyView;
    kel::ui::controls::PropertyAccessViewControlPtr m_statBonusPropertyView;
    kel::ui::controls::PropertyAccessViewControlPtr m_statMalusPropertyView;
};

using StatFramePtr = std::shared_ptr<StatFrame>;

}  // namespace vandrel::ui::viewmodel

KEL_TYPE_NAME(vandrel::ui::viewmodel::StatFrame, "KEL.Game.Vandrel.UI.ViewModel.StatFrame")
