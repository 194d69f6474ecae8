// Any inventory file is either loaded or refused, and what was loaded can be used, saved and loaded again.

#include "fuzz/trial.h"
#include "platform/content/scenes.h"
#include "platform/kits/character/inventory/backpack.h"

using namespace Quorvath;
using Fuzz::Trial;

int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const Content::Node scene = Content::ParseFile(FUZZ_FOLDER "/inventory.yaml");

    // An item that the catalogue lacks is reported too.
    Trial trial(Trial::Tolerates::AnyError);
    trial.PutFile(Backpack::FileName, Fuzz::AsText(data, size));
    Scenes::Get().LoadNow(Trial::Provide(scene));
    Backpack& backpack = *Find<Backpack>();
    backpack.Load();
    trial.tolerates = Trial::Tolerates::ErrorsAboutFiles;
    trial.RunFrames(1);

    for (const Ref<Item>& item : backpack.catalogue->items)
        backpack.AddItem({.id = item->id, .amount = 1});
    for (int index = Count(backpack.stacks) - 1; index >= 0; --index)
        backpack.UseStack(index);
    backpack.Save();
    backpack.Load();
    return 0;
}
