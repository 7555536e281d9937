#pragma once

// The key codes that type a character into a grid: space (32) to 255.
// wx 3.2 gives the control keys the codes below and the special keys
// (WXK_LEFT is 314) codes above.
inline constexpr int kFirstCharacterKey = 32;
inline constexpr int kLastCharacterKey = 255;

constexpr bool IsCharacterKey(int keyCode) {
  return keyCode >= kFirstCharacterKey && keyCode <= kLastCharacterKey;
}
