#pragma once

#include "platform/scene/component.h"
#include "platform/ui/event_system.h"

namespace Quorvath {

class ScrollBar;

/// Scrolls a list when its row gains the focus. The rows are told apart by their names.
class SelectHelper : public Component, public SelectListener {
public:
    bool useSteps = false;
    float steps = 0;
    /// Jumps to the top or the bottom at two chosen rows, instead of following every row.
    bool checkBorders = false;
    int initTopDivide = 0;
    int initTopMinus = 0;
    int initBottomMinus = 0;
    Ref<ScrollBar> scrollBar;
    Ref<Object> parent;

    void OnSelect() override;

private:
    int RowIndex() const;
};

}  // namespace Quorvath
