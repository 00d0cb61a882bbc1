#include "runtime/audio/SdlAudioOutput.h"

#include <SDL.h>
#include <dlfcn.h>

#include <cstring>

#include "runtime/audio/Mp3Decoder.h"

namespace rt {

namespace {

void ignoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

// ALSA writes every failure to stderr by itself (eight lines for a machine
// without a card), whatever SDL then does about it. SDL links it, so the
// library is already loaded: its error handler is set once, for good.
void quietAlsa() {
    static const bool done = [] {
        void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL | RTLD_NOLOAD);
        if (!alsa) alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
        if (!alsa) return false;  // SDL cannot use ALSA either
        using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
        using SetHandler = int (*)(Handler);
        if (auto set = reinterpret_cast<SetHandler>(dlsym(alsa, "snd_lib_error_set_handler")))
            set(&ignoreAlsaError);
        return true;  // kept loaded, so the handler stays
    }();
    (void)done;
}

}  // namespace

SdlAudioOutput::~SdlAudioOutput() { close(); }

bool SdlAudioOutput::open(Fill fill) {
    close();
    quietAlsa();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        problem_ = SDL_GetError();
        return false;
    }
    fill_ = std::move(fill);
    SDL_AudioSpec want{};
    want.freq = Mp3Decoder::kRate;
    want.format = AUDIO_S16SYS;
    want.channels = Mp3Decoder::kChannels;
    want.samples = kBufferFrames;
    want.callback = &SdlAudioOutput::pull;
    want.userdata = this;
    SDL_AudioSpec have{};
    // No changes allowed: SDL converts for the hardware, so the mix is always
    // in the decoder's format.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (device_ == 0) {
        problem_ = SDL_GetError();
        fill_ = nullptr;
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    SDL_PauseAudioDevice(device_, 0);
    return true;
}

void SdlAudioOutput::close() {
    if (device_ == 0) return;
    SDL_CloseAudioDevice(device_);  // its thread has stopped when this returns
    device_ = 0;
    fill_ = nullptr;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlAudioOutput::lost() const {
    return device_ != 0 && SDL_GetAudioDeviceStatus(device_) != SDL_AUDIO_PLAYING;
}

void SdlAudioOutput::pull(void* self, std::uint8_t* stream, int len) {
    auto* out = static_cast<SdlAudioOutput*>(self);
    std::memset(stream, 0, static_cast<std::size_t>(len));
    if (out->fill_(stream, static_cast<std::size_t>(len))) {
        // The main loop may sleep until input: an event wakes it to report the end.
        SDL_Event wake{};
        wake.type = SDL_USEREVENT;
        SDL_PushEvent(&wake);
    }
}

}  // namespace rt
