#pragma once

#include "platform/scene/component.h"

namespace Quorvath {

class Material;
class Renderer;

/// Eats a surface away, or brings it back, through its first material.
class Qel_DissolveCont : public Component {
public:
    Ref<Renderer> meshRenderer;
    float speed = 0.5f;
    /// The renderer's own when left empty.
    std::vector<Ref<Material>> mats;
    /// Seconds into the effect, from 0 to 2.
    float amount = 0;
    bool dissolveOut = false;
    bool dissolveIn = false;

    void OnStart() override;
    void OnFrame() override;

    void Dissolve_In() { Begin(false, Gone); }
    void Dissolve_Out() { Begin(true, 0); }
    /// The way back starts from half way.
    void Dissolve(bool state) { Begin(state, state ? 0 : Gone / 2); }

private:
    static constexpr float Gone = 2;

    void Begin(bool isOut, float from);
    void SetCutoff(float cutoff);
};

}  // namespace Quorvath
