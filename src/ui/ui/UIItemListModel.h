#pragma once
// UIItemListModel: the list model of widgets that list, tab and card controls load.

#include <memory>

#include "core/basic/TypeName.h"
#include "core/mvc/ListModel.h"
#include "ui/ui/UIItem.h"

namespace kel::ui {

class UIItemListModel : public mvc::ListModel<UIItemPtr> {};

using UIItemListModelPtr = std::shared_ptr<UIItemListModel>;
using UIItemModelSignalParameter = mvc::ModelSignalParameter<mvc::TableIdPtr, UIItemPtr>;

}  // namespace kel::ui

KEL_TYPE_NAME(kel::ui::UIItemListModel, "KEL.Lib.UI.UIItemListModel")
