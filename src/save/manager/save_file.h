#pragma once

#include <string>
#include <string_view>

#include "platform/reflect/json.h"

namespace Quorvath {

/// One save file, guarded so that the player's progress is never lost: it is written only after it has been read
/// soundly or created, and never in place.
class SaveFile {
public:
    /// The save manager's settings for this file at the moment of a call.
    struct Settings {
        std::string name;
        bool isScrambled = false;
        bool makesDebugCopy = false;
        bool logs = false;
    };

    /// `title` begins the log lines, as in "Ruvo Data Saved".
    SaveFile(std::string_view title, std::string_view debugCopyName) : title_(title), debugCopyName_(debugCopyName) {}

    static bool Exists(const Settings& settings);

    /// After a failure `record` is as it was, and saves are refused until a load or a creation succeeds.
    template <class Record>
    bool Load(const Settings& settings, Record& record)
    {
        std::string text;
        const Outcome read = ReadText(settings, text);
        return Conclude(settings, read ? Reflect::FromJson(text, record) : read);
    }

    void Create(const Settings& settings, std::string_view json);
    void Save(const Settings& settings, std::string_view json);
    void Delete(const Settings& settings);

private:
    Outcome ReadText(const Settings& settings, std::string& text) const;
    bool Conclude(const Settings& settings, const Outcome& load);
    bool Write(const Settings& settings, std::string_view json) const;
    void Note(const Settings& settings, std::string_view what) const;

    std::string_view title_;
    std::string_view debugCopyName_;
    /// The file that the record in memory stands for; empty while there is none.
    std::string ownedPath_;
    /// Creating it failed, so the next save tries again.
    bool isUnborn_ = false;
};

/// Deletes a file for one of the reset operations, and logs a failure.
bool DeleteSavedFile(const std::string& path);

/// The character kit's inventory file of that name.
std::string InventoryPath(std::string_view name);

}  // namespace Quorvath
