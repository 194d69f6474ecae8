/*
 * Plays the mixer's voices through a fixed set of OpenAL sources. Each frame Follow selects the
 * loudest audible voices, frees the channels whose voice is no longer among them, and then updates
 * or starts a channel for each one selected. A voice keeps its channel by id while it stays
 * selected, and sound files are loaded once into buffers that last as long as the speakers.
 */
#include "app/desktop/speakers.h"

#include "platform/audio/wave.h"

namespace Quorvath::Desktop {
namespace {

ALenum FormatOf(const Wave& wave)
{
    if (wave.channels == 1)
        return wave.bitsPerSample == 8 ? AL_FORMAT_MONO8 : AL_FORMAT_MONO16;
    return wave.bitsPerSample == 8 ? AL_FORMAT_STEREO8 : AL_FORMAT_STEREO16;
}

/// Where a source seems to be for a listener who looks along -z. One that is not spatial is straight ahead.
Vec3 DirectionOf(const AudioSource& source, const Pose& listener)
{
    const Vec3 offset = glm::conjugate(listener.rotation) * (source.Owner().Position() - listener.position);
    const float nearness = InverseLerp(0, 1, Length(offset));
    // Within a metre the direction fades to straight ahead, so that a source passing through the
    // listener does not jump from side to side. Fully spatial and half a metre to the right, it
    // ends up at (0.5, 0, -0.5).
    return Lerp(WorldForward, Normalized(offset), source.spatialBlend * nearness) * Vec3(1, 1, -1);
}

}  // namespace

Speakers::Speakers() : device_(alcOpenDevice(nullptr)), context_(device_ ? alcCreateContext(device_, nullptr) : nullptr)
{
    // The channels stay empty then, and Follow returns at once. A device that opened without a
    // context is still closed by the destructor.
    if (!context_) {
        Log::Warning("There is no sound device, so the game is silent.");
        return;
    }
    alcMakeContextCurrent(context_);
    // The mixer has reckoned with the distance already.
    alDistanceModel(AL_NONE);
    channels_.resize(Mixer::RealVoiceCount);
    for (Channel& channel : channels_)
        alGenSources(1, &channel.source);
}

Speakers::~Speakers()
{
    // Sources go first, since a buffer still attached to one cannot be deleted, and both need the
    // context to be current.
    for (const Channel& channel : channels_)
        alDeleteSources(1, &channel.source);
    for (const auto& [file, buffer] : buffers_)
        alDeleteBuffers(1, &buffer);
    if (context_) {
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(context_);
    }
    if (device_)
        alcCloseDevice(device_);
}

void Speakers::Follow()
{
    if (!context_)
        return;
    const Pose listener = Mixer::ListenerPose();
    Select(listener.position);
    // Channels are freed before any voice starts. There are never more selected voices than
    // channels, so each new voice then finds a free one.
    for (Channel& channel : channels_) {
        const auto isItsVoice = [&](const Heard& heard) { return heard.voice->id == channel.voice; };
        if (channel.voice != 0 && std::none_of(heard_.begin(), heard_.end(), isItsVoice)) {
            alSourceStop(channel.source);
            channel.voice = 0;
        }
    }
    for (const Heard& heard : heard_)
        Sound(heard, listener);
}

void Speakers::Select(Vec3 listener)
{
    heard_.clear();
    // The pointers kept in heard_ lead into the mixer's own voices and are meant for this frame
    // only; the next call clears them before use.
    for (const Voice& voice : Mixer::Get().Voices()) {
        if (voice.isPaused || !voice.source || !voice.clip || voice.clip->file.empty())
            continue;
        if (const float gain = voice.GainAt(listener); gain > 0)
            heard_.push_back({gain, &voice});
    }
    // Equal gains are ordered by id, so that equally loud voices do not take turns at the last
    // channel.
    std::sort(heard_.begin(), heard_.end(), [](const Heard& a, const Heard& b) {
        return a.gain != b.gain ? a.gain > b.gain : a.voice->id < b.voice->id;
    });
    heard_.resize(std::min(heard_.size(), channels_.size()));
}

void Speakers::Sound(const Heard& heard, const Pose& listener)
{
    const Voice& voice = *heard.voice;
    Channel* const sounding = ChannelOf(voice.id);
    Channel& channel = sounding ? *sounding : *ChannelOf(0);
    const Vec3 direction = DirectionOf(*voice.source, listener);
    alSourcef(channel.source, AL_GAIN, heard.gain);
    // OpenAL takes no negative pitch, so -1.5 plays forward at 1.5.
    alSourcef(channel.source, AL_PITCH, std::abs(voice.source->pitch));
    alSourcei(channel.source, AL_LOOPING, voice.Loops());
    alSource3f(channel.source, AL_POSITION, direction.x, direction.y, direction.z);
    // Only a voice new to its channel is given a buffer and a place to start; one already sounding
    // runs on by itself. A voice that lost its channel resumes at the mixer's time.
    if (!sounding) {
        channel.voice = voice.id;
        alSourcei(channel.source, AL_BUFFER, static_cast<ALint>(BufferOf(*voice.clip)));
        alSourcef(channel.source, AL_SEC_OFFSET, voice.time);
        alSourcePlay(channel.source);
    }
}

Speakers::Channel* Speakers::ChannelOf(std::uint64_t voice)
{
    const auto found =
        std::find_if(channels_.begin(), channels_.end(), [voice](const Channel& one) { return one.voice == voice; });
    return found == channels_.end() ? nullptr : &*found;
}

ALuint Speakers::BufferOf(const AudioClip& clip)
{
    // The entry is made before the file is loaded. If loading fails it stays 0, which is no buffer
    // to OpenAL, and the file is not tried again.
    const auto [entry, isNew] = buffers_.try_emplace(clip.file, 0);
    if (isNew) {
        Guarded(clip, [&, &buffer = entry->second] {
            const Wave wave = Wave::Load(clip.FilePath());
            alGenBuffers(1, &buffer);
            alBufferData(buffer, FormatOf(wave), wave.samples.data(), static_cast<ALsizei>(wave.samples.size()),
                         wave.sampleRate);
        });
    }
    return entry->second;
}

}  // namespace Quorvath::Desktop
