#pragma once

#include <cstdint>
#include <vector>

#include "spawner/world/monitor_lock.h"

namespace Quorvath {

/// The scene's chance values. Each successful pooled spawn holds one free value not above its probability, the largest
/// there is, until it gives the value back. The pool counts what it has handed out, so each value taken goes back
/// exactly once, and a value that was never taken, or that came back already, is refused.
class RandomValuePool {
public:
    /// No value is held.
    static constexpr std::uint32_t NoValue = 0;
    /// A value that did not come from the pool.
    static constexpr std::uint32_t UnpooledValue = 999;

    /// A value taken for a spawn that goes back by itself unless the spawn keeps it, so that no failed attempt can
    /// leave it out of the pool.
    class Claim {
    public:
        Claim() = default;
        Claim(Claim&& other) noexcept;
        Claim& operator=(Claim&& other) noexcept;
        ~Claim() { Return(); }

        explicit operator bool() const { return value_ != NoValue; }
        /// The value claimed; `NoValue` when the claim failed or has ended.
        std::uint32_t Value() const { return value_; }
        /// Hands the value to the spawn that holds it from now on, and ends the claim.
        std::uint32_t Keep();
        /// Gives the value back now.
        void Return();

    private:
        friend RandomValuePool;
        Claim(RandomValuePool& pool, std::uint32_t value) : pool_(&pool), value_(value) {}

        RandomValuePool* pool_ = nullptr;
        std::uint32_t value_ = NoValue;
    };

    /// Values held when full.
    std::uint32_t PoolSize = 100;
    std::uint32_t MinValue = 1;
    std::uint32_t MaxValue = 100;

    /// Discards every free value and draws `poolSize` fresh ones; values held until now are no longer taken back.
    void GenerateValues(std::uint32_t poolSize);
    /// Takes the largest free value not above `value`. An empty pool rolls instead and takes nothing, so what it gives
    /// is refused on return.
    bool FindValue(std::uint32_t value, std::uint32_t& valueFound);
    /// As FindValue, with a claim that returns the value when it ends unkept.
    Claim ClaimValue(std::uint32_t probability);
    /// Takes one free occurrence of `value`, if there is one.
    void UseValue(std::uint32_t value);
    /// Gives back a value that is held; anything else is refused with nothing changed.
    bool ReturnValue(std::uint32_t value);
    /// Draws one more free value while there is room. Nothing in the game calls it.
    void GenerateNewValue();

    /// Free values, highest first.
    const std::vector<std::uint32_t>& FreeValues() const { return _orderedValues; }
    std::uint32_t FreeCount() const { return static_cast<std::uint32_t>(_orderedValues.size()); }
    /// Values handed out and not yet back.
    std::uint32_t HeldCount() const { return _heldCount; }
    bool IsHeld(std::uint32_t value) const;

private:
    void Insert(std::uint32_t value);
    bool Remove(std::uint32_t value);
    std::uint32_t& HeldSlot(std::uint32_t value);

    /// Absent, in the sense that it cannot be searched, until the first GenerateValues.
    bool _generated = false;
    /// The free values, kept in descending order.
    std::vector<std::uint32_t> _orderedValues;
    MonitorLock _valuesLock;
    MonitorLock _orderedValuesLock;
    /// How many of each value are out, indexed from `MinValue` as it was at the last GenerateValues.
    std::vector<std::uint32_t> _held;
    std::uint32_t _heldBase = 1;
    std::uint32_t _heldCount = 0;
};

}  // namespace Quorvath
