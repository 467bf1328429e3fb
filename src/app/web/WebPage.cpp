/*
 * The JavaScript bodies do the page's side, and the functions in web_page wrap them for C++
 * callers, converting strings, flags and numbers. The page's own hooks are optional: each is
 * called only if the page defined it.
 */
#include "app/web/WebPage.hpp"

#include <emscripten/emscripten.h>

#include <cstdlib>

EM_JS(void, zorbel_page_failed, (const char* message), {
    const text = UTF8ToString(message);
    console.error("zorbel: " + text);
    if (typeof window.zorbelFailed === "function") window.zorbelFailed(text);
});

EM_JS(void, zorbel_page_ready, (), {
    if (typeof window.zorbelReady === "function") window.zorbelReady();
});

// Returns null on success, or the storage error as a heap string that the caller must free.
EM_JS(char*, zorbel_page_analytics, (const char* line, int kept), {
    const text = UTF8ToString(line);
    console.log("analytics " + text);
    try {
        const name = "zorbel.analytics";
        // The stored text ends in a newline, so splitting leaves an empty last piece to drop. With
        // 200 lines kept, the 201st pushes out the oldest.
        const lines = (window.localStorage.getItem(name) || "").split("\n").filter((l) => l.length > 0);
        lines.push(text);
        window.localStorage.setItem(name, lines.slice(-kept).join("\n") + "\n");
        return 0;
    } catch (e) {
        return allocateUTF8(String(e && e.name ? e.name + ": " + e.message : e));
    }
});

// Only an explicit false turns it off; a page that sets nothing gets anti-aliasing.
EM_JS(int, zorbel_page_antialias, (), { return Module["zorbelAntialias"] === false ? 0 : 1; });

EM_JS(int, zorbel_page_vibrate, (double milliseconds), {
    if (typeof navigator.vibrate !== "function") return 0;
    navigator.vibrate(milliseconds);
    return 1;
});

namespace zorbel::web_page {

void Failed(const std::string& message) { zorbel_page_failed(message.c_str()); }

void Ready() { zorbel_page_ready(); }

bool AnalyticsLine(const std::string& line, std::string& error) {
    char* problem = zorbel_page_analytics(line.c_str(), kKeptAnalyticsLines);
    if (!problem) return true;
    error = problem;
    // allocateUTF8 took this from the malloc heap; error already has its own copy.
    std::free(problem);
    return false;
}

bool WantsAntialias() { return zorbel_page_antialias() != 0; }

// Crosses as a double, the form of a plain JavaScript number, exact for whole values up to 2^53.
bool Vibrate(long long milliseconds) { return zorbel_page_vibrate(static_cast<double>(milliseconds)) != 0; }

}  // namespace zorbel::web_page
