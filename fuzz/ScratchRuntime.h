#pragma once
// A runtime for a fuzz target whose content root is a scratch folder of this
// process's own, removed at exit.
#include <unistd.h>

#include <filesystem>
#include <string>
#include <system_error>

#include "Require.h"
#include "runtime/core/Runtime.h"

namespace fuzzing {

struct ScratchRuntime {
    rt::Runtime runtime;
    std::filesystem::path dir;

    explicit ScratchRuntime(const std::string& name)
        : dir(std::filesystem::temp_directory_path() / (name + "-" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(dir);
        runtime.content = rt::ContentRoot(dir);
        rt::setCurrentRuntime(&runtime);
    }
    ~ScratchRuntime() {
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    ScratchRuntime(const ScratchRuntime&) = delete;
    ScratchRuntime& operator=(const ScratchRuntime&) = delete;
};

}  // namespace fuzzing
