/*
 * Takes the samples out of a WAV file. Parse checks the file's header, finds the format and the
 * data by walking from chunk to chunk, and keeps the samples as raw bytes. Load reads the file for
 * it and puts the path in front of whatever went wrong.
 */
#include "platform/audio/wave.h"

#include <fmt/core.h>

#include "platform/core/error.h"
#include "platform/core/files.h"

namespace Quorvath {
namespace {

constexpr std::size_t FileHeaderSize = 12;
constexpr std::size_t ChunkHeaderSize = 8;
constexpr std::size_t FormatSize = 16;
constexpr std::size_t Uncompressed = 1;
constexpr std::size_t HighestSampleRate = 384'000;

std::size_t LittleEndian(std::string_view bytes)
{
    std::size_t number = 0;
    // Starts at the last byte, which is the highest: the bytes 44 AC 00 00 give 0xAC44, which is
    // 44100.
    for (auto byte = bytes.rbegin(); byte != bytes.rend(); ++byte)
        number = number << 8 | static_cast<unsigned char>(*byte);
    return number;
}

std::string_view Chunk(std::string_view file, std::string_view name)
{
    for (std::size_t at = FileHeaderSize; at + ChunkHeaderSize <= file.size();) {
        const std::size_t size = LittleEndian(file.substr(at + 4, 4));
        // Compared by subtraction, because a sum with a huge size could overflow; the loop's
        // condition keeps the difference from going below 0.
        if (size > file.size() - at - ChunkHeaderSize)
            break;
        if (file.substr(at, 4) == name)
            return file.substr(at + ChunkHeaderSize, size);
        // Chunks begin at even places: one of 5 bytes at 12 takes 8 + 5 + 1, so the next is at 26.
        at += ChunkHeaderSize + size + size % 2;
    }
    throw GameError("it is cut short");
}

}  // namespace

Wave Wave::Parse(std::string_view bytes)
{
    if (bytes.size() < FileHeaderSize || !bytes.starts_with("RIFF") || bytes.substr(8, 4) != "WAVE")
        throw GameError("it is not a WAV file");
    const std::string_view format = Chunk(bytes, "fmt ");
    if (format.size() < FormatSize)
        throw GameError("it is cut short");

    const std::size_t encoding = LittleEndian(format.substr(0, 2));
    const std::size_t channels = LittleEndian(format.substr(2, 2));
    const std::size_t rate = LittleEndian(format.substr(4, 4));
    const std::size_t bits = LittleEndian(format.substr(14, 2));
    // These limits keep FrameSize between 1 and 4 and the rate above 0, and the divisions below
    // and in Seconds rely on both.
    if (encoding != Uncompressed || (channels != 1 && channels != 2) || (bits != 8 && bits != 16) || rate == 0 ||
        rate > HighestSampleRate)
        throw GameError("it is not uncompressed mono or stereo of 8 or 16 bits");

    Wave wave{static_cast<int>(channels), static_cast<int>(rate), static_cast<int>(bits), {}};
    const std::string_view data = Chunk(bytes, "data");
    // An incomplete frame at the end is dropped: 10 bytes in frames of 4 leave 8.
    wave.samples = data.substr(0, data.size() - data.size() % wave.FrameSize());
    return wave;
}

Wave Wave::Load(const std::string& path)
{
    try {
        std::string bytes;
        if (const Outcome read = Files::Read(path, bytes); !read)
            throw GameError(read.Cause());
        return Parse(bytes);
    } catch (const GameError& error) {
        throw GameError(fmt::format("the sound {} cannot be used: {}", path, error.what()));
    }
}

float Wave::Seconds() const
{
    const std::size_t frames = samples.size() / FrameSize();
    return static_cast<float>(frames) / static_cast<float>(sampleRate);
}

}  // namespace Quorvath
