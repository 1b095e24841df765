#pragma once
// PropertyViewControlEffectController: plays the enable effect when the followed view control
// has loaded what it shows ("Loaded") and the disable effect when it has let it go
// ("Unloaded"), as KComponentEffectController's Enable and Disable do; besides, the enable and
// disable effects follow "ObjectEnabled" as there.

#include "battlefield/mvc/effects/KComponentEffectController.h"
#include "core/basic/BasicSignalParameter.h"
#include "core/basic/TypeName.h"

namespace kel::ui::effects {

class PropertyViewControlEffectController : public mvc::effects::KComponentEffectController {
protected:
    void connectToTarget() override;
    void disconnectFromTarget() override;

private:
    void onLoaded(const basic::BasicSignalParameterPtr& a_parameter);
    void onUnloaded(const basic::BasicSignalParameterPtr& a_parameter);
};

}  // namespace kel::ui::effects

KEL_TYPE_NAME(kel::ui::effects::PropertyViewControlEffectController,
              "KEL.Lib.UI.Effects.PropertyViewControlEffectController")
