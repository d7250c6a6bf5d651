/*
 * Turns clip files into sounds on mixer channels without holding up the caller until a sound is
 * really needed. Load and Prepare go through DecodeOf, which starts the device opening and queues
 * one job per file; that job itself waits for the opening. Play waits for the file's job, starts
 * the chunk and packs the channel with its play count into a voice id. Stop and SetVolume unpack
 * that id through Channel, which turns away ids whose sound has been replaced.
 */
#include "platform/sdl/MixerAudio.h"

#include <SDL_mixer.h>

#include <climits>
#include <cmath>

#include "platform/engine/Log.h"

namespace sdlback {

namespace {
constexpr int kChannelBits = 6;  // 64 channels at most
// The channel number must fit in the low bits of a voice id, or it would spill into the play count
// above it.
static_assert(MixerDevice::kChannels <= (1 << kChannelBits));

// MIX_MAX_VOLUME is 128, so a volume of 0.5 becomes 64.
int MixVolume(float v) { return static_cast<int>(std::lround(engine::Clamp01(v) * MIX_MAX_VOLUME)); }
}  // namespace

MixerAudio::MixerAudio(engine::WorkerPool& pool) : pool_(pool), plays_(MixerDevice::kChannels, 0) {}

// The Valid check makes repeated calls harmless, but nothing here is locked, so calls belong on
// one thread.
void MixerAudio::StartOpening() const {
    if (open_.Valid()) return;
    open_ = opener_.Run([] {
        Opening o;
        // Released to a plain pointer held in the job's result; the destructor deletes it.
        o.device = MixerDevice::Open(o.error).release();
        return o;
    });
}

MixerAudio::~MixerAudio() {
    // Raised first, so decodes still queued return empty at once. The loop below then waits for
    // those already running and frees their chunks while the mixer is still open; the device goes
    // last. A chunk exists only if the device opened, so device is not null where it is used.
    cancelled_->store(true);
    MixerDevice* device = open_.Valid() ? open_.Get().device : nullptr;
    if (device) device->Mix().HaltChannel(-1);
    for (auto& [file, d] : decodes_)
        if (Mix_Chunk* c = d.job.Get().chunk) device->Mix().FreeChunk(c);
    delete device;
}

MixerDevice* MixerAudio::Device() const { return OpenFinished() ? open_.Get().device : nullptr; }

bool MixerAudio::Open(std::string& driverOrError) const {
    StartOpening();
    const Opening& o = open_.Get();
    driverOrError = o.device ? o.device->Driver() : o.error;
    return o.device != nullptr;
}

// Map references stay valid as other files are added, so callers may hold the result. The job
// captures its own handles and a copy of the name rather than this object.
MixerAudio::Decode& MixerAudio::DecodeOf(const std::string& file) {
    auto it = decodes_.find(file);
    if (it != decodes_.end()) return it->second;
    StartOpening();
    Decode& d = decodes_[file];
    d.job = pool_.Run([open = open_, cancelled = cancelled_, file] {
        Decoded out;
        if (cancelled->load()) return out;
        const MixerDevice* device = open.Get().device;
        if (!device || cancelled->load()) return out;
        out.chunk = device->Decode(file);
        if (!out.chunk) out.error = Mix_GetError();
        return out;
    });
    return d;
}

bool MixerAudio::DecodeDone(const std::string& file) const {
    auto it = decodes_.find(file);
    return it != decodes_.end() && it->second.job.Ready();
}

void MixerAudio::Prepare(const std::vector<std::string>& files) {
    for (const std::string& f : files) DecodeOf(f);
}

bool MixerAudio::Load(engine::AudioClip& clip) {
    DecodeOf(clip.fullPath);
    // The id is an index into clips_. Loading one file twice gives two ids that share one decode.
    clip.backendId = static_cast<std::int64_t>(clips_.size());
    clips_.push_back(clip.fullPath);
    return true;
}

int MixerAudio::Play(const engine::AudioClip& clip, float volume, bool loop) {
    if (clip.backendId < 0 || clip.backendId >= static_cast<std::int64_t>(clips_.size())) return -1;
    Decode& d = DecodeOf(clips_[static_cast<std::size_t>(clip.backendId)]);
    // Ready long before when the scene was prepared; otherwise this is where it waits.
    const Decoded& decoded = d.job.Get();
    Mix_Chunk* chunk = decoded.chunk;
    if (!chunk) {
        // Without a device every decode comes back empty, so only a failure with the device open
        // is logged, once per file.
        if (!d.reported && open_.Get().device)
            engine::Log::Warning("Sound " + clip.path + " could not be decoded (" + clip.fullPath + "): " + decoded.error);
        d.reported = true;
        return -1;
    }
    const MixerApi& mix = open_.Get().device->Mix();  // a chunk was decoded, so the device is open
    // Channel -1 asks for a free one, and the call gives -1 when all are busy. Loops of -1 repeat
    // until halted, 0 plays once; the last -1 sets no time limit.
    int channel = mix.PlayChannelTimed(-1, chunk, loop ? -1 : 0, -1);
    if (channel < 0 || channel >= MixerDevice::kChannels) return -1;
    // A channel keeps its volume from the sound before, so it is set on each play.
    mix.Volume(channel, MixVolume(volume));
    int& plays = plays_[static_cast<std::size_t>(channel)];
    // Starts again at 1 before the shift could overflow an int. The third play on channel 5 gives
    // 3 * 64 + 5 = 197.
    plays = plays >= (INT_MAX >> kChannelBits) ? 1 : plays + 1;
    return (plays << kChannelBits) | channel;
}

// Undoes the packing in Play: 197 gives channel 5 and count 3. Once channel 5 has been played a
// fourth time the counts differ and the result is -1.
int MixerAudio::Channel(int voice) const {
    if (voice < 0 || !Device()) return -1;
    int channel = voice & ((1 << kChannelBits) - 1);
    if (channel >= MixerDevice::kChannels || plays_[static_cast<std::size_t>(channel)] != (voice >> kChannelBits))
        return -1;
    return channel;
}

void MixerAudio::Stop(int voice) {
    int channel = Channel(voice);
    if (channel >= 0) Device()->Mix().HaltChannel(channel);
}

void MixerAudio::SetVolume(int voice, float volume) {
    int channel = Channel(voice);
    if (channel >= 0) Device()->Mix().Volume(channel, MixVolume(volume));
}

void MixerAudio::PauseAll(bool paused) {
    if (!Device()) return;
    if (paused)
        Device()->Mix().Pause(-1);
    else
        Device()->Mix().Resume(-1);
}

}  // namespace sdlback
