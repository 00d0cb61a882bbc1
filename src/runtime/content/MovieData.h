#pragma once
#include <cstdint>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "runtime/display/DisplayObject.h"

namespace rt {

// The parsed, validated form of a `.movie` file (format version 1, see
// docs/content-format.md). Plain data: nothing here refers to the display.

struct TransformData {
    double x = 0, y = 0, scaleX = 1, scaleY = 1, rotation = 0, alpha = 1;
    bool visible = true;
};

// A change of a placement's transform at a frame inside its span. With tween,
// the values are interpolated linearly from the previous key up to this frame.
struct TransformKey {
    int frame = 1;
    TransformData transform;
    bool tween = false;
};

struct TextData {
    std::string text, font = "DejaVu Sans";
    double size = 20;
    std::uint32_t color = 0;
    std::string align = "left";  // left, center, right
    double width = 100, height = 30;
};

struct Placement {
    enum class Kind { Symbol, Art, Text };
    Kind kind = Kind::Symbol;
    int depth = 0;
    int from = 1, to = 1;  // inclusive frame span
    std::string ref;       // symbol id or art id
    std::string name;      // instance name, may be empty
    TransformData transform;
    std::vector<TransformKey> keys;  // in frame order, one per frame (the parser sorts them)
    TextData text;
    std::optional<std::uint32_t> tint;
    std::optional<Glow> glow;
    bool mouseEnabled = true;
    std::size_t sourceIndex = 0;  // its index in the file's placements, for messages
};

struct Action {
    enum class Kind {
        Stop,
        Play,
        GotoAndStop,
        GotoAndPlay,
        PlaySound,
        StopAllSounds,
        Trace,
        // Sends the clip holding this one to a frame and stops it there: an
        // animation that ends by putting its scene back into another state.
        ParentGotoAndStop
    };
    Kind kind = Kind::Stop;
    int frame = 0;     // goto by number (0 when by label)
    std::string text;  // label for goto by label, sound name, trace text
};

struct TimelineData {
    int totalFrames = 1;
    std::vector<std::pair<std::string, int>> labels;  // sorted by frame
    std::map<int, std::vector<Action>> actions;       // by frame
    std::vector<Placement> placements;                // sorted by depth, then from
};

struct SymbolData {
    std::string id;
    std::string className;  // "" when the symbol has no class of its own
    TimelineData timeline;
};

struct ArtData {
    std::string id;
    std::string file;       // relative to the movie's folder, or empty
    std::string inlineSvg;  // or the SVG text itself
    Point offset;           // registration point: where the art's top left sits
};

struct StageData {
    bool present = false;
    double width = 1280, height = 720, fps = 24;
    std::uint32_t background = 0xFFFFFF;
};

struct MovieData {
    int format = 1;
    StageData stage;
    std::string className;  // the root's screen class, "" when none
    nlohmann::json params = nlohmann::json::object();
    std::map<std::string, std::string> sounds;  // name -> mp3 path relative to the movie
    std::map<std::string, ArtData> art;
    std::map<std::string, SymbolData> symbols;
    TimelineData root;

    const SymbolData* symbol(const std::string& id) const;
    const SymbolData* symbolOfClass(const std::string& className) const;
};

}  // namespace rt
