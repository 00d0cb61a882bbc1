#pragma once
// Generated screen movies for the benchmarks: the document around a screen's
// art, symbols and root placements, and its parse (a parse error ends the run).
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <variant>

#include "runtime/content/MovieParser.h"

namespace benchsupport {

inline std::string movieText(double width, double height, const nlohmann::json& art,
                             const nlohmann::json& symbols, const nlohmann::json& placements) {
    nlohmann::json movie = {{"format", 1},
                            {"stage", {{"width", width}, {"height", height}, {"fps", 24}}},
                            {"art", art},
                            {"symbols", symbols},
                            {"timeline", {{"placements", placements}}}};
    return movie.dump();
}

inline std::shared_ptr<const rt::MovieData> parseOrAbort(const std::string& text,
                                                         const std::string& path) {
    auto result = rt::parseMovie(text, path);
    if (auto* e = std::get_if<rt::ContentError>(&result)) {
        std::fprintf(stderr, "%s\n", e->line().c_str());
        std::abort();
    }
    return std::make_shared<const rt::MovieData>(std::move(std::get<rt::MovieData>(result)));
}

}  // namespace benchsupport
