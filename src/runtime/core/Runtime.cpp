#include "runtime/core/Runtime.h"

namespace rt {

namespace {

Runtime* current = nullptr;

}  // namespace

void Runtime::setFullScreen(bool on) {
    fullScreen = on;
    if (host) host->setFullScreen(on);
}

void Runtime::setSystemPointerVisible(bool visible) {
    if (host) host->setSystemPointerVisible(visible);
}

void Runtime::quit() {
    if (quitAllowed && !quitAllowed()) return;
    quitRequested = true;
    if (host) host->quit();
}

Runtime& runtime() {
    if (current) return *current;
    // Code run outside any host (a unit test of a single class) still has
    // somewhere to trace to; it never becomes current.
    static Runtime* spare = [] {
        auto* r = new Runtime();
        if (current == r) current = nullptr;
        return r;
    }();
    return *spare;
}

Runtime* currentRuntime() { return current; }

void setCurrentRuntime(Runtime* r) { current = r; }

CurrentRuntimeScope::CurrentRuntimeScope(Runtime& r) : previous_(current) { current = &r; }

CurrentRuntimeScope::~CurrentRuntimeScope() { current = previous_; }

}  // namespace rt
