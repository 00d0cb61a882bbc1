// libFuzzer target: parseLessonJson must be total and say either a set in
// 1..20 or one short printable problem.
#include <algorithm>
#include <cstdint>
#include <string_view>

#include "Codes/lessons/LessonSets.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const tadpole::LessonJson result = tadpole::parseLessonJson(text);
    if (result.problem.empty()) {
        if (result.set < 1 || result.set > 20) __builtin_trap();
        return 0;
    }
    if (result.set != 0 || result.problem.size() > 200) __builtin_trap();
    if (std::any_of(result.problem.begin(), result.problem.end(),
                    [](char c) { return static_cast<unsigned char>(c) < 0x20; }))
        __builtin_trap();
    return 0;
}
