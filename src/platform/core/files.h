#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include "platform/core/outcome.h"

namespace Quorvath {

/// The two folders that the game writes to. The engine sets them at launch.
struct Folders {
    /// Holds the save files.
    std::string persistentData;
    /// Holds the files of the kits.
    std::string applicationData;

    static Folders& Current();
};

namespace Files {

/// False only when nothing is there: a file that cannot be looked at still counts.
bool Exists(const std::string& path);

/// A file of more than `most` bytes, a whole number of MiB, is refused before it can fill the memory.
Outcome Read(const std::string& path, std::string& bytes,
             std::uintmax_t most = std::numeric_limits<std::uintmax_t>::max());

/// Far more than a player's saves come to.
inline constexpr std::uintmax_t MostSaveBytes = 64 << 20;

/// Creates or replaces a file, and the folders above it, so that a crash at any moment leaves the old contents or the
/// new. After a failure the old file is as it was. A symbolic link is written through: the file it leads to changes.
Outcome SafeWrite(const std::string& path, std::string_view bytes);

/// Adds to the end of a file, without the guarantees of SafeWrite: for logs.
Outcome Append(const std::string& path, std::string_view bytes);

/// Makes a folder, and those above it, unless it is there; and tries that a file can be written in it.
Outcome MakeWritableFolder(const std::string& path);

/// Succeeds also when there is no such file.
Outcome Delete(const std::string& path);

}  // namespace Files

/// A new, empty folder that is removed with everything in it when this object goes.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::string& Path() const { return path_; }

private:
    std::string path_;
};

}  // namespace Quorvath
