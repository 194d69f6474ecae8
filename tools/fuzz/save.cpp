// Any save file is either refused or restored into a game that plays on, and whose next save can be read again.

#include "fuzz/trial.h"
#include "menus/messages/message_menu.h"
#include "platform/content/scenes.h"
#include "save/manager/ruvo_save.h"
#include "save/records/string_obfuscator.h"
#include "world/lives/lives.h"
#include "world/pickups/item_pickups_collect.h"
#include "world/pickups/item_pickups_manager.h"
#include "world/travel/easy_travel.h"

using namespace Quorvath;
using Fuzz::Trial;

namespace {

void PlayOn()
{
    if (const auto pickup = Find<ItemPickups_Collect>())
        pickup->Collect();
    vLives::instance->Lives_Add(1);
    vLives::instance->Lives_Reduce(1);
    vEasyTravel::instance->MenuCheck();
    ItemPickups_Manager::instance->MenuOpen();
    MessageMenu::instance->MessagePlayer_Destroy(1);
    Ruvo_Save::instance->RuvoData_Update();
}

void Restore(std::string_view bytes, bool isScrambled)
{
    static const Content::Node scene = Content::ParseFile(FUZZ_FOLDER "/save.yaml");

    Trial trial(Trial::Tolerates::ErrorsAboutFiles);
    trial.PutFile("main", bytes);
    Scenes::Get().LoadNow(Trial::Provide(scene));
    Ruvo_Save& save = *Ruvo_Save::instance;
    save.secureSave = isScrambled;
    trial.RunFrames(5);
    trial.tolerates = Trial::Tolerates::Nothing;
    PlayOn();
    trial.RunFrames(8);

    // A file that was refused leaves the records empty.
    if (!save.ruvoData.ruvoWorldData.areas.empty())
        save.RuvoData_Load();
}

}  // namespace

int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // The length chooses the form, so that the same cases serve for all three.
    const std::string bytes(Fuzz::AsText(data, size));
    Restore(size % 8 == 1 ? StringObfuscator::Convert(bytes) : bytes, size % 8 == 1 || size % 8 == 2);
    return 0;
}
