// The game in a browser. The page (page/index.html) hands its options over as a
// command line (?autoplay=1&seed=4 is --autoplay --seed 4), so they mean what
// they mean to the desktop program and are checked by the same parser.
#include "app/session/GameOptions.hpp"
#include "app/session/GameSession.hpp"
#include "app/web/WebPage.hpp"
#include "app/web/WebRunner.hpp"
#include "app/web/WebVibrator.hpp"
#include "flow/Haptics.hpp"
#include "flow/JsonLinesAnalytics.hpp"
#include "flow/LevelLoader.hpp"
#include "game/LayoutError.hpp"
#include "layouts/GameLayout.hpp"
#include "layouts/SceneFiles.hpp"
#include "platform/backends/web/LocalStorage.hpp"
#include "platform/core/Log.hpp"
#include "platform/files/Files.hpp"
#include "platform/files/Resources.hpp"
#include "platform/store/WebStorageStore.hpp"
#include "platform/text/GameFonts.hpp"
#include "words/ZorbelDictionary.hpp"

#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string_view>
#include <vector>

// The page's ?table=N (2 to 16): one table level of N seats in place of the levels, for the
// benchmarks' fullest table; 0 for the shipped levels.
EM_JS(int, zorbel_page_table, (), { return Module["zorbelTable"] | 0; });

// Fetches the two word files of a language that is not in the first download (words/NAME, by
// the build's hash, which the service worker keeps once fetched) and hands each to the game,
// then says both are there; a failure is told on the console and the game plays on as it was.
EM_JS(void, zorbel_page_fetch_words, (const char* dictionary, const char* list), {
    const names = [UTF8ToString(dictionary), UTF8ToString(list)];
    const build = window.zorbelBuild;
    Promise.all(names.map((name) => {
        const path = "words/" + name;
        const file = build && build.files[path];
        return fetch(file ? path + "?h=" + file.hash : path).then((response) => {
            if (!response.ok) throw new Error(path + ": " + response.status);
            return response.arrayBuffer();
        });
    })).then((buffers) => {
        buffers.forEach((buffer, which) => {
            const bytes = new Uint8Array(buffer);
            const at = Module._malloc(Math.max(1, bytes.length));
            HEAPU8.set(bytes, at);
            Module._zorbel_words_arrived(which, at, bytes.length);
            Module._free(at);
        });
        Module._zorbel_words_ready();
    }).catch((error) => console.error("Zorbel: the word files could not be fetched: " + error));
});

