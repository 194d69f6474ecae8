/*
 * Keeps ammunition as a list of id and amount pairs, searched from the front. Taking rounds is
 * adding a negative amount, so both changes pass through one clamp.
 */
#include "platform/kits/character/weapons/ammo_pouch.h"

#include <limits>

#include "platform/reflect/reflect.h"

namespace Quorvath {

REFLECT(AmmoStock, FIELDS(id, amount));
REFLECT(AmmoPouch, FIELDS(stocks), OPERATIONS(AmountOf, AddAmmo, TakeAmmo));

int AmmoPouch::AmountOf(int id) const
{
    for (const AmmoStock& stock : stocks)
        if (stock.id == id)
            return stock.amount;
    return 0;
}

void AmmoPouch::AddAmmo(int id, int amount)
{
    auto stock = std::find_if(stocks.begin(), stocks.end(), [&](const AmmoStock& held) { return held.id == id; });
    if (stock == stocks.end())
        stock = stocks.insert(stock, {id, 0});
    // Summed in 64 bits so that two large ints cannot overflow, then held between 0 and the
    // largest int: 5 held and -8 added gives 0.
    const std::int64_t total = std::int64_t{stock->amount} + amount;
    stock->amount = static_cast<int>(std::clamp<std::int64_t>(total, 0, std::numeric_limits<int>::max()));
}

int AmmoPouch::TakeAmmo(int id, int wanted)
{
    const int taken = std::max(std::min(wanted, AmountOf(id)), 0);
    AddAmmo(id, -taken);
    return taken;
}

}  // namespace Quorvath
