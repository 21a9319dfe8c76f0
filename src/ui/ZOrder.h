#pragma once

// The drawing orders of what lies directly in a scene, back to front.
namespace kestrel::ZORDER {

inline constexpr int DEFAULT = 0;
inline constexpr int MAIN_HEADER = 1;
inline constexpr int LAYER_FIGHTING = 3;
inline constexpr int LAYER_CHAT = 4;
inline constexpr int MAIN_BTN = 5;
inline constexpr int LAYER_NEW_ACTIVITY_GUIDE = 8;
inline constexpr int LAYER_NEW_PLAYER_GUIDE = 9;
inline constexpr int AUTO_UPDATE = 12;
inline constexpr int DIALOG = 20;
inline constexpr int LOADING = 30;
inline constexpr int BROADCAST = 40;
inline constexpr int ALERT = 50;
inline constexpr int MESSAGE = 100;
inline constexpr int CRASH = 10000;

} // namespace kestrel::ZORDER
