#pragma once
#include <cctype>
#include <string>

namespace frameworktest {

// A parameterised test's name from its case's description.
inline std::string caseName(const char* text) {
    std::string s;
    for (const char* p = text; *p; ++p)
        s += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
    return s;
}

}  // namespace frameworktest
