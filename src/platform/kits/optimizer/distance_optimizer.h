#pragma once

#include <vector>

#include "platform/kits/optimizer/distance_switch.h"

namespace Quorvath {

/// Switches objects off while it is far from the optimisers' main camera.
class DistanceOptimizer : public DistanceSwitch {
public:
    /// Left empty, all of its children. Those that were off already stay off.
    std::vector<Ref<Object>> objects;

    static Ref<Camera> MainCamera() { return mainCamera_; }
    static void SetMainCamera(Ref<Camera> camera) { mainCamera_ = camera; }

private:
    Ref<Camera> ChosenCamera() const override { return mainCamera_; }
    void Switch(bool isFar) override;

    static inline Ref<Camera> mainCamera_;

    std::vector<Ref<Object>> hidden_;
};

}  // namespace Quorvath
