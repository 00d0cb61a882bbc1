#pragma once
// A throw-away content root for tests: files written on demand, removed at the end.
#include <cmath>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

namespace testsupport {

class TempContent {
  public:
    TempContent() {
        std::random_device rd;
        root_ = std::filesystem::temp_directory_path() /
                ("tadpole-test-" + std::to_string(rd()) + std::to_string(rd()));
        std::filesystem::create_directories(root_);
    }
    ~TempContent() {
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }
    TempContent(const TempContent&) = delete;
    TempContent& operator=(const TempContent&) = delete;

    const std::filesystem::path& root() const { return root_; }

    // Writes a file at a path relative to the root, making its folders.
    std::filesystem::path write(const std::string& rel, const std::string& text) const {
        auto p = root_ / rel;
        std::filesystem::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << text;
        return p;
    }

    // An mp3 of about `ms` milliseconds: MPEG-1 Layer III frames at 128 kbit/s,
    // 44.1 kHz, silent payload. Each frame holds 1152 samples (26.12 ms).
    std::filesystem::path writeMp3(const std::string& rel, double ms) const {
        const int frames = std::max(1, static_cast<int>(std::ceil(ms / (1152.0 * 1000 / 44100))));
        const int frameLen = 144 * 128000 / 44100;  // 417 bytes, no padding
        std::string data;
        for (int i = 0; i < frames; ++i) {
            std::string f(frameLen, '\0');
            f[0] = static_cast<char>(0xFF);
            f[1] = static_cast<char>(0xFB);
            f[2] = static_cast<char>(0x90);
            f[3] = static_cast<char>(0x00);
            data += f;
        }
        return write(rel, data);
    }

  private:
    std::filesystem::path root_;
};

}  // namespace testsupport
