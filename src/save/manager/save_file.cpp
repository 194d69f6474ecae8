/*
 * Reads, writes and deletes one save file and decides when a write is allowed. Load in the header
 * passes through ReadText and then Conclude, which claims the path only if both reading and
 * parsing succeeded. Save compares that claimed path with the current settings, so a load or
 * Create has to come first. A creation that failed keeps its claim, and the next Save repeats it.
 */
#include "save/manager/save_file.h"

#include "platform/core/files.h"
#include "platform/core/log.h"
#include "save/records/string_obfuscator.h"

namespace Quorvath {
namespace {

std::string PathOf(const SaveFile::Settings& settings)
{
    return Folders::Current().persistentData + "/" + settings.name;
}

}  // namespace

bool SaveFile::Exists(const Settings& settings)
{
    return !settings.name.empty() && Files::Exists(PathOf(settings));
}

Outcome SaveFile::ReadText(const Settings& settings, std::string& text) const
{
    // Returns early for a failed read and for a plain file alike, so a debug copy is made of
    // scrambled files only.
    if (Outcome read = Files::Read(PathOf(settings), text, Files::MostSaveBytes); !read || !settings.isScrambled)
        return read;

    text = StringObfuscator::Parse(text);
    if (settings.makesDebugCopy) {
        // A failed debug copy is merely logged; the load itself still succeeds.
        if (const Outcome copied = Files::SafeWrite(std::string(debugCopyName_), text); !copied)
            Log::Warning("No debug copy of {}: {}", title_, copied.Cause());
    }
    return Outcome::Success();
}

bool SaveFile::Conclude(const Settings& settings, const Outcome& load)
{
    isUnborn_ = false;
    // Giving up the claim after a failed load is what makes Save refuse to overwrite the
    // unreadable file.
    ownedPath_ = load ? PathOf(settings) : "";
    if (load)
        Note(settings, "Found");
    else
        Log::Error("{} is unreadable and is left as it is: {}: {}", title_, PathOf(settings), load.Cause());
    return static_cast<bool>(load);
}

void SaveFile::Create(const Settings& settings, std::string_view json)
{
    // Claimed before writing, so that after a failure Save recognises the path and tries again.
    ownedPath_ = PathOf(settings);
    isUnborn_ = !Write(settings, json);
    if (!isUnborn_)
        Note(settings, "Created");
}

void SaveFile::Save(const Settings& settings, std::string_view json)
{
    const bool isOwned = ownedPath_ == PathOf(settings);
    if (!Exists(settings)) {
        // A missing file is created only to repeat a failed creation. One that vanished after a
        // sound load is not written anew.
        if (isOwned && isUnborn_)
            Create(settings, json);
        else
            Note(settings, "Not Found");
    } else if (!isOwned || isUnborn_) {
        Log::Warning("{} was not saved: {} has not been loaded, and saving would overwrite it", title_,
                     PathOf(settings));
    } else if (Write(settings, json)) {
        Note(settings, "Saved");
    }
}

// Dropping the claim keeps a later Save from bringing the file back. If the deletion fails, the
// claim stays and saving goes on as before.
void SaveFile::Delete(const Settings& settings)
{
    if (settings.name.empty()) {
        Note(settings, "Name = null");
    } else if (!Exists(settings)) {
        ownedPath_.clear();
        if (settings.logs)
            Log::Info("No {} file", title_);
    } else if (DeleteSavedFile(PathOf(settings))) {
        ownedPath_.clear();
        Note(settings, "File Cleared");
    }
}

bool SaveFile::Write(const Settings& settings, std::string_view json) const
{
    // An empty name is turned down here, since the path would otherwise end at the folder.
    const Outcome written = settings.name.empty()  ? Outcome::Failure("the file has no name")
                            : settings.isScrambled ? Files::SafeWrite(PathOf(settings), StringObfuscator::Convert(json))
                                                   : Files::SafeWrite(PathOf(settings), json);
    if (!written)
        Log::Error("{} could not be written: {}", title_, written.Cause());
    return static_cast<bool>(written);
}

void SaveFile::Note(const Settings& settings, std::string_view what) const
{
    if (settings.logs)
        Log::Info("{} {}", title_, what);
}

bool DeleteSavedFile(const std::string& path)
{
    const Outcome deleted = Files::Delete(path);
    if (!deleted)
        Log::Write(Log::Level::Error, deleted.Cause());
    return static_cast<bool>(deleted);
}

// Unlike the save files, these lie in the application data folder, and the extension is added
// here: the name "Bag" gives "Bag.json".
std::string InventoryPath(std::string_view name)
{
    return fmt::format("{}/{}.json", Folders::Current().applicationData, name);
}

}  // namespace Quorvath
