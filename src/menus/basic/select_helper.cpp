/*
 * Moves a scroll bar to suit the focused row, 1 being the top and 0 the bottom, either in
 * proportion or by jumps at two border rows.
 */
#include "menus/basic/select_helper.h"

#include "platform/reflect/reflect.h"
#include "platform/ui/scroll_view.h"

namespace Quorvath {

REFLECT(SelectHelper,
        FIELDS(useSteps, steps, checkBorders, initTopDivide, initTopMinus, initBottomMinus, scrollBar, parent),
        OPERATIONS(OnSelect));

void SelectHelper::OnSelect()
{
    if (!parent || !scrollBar)
        return;
    const int rowCount = parent->ChildCount();
    const int row = RowIndex();

    if (checkBorders) {
        // With 10 rows, initTopDivide 2 and initTopMinus 1, the border is 10 / 2 - 1 = 4, so row
        // index 3 jumps to the top.
        if (row + 1 == (initTopDivide != 0 ? rowCount / initTopDivide : 0) - initTopMinus)
            scrollBar->SetValue(1);
        if (row == rowCount - initBottomMinus)
            scrollBar->SetValue(0);
    } else {
        const auto rows = static_cast<float>(rowCount);
        // Five rows without steps give a span of 4, so row 1 sets 0.75; a lone row gives 0 and
        // sets 1.
        const float span = useSteps ? rows / steps : rows - 1;
        scrollBar->SetValue(span != 0 ? 1 - static_cast<float>(row) / span : 1);
    }
}

int SelectHelper::RowIndex() const
{
    int index = parent->ChildCount() - 1;
    while (index >= 0 && parent->Child(index).Name() != Owner().Name())
        --index;
    return index;
}

}  // namespace Quorvath
