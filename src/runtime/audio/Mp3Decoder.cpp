#include "runtime/audio/Mp3Decoder.h"

#include <mpg123.h>
#include <unistd.h>

#include "runtime/core/ContentFile.h"

namespace rt {

namespace {

bool libraryReady() {
    // A no-op in newer libraries; older ones need it once before any handle.
    static const bool ready = mpg123_init() == MPG123_OK;
    return ready;
}

}  // namespace

std::unique_ptr<Mp3Decoder> Mp3Decoder::open(const std::filesystem::path& file) {
    if (!libraryReady()) return nullptr;
    int err = MPG123_OK;
    mpg123_handle* h = mpg123_new(nullptr, &err);
    if (!h) return nullptr;
    std::unique_ptr<Mp3Decoder> decoder(new Mp3Decoder(h));
    // One output format for every file, so the mixer never converts: mono is
    // doubled and other rates are resampled by the decoder.
    if (mpg123_param(h, MPG123_ADD_FLAGS, MPG123_FORCE_STEREO | MPG123_QUIET, 0) != MPG123_OK ||
        mpg123_param(h, MPG123_FORCE_RATE, kRate, 0) != MPG123_OK ||
        mpg123_format_none(h) != MPG123_OK ||
        mpg123_format(h, kRate, MPG123_STEREO, MPG123_ENC_SIGNED_16) != MPG123_OK)
        return nullptr;
    ContentFile in(file);
    if (!in.ok() || mpg123_open_fd(h, in.fd()) != MPG123_OK) return nullptr;
    decoder->fd_ = in.release();
    long rate = 0;
    int channels = 0, encoding = 0;
    if (mpg123_getformat(h, &rate, &channels, &encoding) != MPG123_OK) return nullptr;
    return decoder;
}

Mp3Decoder::~Mp3Decoder() {
    mpg123_close(handle_);
    mpg123_delete(handle_);
    if (fd_ >= 0) ::close(fd_);
}

std::size_t Mp3Decoder::read(void* out, std::size_t bytes) {
    auto* p = static_cast<unsigned char*>(out);
    std::size_t filled = 0;
    while (!ended_ && filled < bytes) {
        std::size_t done = 0;
        const int r = mpg123_read(handle_, p + filled, bytes - filled, &done);
        filled += done;
        if (r == MPG123_OK && done == 0) ended_ = true;  // no progress: never spin
        // A format change is announced once and decoding goes on; anything
        // else but OK (the end, a damaged stream) ends the sound here.
        if (r != MPG123_OK && r != MPG123_NEW_FORMAT) ended_ = true;
    }
    return filled;
}

std::size_t Mp3Decoder::estimatedFrames() const {
    const auto frames = mpg123_length(handle_);
    return frames > 0 ? static_cast<std::size_t>(frames) : 0;
}

}  // namespace rt
