#pragma once
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>

struct mpg123_handle_struct;

namespace rt {

// Decodes an mp3 file a piece at a time into interleaved 16-bit stereo at
// `kRate`, whatever the file's own rate and channels. Opening reads only the
// first frame, so it is cheap enough for the main thread; reading may run on
// any one thread at a time.
class Mp3Decoder {
  public:
    static constexpr int kRate = 44100;
    static constexpr int kChannels = 2;
    static constexpr std::size_t kFrameBytes = kChannels * sizeof(std::int16_t);

    // Null when the file cannot be opened or holds no mp3 frame.
    static std::unique_ptr<Mp3Decoder> open(const std::filesystem::path& file);
    ~Mp3Decoder();
    Mp3Decoder(const Mp3Decoder&) = delete;
    Mp3Decoder& operator=(const Mp3Decoder&) = delete;

    // Fills up to `bytes` of `out`; returns the bytes written. Fewer than
    // asked for means the sound has ended (or cannot be decoded further).
    std::size_t read(void* out, std::size_t bytes);
    // Sample frames the whole sound will give, estimated from its headers
    // (exact when the file states its frame count); 0 when unknown.
    std::size_t estimatedFrames() const;

  private:
    explicit Mp3Decoder(mpg123_handle_struct* handle) : handle_(handle) {}
    mpg123_handle_struct* handle_;
    int fd_ = -1;  // mpg123 reads it but leaves closing it to us
    bool ended_ = false;
};

}  // namespace rt
