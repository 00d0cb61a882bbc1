#pragma once

namespace tadpole {

// The names of the navigation events between screens, the lesson menu and the home screen.
struct CustomEvent {
    static constexpr const char* ReturnToIndexEvent = "ReturnToIndexEvent";
    static constexpr const char* LoadSwf = "LoadSwf";
    static constexpr const char* ReturnToHome = "ReturnToHome";
    static constexpr const char* ShowLogo = "ShowLogo";
    static constexpr const char* HideLogo = "HideLogo";
    // Bubbling requests of the drawing board to show or hide the system pointer
    // while its pen picture stands in for it.
    static constexpr const char* ShowMouse = "ShowMouse";
    static constexpr const char* HideMouse = "HideMouse";
};

}  // namespace tadpole
