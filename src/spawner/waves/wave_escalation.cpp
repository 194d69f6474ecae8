/*
 * Counts completions of the wave on its own object and, at set periods, raises the spawn ranges of
 * the enabled items and switches on the next item in line. The edits go straight into the
 * spawner's _waveItems, so each escalation builds on the last.
 */
#include "spawner/waves/wave_escalation.h"

#include <cmath>

#include "platform/reflect/reflect.h"
#include "spawner/waves/wave_spawner.h"

namespace Quorvath {

REFLECT(WaveEscalation,
        FIELDS(_daysToEnable, _daysToEscalate, _escalatePercentage, _waveSpawner, _waveIndex, _dayCount),
        OPERATIONS(OnWaveCompleted));

namespace {

/// A period of 0 never comes round.
bool ComesRound(int count, int period)
{
    return period != 0 && count % period == 0;
}

float Escalated(float value, int percentage)
{
    constexpr float Rounding = 0.5f;
    // Adds the share rounded to the nearest whole: 3 at 50 percent gains 1.5, rounded to 2, and
    // becomes 5, while 3 at 10 percent stays 3.
    return value + std::trunc(value * static_cast<float>(percentage) / 100 + Rounding);
}

}  // namespace

void WaveEscalation::OnCreate()
{
    _waveSpawner = Owner().Get<WaveSpawner>();
}

void WaveEscalation::OnWaveCompleted()
{
    ++_dayCount;
    std::vector<WaveItemData>& items = _waveSpawner->_waveItems;
    // Runs before the switch-on below, so an item enabled by this completion keeps its own range
    // until the next escalation.
    if (ComesRound(_dayCount, _daysToEscalate))
        for (WaveItemData& item : items)
            if (!item.disable)
                item.minMaxSpawns = {Escalated(item.minMaxSpawns.x, _escalatePercentage),
                                     Escalated(item.minMaxSpawns.y, _escalatePercentage)};
    if (ComesRound(_dayCount, _daysToEnable) && _waveIndex >= 0 &&
        static_cast<std::size_t>(_waveIndex) < items.size()) {
        items[static_cast<std::size_t>(_waveIndex)].disable = false;
        ++_waveIndex;
    }
}

}  // namespace Quorvath
