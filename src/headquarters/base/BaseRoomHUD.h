#pragma once
// The room's screen layer: floating labels over the terminals and the swipes between settings.
//
// BaseRoomTargetView: the marker of one terminal: a label (id + "Label") and the terminal
// (Payload). Load: the label reads the translation of the terminal id without its namespace,
// in the id's namespace ("Base" for an id without one); the world position is the terminal's.
//
// BaseRoomTargetSystem ("BaseRoomTargetSystem"): one pooled marker (view kind
// "BaseRoomTargetView") per terminal, in terminal order.
//
// BaseRoomHUD: the swipe recogniser (id + "TouchEventRecognizer": "Right" moves to the next
// setting, "Left" to the previous one) and the target system made by Init. A selected marker
// makes its terminal interact and is deselected; any other selection is left alone.

#include <memory>
#include <vector>

#include "battlefield/game/target/AbstractTargetSystem.h"
#include "battlefield/game/target/TargetView.h"
#include "core/basic/BasicSignalParameter.h"
#include "core/basic/TypeName.h"
#include "core/structure/Key.h"
#include "data/resource/ResourceLinks.h"
#include "headquarters/base/BaseRoom.h"
#include "ui/ui/Frame.h"
#include "ui/ui/Label.h"
#include "ui/ui/TouchEventRecognizer.h"

namespace vandrel::base {

class BaseRoomTargetView : public kel::game::target::TargetView {
public:
    explicit BaseRoomTargetView(kel::structure::Key a_id);

    // The view kind of the markers.
    static const kel::structure::Key& k_Kind();

    void Load(const BaseRoomInteractorPtr& a_terminal);
    void Unload() override;

    [[nodiscard]] const kel::ui::LabelPtr& Label() const noexcept { return m_label; }
    [[nodiscard]] const BaseRoomInteractorPtr& Payload() const noexcept { return m_payload; }

private:
    kel::ui::LabelPtr m_label;
    BaseRoomInteractorPtr m_payload;
};

using BaseRoomTargetViewPtr = std::shared_ptr<BaseRoomTargetView>;

class BaseRoomTargetSystem : public kel::game::target::AbstractTargetSystem {
public:
    explicit BaseRoomTargetSystem(kel::game::target::TemplateFactoryRef a_templateFactory);

    // Removes every marker, then offers one per terminal, in order.
    void LoadRoomObjects(const std::vector<BaseRoomInteractorPtr>& a_terminals);
    // The terminal of the selected marker; none when no marker is selected.
    [[nodiscard]] BaseRoomInteractorPtr SelectedTargetInteractor() const;

protected:
    [[nodiscard]] kel::game::target::TargetViewPtr create(const kel::structure::Key& a_id) override;

private:
    kel::resource::ResourceLinksPtr m_links;
};

using BaseRoomTargetSystemPtr = std::shared_ptr<BaseRoomTargetSystem>;

class BaseRoomHUD : public kel::ui::Frame {
public:
    explicit BaseRoomHUD(kel::structure::Key a_id);

    // Makes the target system over the factory of the markers' views (none: markers without
    // views) and follows its selection; a second Init does nothing.
    void Init(kel::game::target::TemplateFactoryRef a_factory);
    // Keeps the room and shows one marker per terminal.
    void Load(const BaseRoomPtr& a_room);

    [[nodiscard]] const kel::ui::TouchEventRecognizerPtr& TouchEventRecognizer() const noexcept {
        return m_touchEventRecognizer;
    }
    [[nodiscard]] const BaseRoomTargetSystemPtr& TargetSystem() const noexcept {
        return m_targetSystem;
    }
    [[nodiscard]] const BaseRoomPtr& Room() const noexcept { return m_room; }

private:
    void moveToNextSetting(const kel::structure::Key& a_direction);
    void selectedSlot(const kel::basic::BasicSignalParameterPtr& a_parameter);

    kel::ui::TouchEventRecognizerPtr m_touchEventRecognizer;
    BaseRoomTargetSystemPtr m_targetSystem;
    BaseRoomPtr m_room;
};

using BaseRoomHUDPtr = std::shared_ptr<BaseRoomHUD>;

}  // namespace vandrel::base

KEL_TYPE_NAME(vandrel::base::BaseRoomTargetView, "KEL.Game.Vandrel.Base.BaseRoomTargetView")
KEL_TYPE_NAME(vandrel::base::BaseRoomTargetSystem, "KEL.Game.Vandrel.Base.BaseRoomTargetSystem")
KEL_TYPE_NAME(vandrel::base::BaseRoomHUD, "KEL.Game.Vandrel.Base.BaseRoomHUD")
