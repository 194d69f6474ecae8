/*
 * Loads saved notes, composes new ones, places them in the world and deletes them again. A note
 * the player places is held in three lists: the placed objects, the menu's records and the save
 * data. The first two run in parallel by slot, while the save data needs just one record for equal
 * notes. Creation runs from Message_CreateInit, which checks and closes the window, to
 * Message_Create, which finds the ground and stores the note. Deletion of own and others' notes
 * meets in Delete, which brings all three lists and the rows up to date.
 */
#include "menus/messages/message_menu.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "save/connector.h"
#include "save/cues.h"
#include "save/manager/ruvo_save.h"
#include "save/player/player_stats.h"
#include "world/travel/easy_travel.h"

namespace Quorvath {
namespace {

using MessageType = MessageAction::MessageType;

/// A pose comes from a file, and may be anything.
bool CanBePlaced(const SavedNote& note)
{
    constexpr float FarthestNote = 1e6f;
    // A position with a NaN fails too, because a comparison with NaN is false. A note at (300000,
    // 400000, 0) has length 500000 and passes; one at (2000000, 0, 0) does not.
    return Length(note.position) < FarthestNote && IsFinite(note.rotation);
}

void AddOnce(std::vector<SavedNote>& notes, const SavedNote& note)
{
    if (!Contains(notes, note))
        notes.push_back(note);
}

void ReadSaved(const std::vector<SavedNote>& saved, std::vector<SavedNote>& notes)
{
    for (const SavedNote& note : saved) {
        // A note passed over is missing from the menu's list only; the save data is not changed
        // here.
        if (CanBePlaced(note))
            AddOnce(notes, note);
        else
            Log::Warning("A saved note lies nowhere in the world and is passed over");
    }
}

std::string WithWord(std::string sentence, const std::string& word)
{
    constexpr std::string_view Gap = "****";
    // The search resumes behind the inserted word, so a word that itself contains the gap is not
    // filled again without end. In "Beware of ****" the gap is at 10; with "wolves" the search
    // goes on at 16, the end, and stops. A sentence without a gap comes back unchanged.
    for (std::size_t at = 0; (at = sentence.find(Gap, at)) != std::string::npos; at += word.size())
        sentence.replace(at, Gap.size(), word);
    return sentence;
}

}  // namespace

void MessageMenu::StartInit()
{
    ResetState();
    // Without a save manager the menu still works, starting with empty lists. The notes are
    // copied, so later changes have to be made both here and in ruvoData.
    if (CatchInstance(ruvoSave)) {
        ReadSaved(ruvoSave->ruvoData.ruvoMessages.messagesPlayer, messagesPlayer);
        ReadSaved(ruvoSave->ruvoData.ruvoMessages.messagesOther, messagesOther);
    }
    Message_Clear();
    MessagesTab_Set(1);
    Words_Create();

    // createOnStart decides whether notes are placed at all; useCreateDelay alone does nothing.
    if (createOnStart && useCreateDelay)
        Start("MessagesWorldCreate_Buff", MessagesWorldCreate_Buff());
    else if (createOnStart)
        MessagesWorld_Create();
}

Routine MessageMenu::MessagesWorldCreate_Buff()
{
    co_await Seconds(createWait);
    MessagesWorld_Create();
}

void MessageMenu::MessagesWorld_Create()
{
    if (!messageWorldPrefab)
        return;
    if (createBasicMessages) {
        // The result of Place is dropped on purpose of slot order: fixed notes enter none of the
        // lists, so the menu neither shows nor deletes them.
        for (const Messages_Basic& fixed : messagesBasic)
            Place({.message = fixed.message, .position = fixed.position, .rotation = fixed.rotation},
                  MessageType::Basic, worldParents.basicParent);
    }
    // Notes are placed in the order of their records, so a slot means the same note in both lists.
    // Delete relies on this.
    for (const SavedNote& note : messagesPlayer)
        messagesWorldPlayer.push_back(Place(note, MessageType::Player, worldParents.playerParent));
    for (const SavedNote& note : messagesOther)
        messagesWorldOther.push_back(Place(note, MessageType::Other, worldParents.otherParent));
}

MessageMenu::PlacedNote MessageMenu::Place(const SavedNote& note, MessageType type, Ref<Object> parent) const
{
    const Ref<Object> object = Instantiate(messageWorldPrefab, note.position, note.rotation);
    // A fixed note passes on only its text, the other two kinds their whole record. The entry is
    // returned even if the prefab has no MessageAction, which is why Message_Create checks for one
    // itself.
    if (const Ref<MessageAction> action = object->Get<MessageAction>()) {
        action->messageType = type;
        if (type == MessageType::Basic)
            action->message = note.message;
        else
            (type == MessageType::Player ? action->messagePlayer : action->messageOther) = note;
    }
    object->SetParent(parent);
    return {note, object};
}

void MessageMenu::Template_Set(int slot)
{
    if (!messageLibrary.messageTemplates.empty()) {
        oldTemplate = Slot(messageLibrary.messageTemplates, slot).template_;
        WriteIfSet(messageDisplay.templateText, oldTemplate);
    }
    Compose();
}

void MessageMenu::Words_Set(int slot)
{
    if (!messageLibrary.messageWords.empty()) {
        // The word is looked up through curCatIndex, so a category must be chosen and the index
        // may be reset only afterwards, as happens below.
        oldWords = Slot(Slot(messageLibrary.messageWords, curCatIndex).categoryWords, slot).words;
        WriteIfSet(messageDisplay.wordsText, oldWords);
    }
    Compose();
    CoverWordTabs();
    curCatIndex = 0;
    wordsState = false;
}

void MessageMenu::Compose()
{
    // Either part can stand alone. With just the template "Try ****" the gap stays visible, with
    // just "jumping" the word is the message, and with both it reads "Try jumping".
    tempMessage = oldTemplate.empty() ? oldWords : oldWords.empty() ? oldTemplate : WithWord(oldTemplate, oldWords);
    WriteIfSet(messageDisplay.currentMessage, tempMessage);
    MenuItems_HideCheck();
    MainMenuCheck(PlaceEntry);
}

void MessageMenu::Message_Clear()
{
    // The two parts are cleared along with the result; otherwise the next word chosen would be
    // combined with the old template.
    oldTemplate = oldWords = tempMessage = "";
    WriteIfSet(messageDisplay.currentMessage, "");
    WriteIfSet(messageDisplay.templateText, "");
    WriteIfSet(messageDisplay.wordsText, "");
    MainMenuCheck(PlaceEntry);
}

void MessageMenu::Message_CreateInit()
{
    constexpr int LimitNotice = 1;

    if (tempMessage.empty())
        return;
    // The limit counts the notes already there: with maxMessages at 5, a fifth note is accepted at
    // a count of 4 and a sixth refused at 5. The composed text is kept on refusal.
    if (checkMaxMessages && Count(messagesPlayer) >= maxMessages) {
        Confirm_HideNoEvents();
        Deny_Show(LimitNotice);
        return;
    }
    Confirm_Hide();
    // Menu_Hide would forget the composed note, which Message_Create still needs, possibly after a
    // delay.
    Menu_HideSolo();
    if (!messageWorldPrefab || !Player())
        return;
    if (usePlayerAnim)
        PlayIfSet(playerAnim, playerAnimString);
    if (useMessCreateDelay)
        MessageCreate_Delay(messCreateDelay);
    else
        Message_Create();
}

Routine MessageMenu::MessCreateBuff(float delay)
{
    co_await Seconds(delay);
    Message_Create();
}

void MessageMenu::Message_Create()
{
    // A player who stands on the ground is level with it, or a hair below, and a ray from there would miss it.
    constexpr float RayLift = 0.05f;

    const Ref<Object> player = Player();
    // These checks are repeated because the message or the player may have gone during the delay.
    if (tempMessage.empty() || !messageWorldPrefab || !player)
        return;
    if (useMessCreateSound)
        Audio_Play(messCreateSound);

    // The ray follows the player's own up direction. The lift is added to its length as well, so
    // it still reaches messRayDist below the player: with 1 it is 1.05 long and starts 0.05
    // higher.
    const auto ground = Physics::Raycast(player->Position() + RayLift * player->Up(), -player->Up(),
                                         RayLift + messRayDist, {messRayHit, Triggers::Ignore, player.Get()});
    // With no ground in reach nothing is stored, and the composed text stays.
    if (!ground)
        return;
    if (useDebug)
        Log::Info("Ray Hit = {}", ground->collider->Owner().Name());

    const SavedNote note = NewNote(ground->point, player->LocalRotation());
    const PlacedNote placed = Place(note, MessageType::Player, worldParents.playerParent);
    // A note is recorded only if its object can act as one. Both lists grow together here, which
    // keeps their slots equal, and the save data must be changed before Messages_Save.
    if (placed.messageWorld->Get<MessageAction>()) {
        messagesWorldPlayer.push_back(placed);
        messagesPlayer.push_back(note);
        if (ruvoSave)
            AddOnce(ruvoSave->ruvoData.ruvoMessages.messagesPlayer, note);
        Messages_Save();
    }
    Player_Clear();
    Message_Clear();
}

Ref<Object> MessageMenu::Player() const
{
    return easyLock ? easyLock->references.playerObj : nullptr;
}

SavedNote MessageMenu::NewNote(Vec3 position, Quat rotation) const
{
    SavedNote note{.message = tempMessage, .position = position, .rotation = rotation};
    if (Ruvo_PlayerStats::instance)
        note.userName = Ruvo_PlayerStats::instance->playerStats.name;
    // The area stays blank when there is no travel service or its current area is not a valid
    // slot.
    if (const auto travel = vEasyTravel::instance; travel && HasSlot(travel->areas, travel->curArea))
        note.area = Slot(travel->areas, travel->curArea).name;
    return note;
}

void MessageMenu::MessageWorldPlayer_DestroyCatch()
{
    if (!tempMessAct)
        return;
    for (int slot = 1; slot <= Count(messagesWorldPlayer); ++slot) {
        // The object is compared, not the text, so the right one is found among equal notes. The
        // loop ends at once because the deletion shifts the slots.
        if (Slot(messagesWorldPlayer, slot).messageWorld == tempMessAct->Owner()) {
            MessagePlayer_Destroy(slot);
            return;
        }
    }
}

void MessageMenu::MessageUIPlayer_DestroyCheck()
{
    if (curMessSelect <= 0)
        return;
    MessagePlayer_Destroy(curMessSelect);
    // Delete has rebuilt the rows by now, so the first one can take the focus.
    WrittenTop_SelectableSet();
}

void MessageMenu::MessagePlayer_Destroy(int slot)
{
    if (useDebug) {
        Log::Info("Player Message Destroyed");
        Log::Info("Player Message Slot = {}", slot);
    }
    Delete(slot, messagesWorldPlayer, messagesPlayer, &Ruvo_Messages::messagesPlayer);
}

void MessageMenu::MessageOther_Destroy(int slot)
{
    Delete(slot, messagesWorldOther, messagesOther, &Ruvo_Messages::messagesOther);
}

void MessageMenu::Delete(int slot, std::vector<PlacedNote>& placed, std::vector<SavedNote>& records,
                         std::vector<SavedNote> Ruvo_Messages::*saved)
{
    if (placed.empty())
        return;
    // This has to be a copy: the entry is erased below, while note, which refers to the copy, is
    // still compared afterwards. The copy also keeps messageUI after MessagesUI_Destroy empties it
    // in the list.
    const PlacedNote doomed = Slot(placed, slot);
    const SavedNote& note = doomed;
    const bool hadRow = static_cast<bool>(doomed.messageUI);

    MessagesUI_Destroy();
    Destroy(doomed.messageWorld);
    placed.erase(placed.begin() + slot - 1);
    // The same slot is tried first so that equal notes keep the lists in step. With records A, B,
    // A and slot 3 deleted, A, B remain as in the world; removing the first match would leave B,
    // A.
    if (HasSlot(records, slot) && Slot(records, slot) == note)
        records.erase(records.begin() + slot - 1);
    else
        RemoveFirst(records, note);

    // The file needs one record for any number of equal notes, and none once the last of them has gone.
    if (ruvoSave && !Contains(records, note))
        std::erase(ruvoSave->ruvoData.ruvoMessages.*saved, note);
    Messages_Save();

    // The rows know their notes by position, and the positions have changed.
    if (hadRow)
        MessagesUI_Create();
}

void MessageMenu::Messages_Save()
{
    // Callers have already changed ruvoData by this point; this only tells the manager to update.
    Forward(ruvoSave, &Ruvo_Save::RuvoData_Update);
}

void MessageMenu::Messages_SaveSolo()
{
    Forward(ruvoSave, &Ruvo_Save::RuvoData_Save);
}

}  // namespace Quorvath
