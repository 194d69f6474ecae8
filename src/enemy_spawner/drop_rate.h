#pragma once

#include <vector>

#include "platform/core/lists.h"

namespace Halvenpike {

/// The index of the first row with a rate of at least 1, or else 0.
template <class Row>
int FallbackIndex(const std::vector<Row>& rows)
{
    for (int index = 0; index < Quorvath::Count(rows); ++index)
        if (Quorvath::At(rows, index).dropRate >= 1)
            return index;
    return 0;
}

/// The index of the first row with the largest rate from 1 up to `draw`, or else the fallback.
template <class Row>
int DropRateIndex(const std::vector<Row>& rows, int draw)
{
    int chosen = FallbackIndex(rows);
    int chosenRate = 0;
    for (int index = 0; index < Quorvath::Count(rows); ++index) {
        const int rate = Quorvath::At(rows, index).dropRate;
        if (rate > chosenRate && rate <= draw) {
            chosen = index;
            chosenRate = rate;
        }
    }
    return chosen;
}

}  // namespace Halvenpike
