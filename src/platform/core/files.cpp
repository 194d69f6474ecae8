/*
 * Reads, writes and deletes files through POSIX calls and reports failures as an Outcome with the
 * system's message. OpenFile owns a descriptor and repeats reads and writes that a signal
 * interrupts. SafeWrite follows links to the real file, writes a temporary one beside it and
 * renames that over the target, so the old contents stay whole until the new are complete.
 * TemporaryFolder throws instead, as a constructor has no Outcome to return.
 */
#include "platform/core/files.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <system_error>
#include <utility>

namespace Quorvath {
namespace {

class OpenFile {
public:
    // Close-on-exec keeps the descriptor from programs that the process starts. The mode matters
    // only when a file is created, and the umask narrows it.
    OpenFile(const std::string& path, int flags) : descriptor_(open(path.c_str(), flags | O_CLOEXEC, 0666)) {}
    ~OpenFile() { Close(); }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    explicit operator bool() const { return descriptor_ >= 0; }

    bool IsRegular() const
    {
        struct stat status {};
        return fstat(descriptor_, &status) == 0 && S_ISREG(status.st_mode);
    }

    std::uintmax_t Size() const
    {
        struct stat status {};
        // An unknown size counts as 0 and so passes the check in Read; ReadAll still keeps to the
        // limit.
        return fstat(descriptor_, &status) == 0 ? static_cast<std::uintmax_t>(status.st_size) : 0;
    }

    /// Stops, with `bytes` past `most`, should the file grow while it is read.
    bool ReadAll(std::string& bytes, std::uintmax_t most) const
    {
        std::array<char, 16384> block;
        // Goes on at exactly `most` bytes, to learn whether more follow. With a limit of 10, a
        // file of 10 ends on an empty read, while one of 12 leaves 12 bytes, which Read refuses.
        while (bytes.size() <= most) {
            const ssize_t count = read(descriptor_, block.data(), block.size());
            if (count == 0)
                break;
            if (count > 0)
                bytes.append(block.data(), static_cast<std::size_t>(count));
            else if (errno != EINTR)
                return false;
        }
        return true;
    }

    bool WriteAll(std::string_view bytes) const
    {
        while (!bytes.empty()) {
            const ssize_t count = write(descriptor_, bytes.data(), bytes.size());
            // A write may take only part of the bytes; the rest goes into the next round.
            if (count >= 0)
                bytes.remove_prefix(static_cast<std::size_t>(count));
            else if (errno != EINTR)
                return false;
        }
        return true;
    }

