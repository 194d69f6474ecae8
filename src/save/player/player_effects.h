/*
 * Declares the breathing and particle settings in two layers: plain values that can live in an
 * asset, and derived versions that add the audio source and particle system from the scene. The
 * component works on the derived versions and keeps its running state apart from them in auto_. A
 * separate connector holds a reference to the component so that other objects can stop or lock the
 * effects.
 */
#pragma once

#include "platform/scene/component.h"

namespace Quorvath {

class Animator;
class AudioClip;
class AudioSource;
class ParticleSystem;

/// The settings of the player's effects without their scene references: a preset for authoring.
class PlayerEffects_Save : public Asset {
public:
    struct Breath {
        bool useBreathing = false;
        // Idle time to reach before the breath starts, measured after scaling by breathMulti.
        float breathWait = 0;
        /// Idle time counted for each second.
        float breathMulti = 0;
        Ref<AudioClip> audClip;
        float audVol = 0;
        float audPitch = 0;
        bool loopAudio = false;
    };

    struct Particles {
        // The key that Particle_Play compares exactly; it need not be unique.
        std::string name;
        bool checkIfGrounded = false;
        bool checkVerticalVelocity = false;
        // The effect plays at or below this value, so a fall needs a negative number.
        float minVerticalVelocity = 0;
        bool useDelay = false;
        float delayTime = 0;
        bool useSound = false;
        Ref<AudioClip> audClip;
        float audVol = 0;
        float audPitch = 0;
    };

    bool checkIdle = false;
    bool checkInputs = false;
    Breath breath;
    std::vector<Particles> parts;
};

/// The player's breathing after standing idle, and named particle effects with their sounds.
class vPlayerEffects : public Component {
public:
    struct Breath : PlayerEffects_Save::Breath {
        Ref<AudioSource> audSource;
    };

    struct Particles : PlayerEffects_Save::Particles {
        Ref<ParticleSystem> part;
        Ref<AudioSource> audSource;
    };

    // Running state rather than settings. idleChecking means idle time is being counted, breathAct
    // that the breath has been started; starting the breath clears the first and sets the second.
    struct Auto {
        float inputMag = 0;
        float inputHoriz = 0;
        float inputVert = 0;
        float idleTimeUpd = 0;
        bool idleChecking = false;
        bool breathAct = false;
        // Stops the frame work and refuses new sounds and effects.
        bool locked = false;
    };

    bool useDebug = false;
    Ref<Animator> playerAnim;
    Ref<PlayerEffects_Save> playerEffectsSave;
    bool checkIdle = false;
    bool checkInputs = false;
    Breath breath;
    std::vector<Particles> parts;
    Auto auto_;

    void OnStart() override { StartInit(); }
    void OnFrame() override;

    void StartInit();
    void StopIdle();
    void PlaySound_Idle();
    void Particle_Play(const std::string& partName);
    // Leaves a breath that is already playing untouched; LockNstop also ends it.
    void Lock_Set(bool lockState) { auto_.locked = lockState; }
    void LockNstop();

private:
    void WatchIdling();
    void CountIdleTime();
    Routine PartBuff(std::string partName);
    void Play(const Particles& effect) const;
};

/// Reaches the player's effects from objects that do not sit on the player.
class vPlayerEffects_Con : public Component {
public:
    bool findOnStart = false;
    Ref<vPlayerEffects> playerEffects;

    void OnStart() override;

    void PlayerEffects_Find();
    void PlayerEffects_Catch(Ref<Object> player);
    // Forgets the player without stopping any of its effects.
    void PlayerEffects_Clear() { playerEffects = {}; }
    void StopIdle();
    void Lock_Set(bool lockState);
    void LockNstop();
};

}  // namespace Quorvath
