/*
 * Turns text settings into the fields of PlayerSettings. read() splits a file into name and value
 * pairs and hands each to set(), which stores a good value or returns a message; read() gathers
 * the messages as problems and carries on. Nothing is reset first, so reading the paths of
 * settingsFiles() in order lets a later file override only what it names.
 */
#include "runtime/access/PlayerSettings.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>

#include "runtime/core/WholeNumber.h"

namespace rt {

namespace {

std::string lower(std::string s) {
    // tolower() is undefined for negative values other than EOF, hence the unsigned char.
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

std::string trimmed(const std::string& s) {
    // The carriage return is stripped too, so files with Windows line endings read the same.
    const auto b = s.find_first_not_of(" \t\r");
    if (b == std::string::npos) return "";
    const auto e = s.find_last_not_of(" \t\r");
    return s.substr(b, e - b + 1);
}

// A time in milliseconds a child can live with: a fifth of a second to a minute.
std::string readMs(const std::string& name, const std::string& value, double& out) {
    const auto ms = wholeNumber(value, 200, 60000);
    if (!ms) return name + " takes milliseconds from 200 to 60000, not \"" + value + "\"";
    out = static_cast<double>(*ms);
    return "";
}

}  // namespace

std::string accessModeName(AccessMode mode) {
    switch (mode) {
        case AccessMode::Keys:
            return "keys";
        case AccessMode::TwoSwitches:
            return "two-switches";
        case AccessMode::OneSwitch:
            return "one-switch";
        case AccessMode::Dwell:
            return "dwell";
        // Off leaves the switch for the final return, which also answers for a value outside the
        // enum.
        case AccessMode::Off:
            break;
    }
    return "off";
}

bool sameKey(const std::string& a, const std::string& b) {
    auto canonical = [](const std::string& k) {
        const std::string l = lower(k);
        return l == "enter" ? std::string("return") : l;
    };
    // An empty name matches nothing, not even another empty one; "ENTER" and "return" both become
    // "return" and match.
    return !a.empty() && canonical(a) == canonical(b);
}

// Setting names must match exactly, while access and lock values ignore case. A refused value
// leaves the field as it was.
std::string PlayerSettings::set(const std::string& name, const std::string& value) {
    if (name == "access") {
        for (AccessMode m : {AccessMode::Off, AccessMode::Keys, AccessMode::TwoSwitches,
                             AccessMode::OneSwitch, AccessMode::Dwell})
            if (lower(value) == accessModeName(m)) {
                access = m;
                return "";
            }
        return "access is one of off, keys, two-switches, one-switch, dwell, not \"" + value + "\"";
    }
    if (name == "next-key" || name == "select-key") {
        // Only an empty name is refused; the rest is stored as written, with its case.
        if (value.empty()) return name + " needs a key name";
        (name == "next-key" ? nextKey : selectKey) = value;
        return "";
    }
    if (name == "scan-ms") return readMs(name, value, scanMs);
    if (name == "dwell-ms") return readMs(name, value, dwellMs);
    if (name == "lock") {
        const std::string v = lower(value);
        if (v == "yes" || v == "on" || v == "true" || v == "1") {
            lock = true;
            return "";
        }
        if (v == "no" || v == "off" || v == "false" || v == "0") {
            lock = false;
            return "";
        }
        return "lock is yes or no, not \"" + value + "\"";
    }
    if (name == "volume") {
        const auto v = wholeNumber(value, 0, 100);
        if (!v) return "volume takes a whole number from 0 to 100, not \"" + value + "\"";
        volume = static_cast<int>(*v);
        return "";
    }
    return "no setting is called \"" + name + "\"";
}

void PlayerSettings::read(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) return;
    std::string raw;
    // Blank and comment lines count too, so the number matches the one an editor shows.
    for (int number = 1; std::getline(in, raw); ++number) {
        const std::string line = trimmed(raw);
        if (line.empty() || line[0] == '#') continue;
        // Splits at the first equals sign, so "next-key = =" sets the key to "=".
        const auto eq = line.find('=');
        std::string why;
        if (eq == std::string::npos)
            why = "expected NAME = VALUE";
        else
            why = set(trimmed(line.substr(0, eq)), trimmed(line.substr(eq + 1)));
        if (!why.empty())
            problems.push_back(file.string() + ":" + std::to_string(number) + ": " + why);
    }
}

std::vector<std::filesystem::path> settingsFiles() {
    namespace fs = std::filesystem;
    // Paths are listed without checking that they exist; read() returns quietly when one cannot be
    // opened.
    std::vector<fs::path> files{"/etc/xdg/tadpole/tadpole.conf"};
    const char* config = std::getenv("XDG_CONFIG_HOME");
    const char* home = std::getenv("HOME");
    // A relative XDG_CONFIG_HOME is invalid and ignored, as the base directory rules say.
    if (config && *config == '/')
        files.push_back(fs::path(config) / "tadpole" / "tadpole.conf");
    else if (home && *home)
        files.push_back(fs::path(home) / ".config" / "tadpole" / "tadpole.conf");
    // With neither variable usable, the list holds the machine's path alone.
    return files;
}

}  // namespace rt
