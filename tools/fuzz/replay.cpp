// Stands in for libFuzzer in the ordinary builds: runs a target on each file of a folder.

#include <fmt/format.h>

#include <filesystem>

#include "fuzz/trial.h"

int main(int argc, char** argv)
{
    if (argc != 2) {
        fmt::print(stderr, "usage: {} FOLDER\n", argv[0]);
        return 2;
    }
    for (const auto& file : std::filesystem::directory_iterator(argv[1])) {
        fmt::print(stderr, "{}\n", file.path().string());
        std::string bytes;
        if (!Quorvath::Files::Read(file.path(), bytes))
            return 2;
        LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    }
}
