#pragma once
#include <string>

namespace rt {

class TextField;

// What keeps a text from showing as its author wrote it: a font that is not
// installed (another one is used) or characters no installed font has (drawn
// as boxes). Answers are kept per font and text, so asking every frame is cheap.
class FontCheck {
  public:
    // "" when the text shows as written.
    static std::string problemOf(const std::string& font, const std::string& text);
    // The problem of a text field as its movie's content problem, said once
    // per load ("FILE: text field title: font Comic Sams is not installed ...").
    static void report(const TextField& field);
};

}  // namespace rt
