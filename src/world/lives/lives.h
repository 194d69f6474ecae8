#pragma once

#include "platform/kits/character/controls/generic_input.h"
#include "platform/scene/component.h"

namespace Quorvath {

class Animator;
class AudioClip;
class AudioSource;
class GameController;
class ParticleSystem;
class PlayerController;

/// Counts the player's lives. A death is `Lives_Reduce(1)` and then `LivesCheck`, which starts a new life or, when none
/// is left, hands the player to the game controller.
class vLives : public Component {
public:
    /// When a reduction takes effect.
    enum class LifeUse { UseOnRevive, UseOnDie };
    enum class NewLifeLocation { Local, SpawnPoint };
    /// Whether a new life waits for its button.
    enum class NewLifeDetect { Auto, Manual };

    struct Events {
        Callbacks<> lifeAddEvent;
        Callbacks<> lifeReduceEvent;
        Callbacks<> livesCheckEvent;
        Callbacks<> inputActiveEvent;
        Callbacks<> newLifeEvent;
        Callbacks<> zeroLivesEvent;
    };

    static inline Ref<vLives> instance;

    bool useDebug = false;
    Ref<Animator> playerAnim;
    Ref<AudioSource> audSource;
    std::vector<Ref<Object>> lifeIndicators;
    bool createInstance = false;
    bool autoFind = false;
    int startLives = 0;
    int minLives = 0;
    int maxLives = 0;
    LifeUse lifeUse = LifeUse::UseOnRevive;
    NewLifeLocation newLifeLocation = NewLifeLocation::Local;
    NewLifeDetect newLifeDetect = NewLifeDetect::Auto;
    bool useNewLifeAnimation = false;
    std::string newLifeAnimation;
    bool useNewLifeParticle = false;
    Ref<ParticleSystem> newLifeParticle;
    bool useNewLifeSound = false;
    Ref<AudioClip> newLifeSound;
    float newLifeVolume = 0;
    GenericInput newLifeInput{"E", "A", "Submit"};
    /// With `useNewLifeBuff`, the new life waits `inputWait` and the hand-over waits `newLifeWait`.
    float inputWait = 0;
    bool useNewLifeBuff = false;
    float newLifeWait = 0;
    Events events;
    Ref<GameController> gameCont;
    Ref<PlayerController> tpCont;
    int curLives = 0;
    /// The reduction that waits for the next new life.
    int tempReduce = 0;
    /// The button is armed.
    bool detInput = false;
    bool lifeLock = false;
    bool locked = false;

    void OnCreate() override;
    void OnStart() override { StartInit(); }
    void OnFrame() override;

    void StartInit();
    void Lives_Add(int amount);
    void Lives_Reduce(int amount);
    void Lives_Reset();
    void LivesCheck();
    void Player_NewLife();
    /// Shows one indicator for each life.
    void Lives_Update();
    void Audio_Play(Ref<AudioClip> clip);
    void Audio_Play(Ref<AudioClip> clip, float volume);

private:
    void FindPlayer();
    void TakeLives(int amount);
    void PlayNewLifeEffects();
    void OfferNewLife();
    void HandOver();
};

}  // namespace Quorvath
