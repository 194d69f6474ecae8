#pragma once

#include "platform/kits/character/controls/generic_input.h"
#include "platform/scene/component.h"

namespace Quorvath {

class ActionBar;
class Animator;
class AudioClip;
class AudioSource;
class MessageMenu;
class Text;
struct SavedNote;

/// The panel that shows the note being read, with its rating and the buttons that apply to it.
class MessageDisplay : public Component {
public:
    struct Events {
        Callbacks<> onShow;
        Callbacks<> onHide;
    };

    static inline Ref<MessageDisplay> instance;

    Ref<AudioSource> menuSounds;
    Ref<Object> holder;
    Ref<Animator> dispAnim;
    Ref<Text> messageText;
    Ref<ActionBar> actionBar;
    Ref<MessageMenu> messageMenu;
    Ref<Object> rateHeaderHolder;
    Ref<Text> rateHeaderText;
    Ref<Text> rateCount;
    Ref<Object> rateType;
    Ref<Text> rateTypeText;
    Ref<Object> actionSpacer;
    Ref<Object> actionSpacerPlayer;
    Ref<Object> ratePosAction;
    Ref<Object> rateNegAction;
    Ref<Object> messDeleteAction;

    bool createInstance = false;
    GenericInput closeInput{"E", "A", "A"};
    float inputWait = 0;
    bool useAnim = false;
    std::string showString;
    std::string hideString;
    std::string rateHeader;
    std::string ratePosName;
    std::string rateNegName;
    Color ratePosColor;
    Color rateNegColor;
    bool useOpenSound = false;
    Ref<AudioClip> openSound;
    bool useCloseSound = false;
    Ref<AudioClip> closeSound;
    Events events;

    /// The note's interaction trigger, which is hidden while the panel shows.
    Ref<Object> trigGenAct;
    /// What the next show displays.
    std::string tempMessage;
    bool isActive = false;
    bool buffLock = false;
    bool locked = false;

    void OnCreate() override;
    void OnStart() override { StartInit(); }
    void OnFrame() override;

    void StartInit();
    void Message_State(bool state);
    void Message_Set(const std::string& message) { tempMessage = message; }
    /// Accepts requests only while `action` is the action bar's current one.
    void ActionCheck(const std::string& action);
    void GenAct_Catch(Ref<Object> trigger) { trigGenAct = trigger; }
    void GenAct_Clear() { trigGenAct = {}; }
    void Lock_State(bool state) { locked = state; }

    /// Shows the rating of one of the player's own notes, or of another player's.
    void RateCount_Update(const std::string& area, const std::string& message);
    void RateCount_Update(const std::string& userName, const std::string& area, const std::string& message);
    /// `type` is a `MessageAction::MessageType`.
    void RateActions_Update(int type);
    void RateHeader_Update(int type);
    void RateDisplay_Reset();
    void Audio_Play(Ref<AudioClip> clip) const;

private:
    void Show();
    void Hide();
    Routine BuffInput(bool state);

    template <class Notes, class Matches>
    void ShowRating(const Notes& notes, Matches matches);
    void ShowBadge(const SavedNote& note);
};

}  // namespace Quorvath
