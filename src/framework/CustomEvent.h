#pragma once

namespace tadpole {

// The names of the navigation events between screens, the lesson menu and the home screen.
struct CustomEvent {
    static constexpr const char* ReturnToIndexEvent = "ReturnToIndexEvent";
    static constexpr const char* LoadSwf = "LoadSwf";
    static constexpr const char* ReturnToHome = "ReturnToHome";
    static constexpr const char* ShowLogo = "ShowLogo";
    static constexpr const char* HideLogo = "HideLogo";
    // Bubbling announcements of the drawing board: its pen picture stands in
    // for the system pointer (hide it) or no longer does (show it).
    static constexpr const char* ShowMouse = "ShowMouse";
    static constexpr const char* HideMouse = "HideMouse";
};

}  // namespace tadpole
