#pragma once

#include <filesystem>
#include <string>

namespace tadpole {

// The content root opened when the command line names none: the demo volume
// beside the binary (a build tree), else the one under the installation
// prefix's data folder, reached from the binary's folder by `installedDemo`
// (a relative path such as "../share/tadpole/demo"). Looking it up from the
// binary, not from a path fixed at build time, lets an unpacked package run
// from any folder. When neither holds a launcher movie, the installed place is
// returned so the missing-file trace names where the volume was expected.
std::filesystem::path defaultContentRoot(const std::filesystem::path& executable,
                                         const std::filesystem::path& installedDemo);
// The starter volume, found the same way: `starter/` beside the binary, else
// beside the installed demo volume.
std::filesystem::path starterVolume(const std::filesystem::path& executable,
                                    const std::filesystem::path& installedDemo);

// What keeps `root` from being a content root, as a phrase that names it
// ("/x is not a folder", "/x holds no index.movie"); "" when it can be opened.
std::string contentRootProblem(const std::filesystem::path& root, const std::string& launcher);

// Copies the starter volume into `target`, which must not exist yet or be an
// empty folder. "" on success, else what stopped it.
std::string newVolume(const std::filesystem::path& starter, const std::filesystem::path& target);

// The running binary's own path (through /proc/self/exe, so a symbolic link
// such as /usr/games/tadpole leads to the real prefix), or `argv0` made
// absolute where /proc is not mounted.
std::filesystem::path executablePath(const char* argv0);

}  // namespace tadpole
