/*
 * Rebuilds the draw list by laying out the interface and letting the widgets of each visible
 * placement paint into it.
 */
#include "platform/ui/draw_list.h"

#include "platform/ui/interface.h"
#include "platform/ui/painter.h"

namespace Quorvath {

void BuildDrawList(DrawList& list, const TextMetrics& metrics)
{
    list.commands.clear();
    list.vertices.clear();
    list.runs.clear();
    list.characters.clear();

    for (const Placement& placement : Interface::Get().LayOut().Placements()) {
        // Written as a negation so that an alpha of NaN is skipped too.
        if (!(placement.alpha > 0) || placement.IsScrolledAway())
            continue;
        Painter painter(list, metrics, placement);
        ForEachWidget(*placement.object,
                      [&](const Widget& widget) { Guarded(widget, [&] { widget.Draw(painter, placement.Box()); }); });
    }
}

}  // namespace Quorvath
