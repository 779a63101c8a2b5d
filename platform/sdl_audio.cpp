/*
 * Plays beeps as square waves on an SDL audio device opened at the first tone. Samples are queued
 * rather than supplied by a callback, so successive tones play one after another.
 */
#include "platform/sdl_audio.h"

#include <SDL.h>

#include <cstdio>
#include <vector>

namespace platform::sdl_audio {

namespace {

SDL_AudioDeviceID device = 0;
bool tried = false;
constexpr int kRate = 44100;

void open()
{
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        std::fprintf(stderr, "* No sound, beeps are silent: %s\n", SDL_GetError());
        return;
    }
    SDL_AudioSpec want{};
    want.freq = kRate;
    want.format = AUDIO_S16SYS;
    want.channels = 1;
    want.samples = 512;
    device = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
    if (device == 0) {
        std::fprintf(stderr, "* No sound, beeps are silent: %s\n", SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    // SDL opens a device paused; without this the queued samples would not play.
    SDL_PauseAudioDevice(device, 0);
}

}  // namespace

void tone(int frequency_hz, int duration_ms)
{
    if (!tried) {
        // Set before opening, so a failed attempt is neither repeated nor reported again. close
        // leaves it set, so tones after closing an open device stay silent.
        tried = true;
        open();
    }
    if (device == 0 || frequency_hz <= 0 || duration_ms <= 0) return;
    const int samples = kRate * duration_ms / 1000;
    // Samples per half wave, at least 1 so the division below is valid: 1000 Hz gives 44100 / 2000
    // = 22.
    const int half_period = kRate / (2 * frequency_hz) > 0 ? kRate / (2 * frequency_hz) : 1;
    std::vector<Sint16> wave(static_cast<std::size_t>(samples));
    for (int i = 0; i < samples; ++i) wave[i] = (i / half_period) % 2 ? -6000 : 6000;
    SDL_QueueAudio(device, wave.data(), static_cast<Uint32>(wave.size() * sizeof(Sint16)));
}

void close()
{
    if (device == 0) return;
    SDL_CloseAudioDevice(device);
    device = 0;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace platform::sdl_audio
