#pragma once

#include "world/registry/world_cont.h"

namespace Quorvath {

/// Something whose state the registry keeps.
class WorldObject : public Component {
public:
    std::string _name;
    /// Its entry in the registry, counted from 1.
    int area = 0;
    int location = 0;
    int slot = 0;

protected:
    /// Points the registry's cursors at its entry and makes the update. Without a registry nothing happens, not even
    /// the save.
    void Report(int vWorldCont::*cursor, void (vWorldCont::*update)(bool), bool state, bool saves = false) const;
};

}  // namespace Quorvath
