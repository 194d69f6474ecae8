#pragma once

#include <AL/al.h>
#include <AL/alc.h>

#include <map>
#include <string>
#include <vector>

#include "platform/audio/mixer.h"

namespace Quorvath::Desktop {

/// Sounds the mixer's loudest voices. Without a sound device it warns once and stays silent.
class Speakers {
public:
    Speakers();
    Speakers(const Speakers&) = delete;
    Speakers& operator=(const Speakers&) = delete;
    ~Speakers();

    /// Once a frame.
    void Follow();

private:
    struct Channel {
        ALuint source = 0;
        /// 0 while it is free.
        std::uint64_t voice = 0;
    };

    struct Heard {
        float gain;
        const Voice* voice;
    };

    void Select(Vec3 listener);
    void Sound(const Heard& heard, const Pose& listener);
    Channel* ChannelOf(std::uint64_t voice);
    ALuint BufferOf(const AudioClip& clip);

    ALCdevice* device_ = nullptr;
    ALCcontext* context_ = nullptr;
    std::vector<Channel> channels_;
    /// By file.
    std::map<std::string, ALuint> buffers_;
    std::vector<Heard> heard_;
};

}  // namespace Quorvath::Desktop
