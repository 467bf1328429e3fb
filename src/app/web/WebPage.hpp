#pragma once
// What the game tells the page it runs in (web/index.html and its script):
// that it failed to start and why, that the first frame is drawn (the page
// takes its loading bar down), the analytics lines, and vibrations.
#include <string>

namespace zorbel::web_page {

/// Shows the message over the canvas in place of the game.
void Failed(const std::string& message);
/// The first frame is on the screen.
void Ready();
/// One analytics line: printed to the console and kept in the page's storage (the last
/// `kKeptAnalyticsLines`). False with `error` set when the storage refuses it.
bool AnalyticsLine(const std::string& line, std::string& error);
inline constexpr int kKeptAnalyticsLines = 200;
/// False where the page found the GPU drawn on the CPU, which pays for anti-aliasing with
/// about half its frame rate.
bool WantsAntialias();
/// Vibrates for `milliseconds`; false when the browser has no Vibration API.
bool Vibrate(long long milliseconds);

}  // namespace zorbel::web_page