    bool Sync() const { return fsync(descriptor_) == 0; }
    // Forgets the descriptor before closing it, so the destructor cannot close it again. Closing
    // twice counts as success.
    bool Close() { return descriptor_ < 0 || close(std::exchange(descriptor_, -1)) == 0; }

private:
    int descriptor_;
};

// The default argument reads errno at the call, before the formatting can change it.
Outcome Failure(std::string_view action, const std::string& path, int code = errno)
{
    return Outcome::Failure(fmt::format("cannot {} {}: {}", action, path, std::generic_category().message(code)));
}

Outcome WriteThrough(const std::string& temporary, const std::string& path, std::string_view bytes)
{
    // Truncation clears what a crash left behind. If a symbolic link stands at the temporary name,
    // opening fails and nothing is written through it.
    OpenFile file(temporary, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW);
    // The sync must come before the rename, or a crash could leave the final name on contents that
    // never reached the disk.
    if (!file || !file.WriteAll(bytes) || !file.Sync() || !file.Close())
        return Failure("write", path);
    if (std::rename(temporary.c_str(), path.c_str()) != 0)
        return Failure("replace", path);
    return Outcome::Success();
}

/// The file that a path leads to through its symbolic links, whether or not that file is there yet.
Outcome FollowLinks(const std::string& path, std::string& target)
{
    // Ends the walk when links lead in a circle.
    constexpr int MostLinks = 40;
    std::filesystem::path followed = path;
    for (int link = 0; link < MostLinks; ++link) {
        std::error_code error;
        // The error is left unread on purpose: a path that does not exist is no link, and so it is
        // the target.
        if (!std::filesystem::is_symlink(followed, error)) {
            target = followed;
            return Outcome::Success();
        }
        const std::filesystem::path next = std::filesystem::read_symlink(followed, error);
        if (error)
            return Failure("follow the link", path, error.value());
        // A relative link counts from the folder it lies in: /a/save leading to b/new gives
        // /a/b/new.
        followed = next.is_absolute() ? next : followed.parent_path() / next;
    }
    return Failure("follow the link", path, ELOOP);
}

}  // namespace

Folders& Folders::Current()
{
    static Folders folders;
    return folders;
}

bool Files::Exists(const std::string& path)
{
    struct stat status {};
    // Follows links, so a link to a missing file counts as absent.
    return stat(path.c_str(), &status) == 0 || (errno != ENOENT && errno != ENOTDIR && errno != ENAMETOOLONG);
}

Outcome Files::Read(const std::string& path, std::string& bytes, std::uintmax_t most)
{
    bytes.clear();
    // Opening a pipe or a device waits for its other end: without delay, a save that is no file cannot hold the game.
    const OpenFile file(path, O_RDONLY | O_NONBLOCK);
    if (!file)
        return Failure("read", path);
    if (!file.IsRegular())
        return Outcome::Failure(fmt::format("cannot read {}: it is not a file", path));
    // A file known to be too large is not read at all; it falls through to the refusal below, as
    // does one that grew while it was read.
    if (file.Size() <= most && !file.ReadAll(bytes, most))
        return Failure("read", path);
    if (file.Size() > most || bytes.size() > most) {
        bytes.clear();
        return Outcome::Failure(fmt::format("cannot read {}: it is larger than {} MiB", path, most >> 20));
    }
    return Outcome::Success();
}

Outcome Files::SafeWrite(const std::string& requested, std::string_view bytes)
{
    // The new file takes the place of the one that the link leads to, so that the link stays and keeps leading to it.
    std::string path;
    if (Outcome followed = FollowLinks(requested, path); !followed)
        return followed;

    std::string folderPath = std::filesystem::path(path).parent_path();
    // A bare name such as "save.dat" has an empty parent, which cannot be opened as a folder.
    if (folderPath.empty())
        folderPath = ".";
    std::error_code error;
    std::filesystem::create_directories(folderPath, error);
    if (error)
        return Failure("make the folder of", path, error.value());
    // Opened before anything is written, so that a failure here leaves the old file alone. The
    // rename is sure to outlast a power cut only once the folder is synced too.
    const OpenFile folder(folderPath, O_RDONLY | O_DIRECTORY);
    if (!folder)
        return Failure("open the folder of", path);

    // One fixed name, so that what a crash leaves behind is reused and never piles up.
    const std::string temporary = path + ".tmp";
    if (Outcome written = WriteThrough(temporary, path, bytes); !written) {
        unlink(temporary.c_str());
        return written;
    }
    // The new contents are in place by now; some file systems cannot sync a folder, and that undoes nothing.
    folder.Sync();
    return Outcome::Success();
}

Outcome Files::Append(const std::string& path, std::string_view bytes)
{
    // In append mode the system moves to the end for each write, so two writers do not overwrite
    // each other.
    OpenFile file(path, O_WRONLY | O_CREAT | O_APPEND);
    return file && file.WriteAll(bytes) && file.Close() ? Outcome::Success() : Failure("write", path);
}

Outcome Files::MakeWritableFolder(const std::string& path)
{
    std::error_code error;
    std::filesystem::create_directories(path, error);
    if (error)
        return Failure("make the folder", path, error.value());
    std::string probe = path + "/.probe-XXXXXX";
    // Replaces the X's with a name not yet in use and creates that file, so the test cannot touch
    // an existing one.
    const int descriptor = mkstemp(probe.data());
    if (descriptor < 0)
        return Failure("write in", path);
    close(descriptor);
    unlink(probe.c_str());
    return Outcome::Success();
}

Outcome Files::Delete(const std::string& path)
{
    return unlink(path.c_str()) == 0 || errno == ENOENT ? Outcome::Success() : Failure("delete", path);
}

TemporaryFolder::TemporaryFolder() : path_(std::filesystem::temp_directory_path() / "quorvath-XXXXXX")
{
    if (!mkdtemp(path_.data()))
        throw std::system_error(errno, std::generic_category(), "cannot make " + path_);
}

TemporaryFolder::~TemporaryFolder()
{
    // Takes the error instead of an exception, which must not leave a destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace Quorvath
