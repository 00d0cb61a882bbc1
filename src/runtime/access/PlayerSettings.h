#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace rt {

// How a child who cannot point and tap reaches the elements of a screen.
enum class AccessMode {
    Off,          // the pointer only; keys do nothing
    Keys,         // arrow keys move the highlight, Enter or Space selects
    TwoSwitches,  // one switch moves the highlight on, the other selects
    OneSwitch,    // the highlight moves by itself, the switch selects
    Dwell,        // holding the pointer still over a target selects it
};

// What a parent, therapist or school sets for a player: the access mode and
// its keys and times, the lock and the volume. They come from the command
// line, else the user's settings file, else the machine's; the player only
// reads them.
struct PlayerSettings {
    AccessMode access = AccessMode::Off;
    std::string nextKey = "Space";  // two switches: moves on
    std::string selectKey =
        "Return";           // two switches: selects (in one-switch mode both keys select)
    double scanMs = 1500;   // one switch: how long the highlight stays on each step
    double dwellMs = 1000;  // dwell: how long the pointer must stay still
    bool lock = false;      // exit and Ctrl+Q need a hold; F11 does nothing
    int volume = 100;       // every sound scaled to this share, 0 .. 100
    // Bad lines of the settings files read, each as one trace line.
    std::vector<std::string> problems;

    // Sets one setting by its name as a settings file writes it ("access",
    // "two-switches"); "" when it took, else what is wrong with it.
    std::string set(const std::string& name, const std::string& value);
    // Applies every good line of a settings file (a missing file is no
    // problem); each bad line adds one problem naming the file and line.
    void read(const std::filesystem::path& file);
};

// The settings files in the order they are read, the later one winning:
// the machine's (/etc/xdg/tadpole/tadpole.conf), then the user's
// ($XDG_CONFIG_HOME, else ~/.config, /tadpole/tadpole.conf).
std::vector<std::filesystem::path> settingsFiles();

// The name settings and the hosts use for a mode ("two-switches").
std::string accessModeName(AccessMode mode);

// Key names as the window system gives them ("Space", "Return", "Left"),
// compared without regard to case; "Enter" is another name for "Return".
bool sameKey(const std::string& a, const std::string& b);

}  // namespace rt