namespace zorbel {
namespace {

// The shipped scenes with one table level of `seats` in place of the build list's levels.
SceneFiles TableOf(int seats) {
    const SceneFiles shipped = SceneFiles::Embedded();
    std::map<std::string, std::string> files;
    for (const char* name : {"main", "demo"}) files[name] = shipped.Parse(name).dump();
    files["build"] = R"({ "scenes": ["main", "table"], "demo": "demo" })";
    files["table"] = R"({ "isTournament": false, "playerCount": )" + std::to_string(seats) +
                     R"(, "tournamentPlayerCount": )" + std::to_string(seats) +
                     R"(, "circle": { "centerOffset": 3.2, "circleArc": 300, "zOffset": -0.5 } })";
    return SceneFiles::InMemory(std::move(files));
}

// The whole run: the page never ends it, so it lives until the tab goes.
struct WebGame {
    GameOptions options;
    std::optional<GameLayout> layout;
    std::optional<GameFonts> fonts;
    LocalStorage storage;
    std::optional<WebStorageStore> store;
    JsonLinesAnalytics analytics{web_page::AnalyticsLine, "in the page's storage"};
    WebVibrator vibrator;
    std::unique_ptr<GameSession> session;
    std::unique_ptr<WebRunner> runner;
    /// The word files fetched after the first download, by resource name ("en-GB").
    std::map<std::string, std::string, std::less<>> fetchedWords;
    /// The names of the two files on their way: the dictionary's and the list's.
    std::string fetching[2];
};

WebGame* game = nullptr;

EM_BOOL OnAnimationFrame(double milliseconds, void*) { return game->runner->Frame(milliseconds) ? EM_TRUE : EM_FALSE; }

bool Start(WebGame& g, std::string& problem) {
    Log::Info("Zorbel {0} in the browser", ZORBEL_VERSION);
    try {
        const int seats = zorbel_page_table();
        g.layout.emplace(GameLayout::Load(seats >= 2 && seats <= 16 ? TableOf(seats) : SceneFiles::Embedded()));
    } catch (const LayoutError& e) {
        problem = std::string("the game cannot start on its scene files: ") + e.what();
        return false;
    }
    try {
        g.fonts.emplace();
    } catch (const FontError& e) {
        Log::Error("No font, texts are drawn as boxes: {0}", e.what());
    }
    // The word files are copied into the page's memory, which is new at every load.
    Files::SetDataPath("/zorbel");
    g.store.emplace(g.storage);
    g.store->KeepHighest(LevelLoader::currentLevelPPKey);
    g.session = std::make_unique<GameSession>(g.options, *g.layout, *g.store, g.analytics);
    // The page waits on the start screen for the player's tap (which also lets the browser play
    // sound); a held frame (?at=) is made before anyone could tap, so it passes the screen itself.
    if (GameSession::PlayerTapsStart(g.options) && !g.options.screenshot) g.session->WaitForStartTap();
    g.session->Start();
    // The second language is not in the first download: it is fetched when it is chosen.
    if (ZorbelDictionary* words = g.session->dictionary()) {
        words->builtIn = [&g](std::string_view name) -> std::optional<std::string_view> {
            if (auto embedded = Resources::Find(name)) return embedded;
            const auto fetched = g.fetchedWords.find(name);
            if (fetched == g.fetchedWords.end()) return std::nullopt;
            return std::string_view(fetched->second);
        };
        words->fetchLanguage = [&g](const ZorbelDictionary::Language& language) {
            g.fetching[0] = std::string(language.dictionaryFileName);
            g.fetching[1] = std::string(language.wordListFileName);
            const std::string dictionary = g.fetching[0] + std::string(ZorbelDictionary::dictionaryFileExtension);
            const std::string list = g.fetching[1] + std::string(ZorbelDictionary::wordListFileExtension);
            zorbel_page_fetch_words(dictionary.c_str(), list.c_str());
        };
    }
    g.session->Step(1.0 / 60.0);
    if (const std::string failure = g.session->dictionaryFailure(); !failure.empty()) {
        problem = "the word files did not load: " + failure;
        return false;
    }
    if (auto* haptics = g.session->world().FindObjectOfType<Haptics>()) haptics->SetBridge(&g.vibrator);
    g.runner = std::make_unique<WebRunner>(*g.session, g.options, g.fonts ? &*g.fonts : nullptr);
    if (!g.runner->Open(problem)) return false;
    return true;
}

}  // namespace
}  // namespace zorbel

/// The game as the page's tests and demo links read it; a JSON object (WebRunner::Query).
extern "C" EMSCRIPTEN_KEEPALIVE const char* zorbel_query() {
    static std::string answer;
    answer = zorbel::game && zorbel::game->runner ? zorbel::game->runner->Query() : "{}";
    return answer.c_str();
}

/// One fetched word file: `which` 0 is the dictionary, 1 the list (zorbel_page_fetch_words).
extern "C" EMSCRIPTEN_KEEPALIVE void zorbel_words_arrived(int which, const char* data, int size) {
    if (!zorbel::game || which < 0 || which > 1 || size < 0) return;
    const std::string& name = zorbel::game->fetching[which];
    // Kept under the name the built-in files go by, so the dictionary finds them as it finds those.
    zorbel::game->fetchedWords[name] = std::string(data, static_cast<std::size_t>(size));
}

/// Both fetched: the words are judged in the chosen language from now on.
extern "C" EMSCRIPTEN_KEEPALIVE void zorbel_words_ready() {
    if (!zorbel::game || !zorbel::game->session) return;
    if (zorbel::ZorbelDictionary* words = zorbel::game->session->dictionary()) words->Reload();
}

int main(int argc, char** argv) {
    using namespace zorbel;
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    std::ostringstream err;
    std::optional<GameOptions> options = GameOptions::Parse(args, err);
    if (!options) {
        web_page::Failed("The page's options are not right: " + err.str());
        return 2;
    }
    game = new WebGame();
    game->options = *options;
    std::string problem;
    if (!Start(*game, problem)) {
        web_page::Failed("Zorbel cannot start here: " + problem);
        return 3;
    }
    emscripten_request_animation_frame_loop(OnAnimationFrame, nullptr);
    return 0;
}
