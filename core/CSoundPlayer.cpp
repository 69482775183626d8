#include "core/CSoundPlayer.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <iterator>

#include "app/DataFolder.h"

namespace {
// Voices, effects and music overlap freely; 8 channels (the default) run
// out when several bars drop while a voice and music play.
constexpr int kChannels = 32;
// Decoded sound is 172 KiB a second: short effects stay decoded, a voice or
// a tune is let go once nothing plays it (it is decoded again next time).
constexpr Uint32 kKeptBytes = 256 * 1024;
}  // namespace

CSoundPlayer::CSoundPlayer() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 2048) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    Mix_Init(MIX_INIT_MP3);
    Mix_AllocateChannels(kChannels);
    channelGeneration.assign(kChannels, 0);
    audioOpen = true;
}

CSoundPlayer::~CSoundPlayer() {
    if (!audioOpen) return;
    Mix_HaltChannel(-1);
    for (auto& entry : cache) {
        if (entry.second) Mix_FreeChunk(entry.second);
    }
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* CSoundPlayer::Decoded(const std::string& name) {
    auto found = cache.find(name);
    if (found != cache.end()) {
        leftBehind.erase(name);  // the new screen plays it too
        return found->second;
    }
    Mix_Chunk* chunk = Mix_LoadWAV(DataFile("Sounds", name).c_str());
    ++decodes;
    cache.emplace(name, chunk);
    // Lengths are asked ahead of playing (the subtitles, muted or not): at
    // most one long sound waits decoded for its play, never a screenful.
    ReleaseLongSoundsNotPlaying(chunk);
    return chunk;
}

bool CSoundPlayer::IsChunkPlaying(const Mix_Chunk* chunk) const {
    if (chunk == nullptr) return false;
    for (int channel = 0; channel < static_cast<int>(channelGeneration.size()); ++channel) {
        if (Mix_Playing(channel) && Mix_GetChunk(channel) == chunk) return true;
    }
    return false;
}

void CSoundPlayer::Free(std::map<std::string, Mix_Chunk*>::iterator entry) {
    if (entry->second != nullptr) Mix_FreeChunk(entry->second);
    leftBehind.erase(entry->first);
    cache.erase(entry);
}

void CSoundPlayer::ReleaseLongSoundsNotPlaying(const Mix_Chunk* keep) {
    for (auto entry = cache.begin(); entry != cache.end();) {
        Mix_Chunk* chunk = entry->second;
        const auto next = std::next(entry);
        if (chunk != nullptr && chunk != keep && chunk->alen > kKeptBytes && !IsChunkPlaying(chunk)) Free(entry);
        entry = next;
    }
}

void CSoundPlayer::ReleaseScreenSounds() {
    for (auto entry = cache.begin(); entry != cache.end();) {
        const auto next = std::next(entry);
        if (IsChunkPlaying(entry->second)) {
            leftBehind.insert(entry->first);
        } else {
            Free(entry);
        }
        entry = next;
    }
}

void CSoundPlayer::EndOfTick() {
    for (auto name = leftBehind.begin(); name != leftBehind.end();) {
        const auto next = std::next(name);
        auto entry = cache.find(*name);
        if (entry == cache.end()) {
            leftBehind.erase(name);
        } else if (!IsChunkPlaying(entry->second)) {
            Free(entry);  // erases name too
        }
        name = next;
    }
}

CSoundPlayer::Handle CSoundPlayer::Play(const std::string& name) {
    if (!audioOpen || name.empty()) return Handle();
    // A voice whose length the subtitles just asked is decoded already: it
    // is kept, not let go and decoded a second time (30 s of voice take
    // 15 ms or more to decode).
    Mix_Chunk* chunk = Decoded(name);
    ReleaseLongSoundsNotPlaying(chunk);
    if (chunk == nullptr) return Handle();
    const int channel = Mix_PlayChannel(-1, chunk, 0);
    if (channel < 0 || channel >= static_cast<int>(channelGeneration.size())) return Handle();
    channelGeneration[channel] = nextGeneration++;
    ++plays;
    lastStarted = name;
    return Handle{channel, channelGeneration[channel]};
}

double CSoundPlayer::Seconds(const std::string& name) {
    if (!audioOpen || name.empty()) return 0.0;
    Mix_Chunk* chunk = Decoded(name);
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    if (chunk == nullptr || Mix_QuerySpec(&frequency, &format, &channels) == 0 || frequency <= 0) return 0.0;
    const int bytesPerSample = SDL_AUDIO_BITSIZE(format) / 8;
    return static_cast<double>(chunk->alen) / (static_cast<double>(frequency) * channels * bytesPerSample);
}

uint64_t CSoundPlayer::CachedBytes() const {
    uint64_t bytes = 0;
    for (const auto& entry : cache) bytes += entry.second != nullptr ? entry.second->alen : 0;
    return bytes;
}

bool CSoundPlayer::IsPlaying(const Handle& handle) const {
    if (!audioOpen || handle.channel < 0) return false;
    if (channelGeneration.at(handle.channel) != handle.generation) return false;
    return Mix_Playing(handle.channel) != 0;
}

void CSoundPlayer::Stop(const Handle& handle) {
    if (IsPlaying(handle)) Mix_HaltChannel(handle.channel);
}
