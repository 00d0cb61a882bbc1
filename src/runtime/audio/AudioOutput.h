#pragma once
#include <cstddef>
#include <functional>
#include <string>

namespace rt {

// Where mixed sound goes: 44.1 kHz 16-bit stereo (Mp3Decoder's format),
// pulled a buffer at a time by a thread of the output's own while it is open.
// Closed, it costs nothing: no thread is left to wake for it.
class AudioOutput {
  public:
    // Fills `bytes` of `stream` (which arrives silent) on the output's thread;
    // true when a sound ended in it, so that a sleeping loop is woken to hear of it.
    using Fill = std::function<bool(unsigned char* stream, std::size_t bytes)>;

    virtual ~AudioOutput() = default;
    // Starts pulling from `fill`; false, with problem() saying why, when no
    // output can be opened (no sound device).
    virtual bool open(Fill fill) = 0;
    // Stops pulling: no call of the fill runs once this returns.
    virtual void close() = 0;
    // The open output has gone (a headset pulled out): asked when the host
    // hears that a device was removed, which may have been another one.
    virtual bool lost() const = 0;
    virtual std::string problem() const = 0;
};

}  // namespace rt
