/*
 * Deals out numbers from a pre-drawn set, so that a number in use is not dealt again until it is
 * returned. A value moves between `_orderedValues`, sorted from high to low, and the per-value
 * counts in `_held`; GenerateValues must run first. A Claim wraps a found value and remembers the
 * pool to return it to.
 */
#include "spawner/pools/random_value_pool.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "platform/core/random.h"

namespace Quorvath {

RandomValuePool::Claim::Claim(Claim&& other) noexcept
    : pool_(std::exchange(other.pool_, nullptr)), value_(std::exchange(other.value_, NoValue))
{}

RandomValuePool::Claim& RandomValuePool::Claim::operator=(Claim&& other) noexcept
{
    // Without this test, assigning a claim to itself would return its value and leave it empty.
    if (this != &other) {
        Return();
        pool_ = std::exchange(other.pool_, nullptr);
        value_ = std::exchange(other.value_, NoValue);
    }
    return *this;
}

std::uint32_t RandomValuePool::Claim::Keep()
{
    // With the pool forgotten, a later Return does nothing, and handing the value back is up to
    // the caller.
    pool_ = nullptr;
    return std::exchange(value_, NoValue);
}

void RandomValuePool::Claim::Return()
{
    if (pool_)
        pool_->ReturnValue(value_);
    pool_ = nullptr;
    value_ = NoValue;
}

void RandomValuePool::GenerateValues(std::uint32_t poolSize)
{
    PoolSize = poolSize;
    {
        MonitorLock::Hold hold(_valuesLock);
        _orderedValues.clear();
        // Whole numbers from MinValue to MaxValue, each as likely: a uniform real in [MinValue, MaxValue + 1)
        // truncated.
        for (std::uint32_t index = 0; index < PoolSize; ++index)
            _orderedValues.push_back(
                static_cast<std::uint32_t>(Random().Range(static_cast<int>(MinValue), static_cast<int>(MaxValue) + 1)));
        std::ranges::sort(_orderedValues, std::greater());
        // One counter per value: a range of 1 to 100 gets 100. Starting from zero also forgets
        // values still out, so their return is refused unless the same number is held again.
        _held.assign(MaxValue >= MinValue ? MaxValue - MinValue + 1 : 0, 0);
        _heldBase = MinValue;
        _heldCount = 0;
    }
    _generated = true;
}

bool RandomValuePool::FindValue(std::uint32_t value, std::uint32_t& valueFound)
{
    valueFound = NoValue;
    if (!_generated)
        return false;
    if (_orderedValues.empty()) {
        const auto roll =
            static_cast<std::uint32_t>(Random().Range(static_cast<float>(MinValue), static_cast<float>(MaxValue)));
        // With no values left, a fresh number is rolled and is not counted as held.
        if (roll > value)
            return false;
        valueFound = roll;
        return true;
    }
    std::uint32_t found = NoValue;
    {
        MonitorLock::Hold hold(_orderedValuesLock);
        // Descending order: the first value not above `value` is the largest such value.
        const auto first = std::ranges::lower_bound(_orderedValues, value, std::greater());
        // From 90, 60, 40, 10 a `value` of 50 finds 40, while a `value` of 5 finds nothing.
        if (first == _orderedValues.end())
            return false;
        found = *first;
    }
    UseValue(found);
    valueFound = found;
    return true;
}

RandomValuePool::Claim RandomValuePool::ClaimValue(std::uint32_t probability)
{
    std::uint32_t found = NoValue;
    if (!FindValue(probability, found))
        return {};
    return {*this, found};
}

void RandomValuePool::UseValue(std::uint32_t value)
{
    MonitorLock::Hold hold(_valuesLock);
    if (Remove(value)) {
        ++HeldSlot(value);
        ++_heldCount;
    }
}

bool RandomValuePool::ReturnValue(std::uint32_t value)
{
    if (value < MinValue || value == UnpooledValue || !IsHeld(value) || _orderedValues.size() >= PoolSize)
        return false;
    MonitorLock::Hold hold(_valuesLock);
    --HeldSlot(value);
    --_heldCount;
    Insert(value);
    return true;
}

void RandomValuePool::GenerateNewValue()
{
    // Held values count towards the size, which keeps room for their return: with a `PoolSize` of
    // 10, 7 free and 3 held add nothing, but 7 and 2 add one.
    if (_orderedValues.size() + _heldCount >= PoolSize)
        return;
    MonitorLock::Hold hold(_valuesLock);
    Insert(static_cast<std::uint32_t>(Random().Range(static_cast<float>(MinValue), static_cast<float>(MaxValue))));
}

bool RandomValuePool::IsHeld(std::uint32_t value) const
{
    // For a value below the base this unsigned subtraction wraps round; the first test below
    // rejects that case before the index is used.
    const std::uint32_t index = value - _heldBase;
    return value >= _heldBase && index < _held.size() && _held[index] > 0;
}

void RandomValuePool::Insert(std::uint32_t value)
{
    _orderedValues.insert(std::ranges::lower_bound(_orderedValues, value, std::greater()), value);
}

bool RandomValuePool::Remove(std::uint32_t value)
{
    const auto found = std::ranges::lower_bound(_orderedValues, value, std::greater());
    if (found == _orderedValues.end() || *found != value)
        return false;
    _orderedValues.erase(found);
    return true;
}

std::uint32_t& RandomValuePool::HeldSlot(std::uint32_t value)
{
    // Values drawn after MinValue or MaxValue changed may lie outside the counted range.
    if (_held.empty())
        _heldBase = value;
    // The counters grow downwards by shifting: with a base of 10, a value of 7 inserts three zeros
    // in front and becomes index 0.
    if (value < _heldBase) {
        _held.insert(_held.begin(), _heldBase - value, 0);
        _heldBase = value;
    }
    if (value - _heldBase >= _held.size())
        _held.resize(value - _heldBase + 1, 0);
    return _held[value - _heldBase];
}

}  // namespace Quorvath
