#pragma once
// LoadingIndicator: the one picture that tells the player a screen is loading, shown by the
// scene stack while it loads. Init loads the template "LoadingIndicator" of the UI resource
// category through the show system, shows a copy in the loading area and hides it again;
// from then on Show and Hide switch that copy on and off. Call Init once, after the show
// system's Init has completed.
//
// When the copy cannot be shown (its template or its area is missing) Init logs an error and
// still completes; Show and Hide then do nothing, as they do before Init has completed.

#include <memory>

#include "core/basic/Completeable.h"
#include "core/basic/ICompleteable.h"
#include "core/basic/KObjectBehavior.h"
#include "core/basic/Liveness.h"
#include "core/basic/TypeName.h"
#include "core/structure/Key.h"
#include "core/structure/SingletonGlobalBehavior.h"
#include "core/structure/StaticKey.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SceneObject.h"

namespace kel::game::ui {

class LoadingIndicator : public structure::SingletonGlobalBehavior<LoadingIndicator> {
public:
    LoadingIndicator();
    ~LoadingIndicator() override;

    // The id of the indicator's template, "LoadingIndicator".
    static const structure::Key& kLoadingIndicator() {
        return structure::StaticKey<"LoadingIndicator">();
    }

    // Remembers the area and the category, loads the template and returns what completes once
    // the copy has been shown in the area and hidden again (or could not be shown). A second
    // call warns and returns the completable of the first.
    std::shared_ptr<basic::ICompleteable> Init(const structure::Key& a_loadingArea,
                                               const structure::Key& a_uiResourceCategory);

    // Activates the indicator; nothing without one.
    void Show();
    // Deactivates the indicator; nothing without one.
    void Hide();
    // True while the indicator is shown.
    [[nodiscard]] bool IsShown() const;
    // The indicator's scene object; none until Init has shown it.
    [[nodiscard]] platform::SceneObject* Indicator() const { return m_indicator.Get(); }

    // Expires when the indicator is destroyed; its slots watch it.
    [[nodiscard]] std::weak_ptr<const void> Liveness() const { return m_liveness.Handle(); }

protected:
    void OnDestroy() override;

private:
    void onTemplateLoaded(const basic::BasicSignalParameterPtr& a_parameter);

    const std::shared_ptr<basic::KObjectBehavior::DefaultKObject> m_kObject;
    platform::Ref<platform::SceneObject> m_indicator;
    structure::Key m_area;
    structure::Key m_category;
    std::shared_ptr<basic::Completeable> m_initialized;
    basic::LivenessToken m_liveness;
};

}  // namespace kel::game::ui

KEL_TYPE_NAME(kel::game::ui::LoadingIndicator, "KEL.Lib.Game.UI.LoadingIndicator")
