#pragma once
// GraphicalTextButton: a text button with the child Icon (an Image, id + "Icon").

#include <memory>

#include "core/structure/Key.h"
#include "ui/ui/Image.h"
#include "ui/ui/TextButton.h"

namespace kel::ui {

class GraphicalTextButton : public TextButton {
public:
    explicit GraphicalTextButton(structure::Key a_id);

    [[nodiscard]] const ImagePtr& Icon() const noexcept { return m_icon; }

private:
    ImagePtr m_icon;
};

using GraphicalTextButtonPtr = std::shared_ptr<GraphicalTextButton>;

}  // namespace kel::ui

KEL_TYPE_NAME(kel::ui::GraphicalTextButton, "KEL.Lib.UI.GraphicalTextButton")
