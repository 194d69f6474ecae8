#pragma once

#include <string>

namespace Quorvath {

/// The sound in a WAV file: uncompressed, of 8 or 16 bits, with one or two channels.
struct Wave {
    int channels = 1;
    int sampleRate = 1;
    int bitsPerSample = 16;
    /// As they lie in the file.
    std::string samples;

    /// Both throw a GameError, and Load's names the file.
    static Wave Parse(std::string_view bytes);
    static Wave Load(const std::string& path);

    /// The bytes that one moment takes in all channels.
    std::size_t FrameSize() const { return static_cast<std::size_t>(channels * bitsPerSample / 8); }
    float Seconds() const;
};

}  // namespace Quorvath
