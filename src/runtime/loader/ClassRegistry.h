#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "runtime/timeline/Clip.h"

namespace rt {

class Movie;

struct ClassContext {
    const std::string& className;
    Movie& movie;  // the movie being built (path, params, symbols)
};

using ClassFactory = std::function<ClipPtr(const ClassContext&)>;

// Code classes that content can bind to by name: a movie's root class, or
// the class of a symbol. The layers above the runtime register theirs.
class ClassRegistry {
  public:
    void define(const std::string& name, ClassFactory factory);
    bool has(const std::string& name) const;
    std::vector<std::string> names() const;
    // Null when the name is not defined.
    ClipPtr create(const std::string& name, Movie& movie) const;

  private:
    std::map<std::string, ClassFactory> factories_;
};

}  // namespace rt
