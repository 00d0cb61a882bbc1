#pragma once
#include <memory>
#include <string>

#include "runtime/display/Container.h"
#include "runtime/timeline/Clip.h"

namespace tadpole {

// The movie an element came from: its own or its nearest holder's (null for
// code-made objects).
std::shared_ptr<rt::Movie> movieOf(const rt::DisplayObject& object);
// The movie file an element came from, for trace lines ("" for code-made objects).
std::string movieFileOf(const rt::DisplayObject& object);
// One content problem of the movie the element came from, said once per load:
// "FILE: WHAT", or "FILE:LINE: POINTER: WHAT" when WHAT starts with a JSON
// pointer into the movie ("/params/answer has 9 entries").
void contentProblem(const rt::DisplayObject& where, const std::string& what);
// The number an element's name carries after its prefix ("color3" -> 3); -1
// when the name does not start with the prefix or carries no number after it.
int numberAfter(const std::string& name, const std::string& prefix);

}  // namespace tadpole
