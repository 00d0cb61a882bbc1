// libFuzzer target: runScript must be total on any script text: it runs each
// line or names the failing one, over a small launcher with buttons, a nested
// panel, a clip and a text field. Scripts holding "shot" are skipped, since a
// shot writes the file it names.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

#include "runtime/host/Harness.h"

namespace {

const char* const kLauncher = R"({
  "format": 1,
  "stage": {"width": 200, "height": 120, "fps": 24},
  "art": {
    "box": {"svg": "<svg xmlns='http://www.w3.org/2000/svg' width='40' height='40'><rect width='40' height='40'/></svg>"}
  },
  "symbols": {
    "Button": {"timeline": {"frames": 2, "labels": {"up": 1, "down": 2}, "actions": {"1": ["stop"]},
      "placements": [{"depth": 1, "from": 1, "to": 2, "art": "box"}]}},
    "Panel": {"timeline": {"placements": [{"depth": 1, "symbol": "Button", "name": "inner", "x": 5, "y": 5}]}}
  },
  "timeline": {"frames": 3, "labels": {"a": 2},
    "actions": {"1": [{"trace": "on frame 1"}], "3": [{"gotoAndPlay": "a"}]},
    "placements": [
      {"depth": 1, "symbol": "Button", "name": "b", "x": 10, "y": 10},
      {"depth": 2, "symbol": "Panel", "name": "p", "x": 80, "y": 10},
      {"depth": 3, "symbol": "Button", "name": "hid", "x": 150, "y": 60, "visible": false},
      {"depth": 4, "text": {"text": "Hi", "size": 12, "width": 40, "height": 20}, "name": "t", "x": 10, "y": 80}
    ]}
})";

std::filesystem::path contentRoot() {
    static const std::filesystem::path root = [] {
        auto dir = std::filesystem::temp_directory_path() /
                   ("tadpole-fuzz-scenario-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        std::ofstream(dir / "index.movie") << kLauncher;
        return dir;
    }();
    return root;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    if (text.find("shot") != std::string::npos) return 0;
    rt::PlayerOptions options;
    options.contentRoot = contentRoot();
    rt::Harness harness(options);
    if (!harness.started()) __builtin_trap();
    std::istringstream script(text);
    std::ostringstream err;
    const int code = rt::runScript(harness, script, err, "fuzz.scn");
    if (code != 0 && code != 1) __builtin_trap();
    // A failure names exactly one line.
    if (code == 1 && err.str().find("fuzz.scn:") != 0) __builtin_trap();
    return 0;
}
