#include "app/cli/GameCommand.hpp"

#include "app/session/ExitCodes.hpp"
#include "app/session/InputScript.hpp"
#include "app/session/ScriptedInput.hpp"
#include "app/terminal/NoKeySource.hpp"
#include "app/terminal/ConsoleRunner.hpp"
#include "app/terminal/CursesConsole.hpp"
#include "app/terminal/CursesKeySource.hpp"
#include "app/terminal/CursesScreen.hpp"
#include "app/session/GameOptions.hpp"
#include "app/session/DataFolderServices.hpp"
#include "app/session/GameSession.hpp"
#include "app/bots/HeadlessRunner.hpp"
#include "app/terminal/PlainConsole.hpp"
#include "app/session/StopSignal.hpp"
#include "app/terminal/StreamKeySource.hpp"
#include "app/terminal/TerminalKeySource.hpp"
#include "app/session/RunLog.hpp"
#include "app/session/TemporaryFolder.hpp"
#include "app/terminal/TerminalMode.hpp"
#include "app/window/WindowRunner.hpp"
#include "game/LayoutError.hpp"
#include "layouts/GameLayout.hpp"
#include "platform/files/Files.hpp"
#include "platform/files/FolderLock.hpp"
#include "platform/text/GameFonts.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Printable.hpp"
#include "platform/store/SqliteStore.hpp"
#include "platform/store/SqliteStoreFile.hpp"

#include <unistd.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <memory>
#include <ostream>

namespace zorbel {
namespace {

std::optional<GameLayout> LoadLayout(const GameOptions& options, std::ostream& err) {
    try {
        const SceneFiles files = options.scenesDir ? SceneFiles::Folder(*options.scenesDir) : SceneFiles::Embedded();
        GameLayout layout = GameLayout::Load(files);
        if (options.demo && !layout.demo())
            throw LayoutError(files.FileName(GameLayout::buildListName), "demo",
                              "the name of the demo level that --demo plays (the field is missing)");
        if (options.daily && !layout.daily())
            throw LayoutError(files.FileName(GameLayout::buildListName), "daily",
                              "the name of the day's table that --daily plays (the field is missing)");
        return layout;
    } catch (const LayoutError& e) {
        err << "zorbel: the game cannot start on its scene files:\n  " << e.what() << "\n";
        return std::nullopt;
    }
}

// The dictionary service loads its files in the main scene's first frame; a
// game without them has no letters to play, so the run ends there.
bool StartSession(GameSession& session, std::ostream& err) {
    session.Start();
    session.Step(1.0 / 60.0);
    const std::string failure = session.dictionaryFailure();
    if (failure.empty()) return true;
    err << "zorbel: the word files did not load: " << Printable(failure) << "\n";
    return false;
}

// The whole-screen game needs a terminal that can place text: a pipe, a file or a dumb
// terminal gets the lines, and so does every stream other than the process's own.
bool WantsPlainLines(const GameOptions& options, const std::istream& in, int keys) {
    if (options.plain || &in != &std::cin || keys < 0 || !isatty(keys) || !isatty(STDOUT_FILENO)) return true;
    const char* term = std::getenv("TERM");
    return !term || !*term || std::strcmp(term, "dumb") == 0;
}

bool ScriptOnStandardInput(const GameOptions& options) { return options.input && *options.input == "-"; }

// An input script read from standard input leaves the player's keys to the terminal itself.
using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;
File OpenKeyboard(const GameOptions& options, const std::istream& in) {
    if (!ScriptOnStandardInput(options) || &in != &std::cin) return {nullptr, &std::fclose};
    return {std::fopen("/dev/tty", "re"), &std::fclose};
}

bool HasDisplay() {
    const char* x = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x && *x) || (wayland && *wayland);
}

}  // namespace

// Settles which front end plays; a status other than kExitOk ends the run before anything is read.
int GameCommand::ChooseFrontEnd(GameOptions& options) {
    if (options.plain) options.frontEnd = GameOptions::FrontEnd::Console;
    if (options.frontEnd == GameOptions::FrontEnd::Default && HasDisplay())
        options.frontEnd = GameOptions::FrontEnd::Window;
    if (options.frontEnd == GameOptions::FrontEnd::Default) {
        if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) {
            err_ << "zorbel: no terminal to play in; use --headless (with --autoplay for a bot at your seat)\n";
            return kExitUsage;
        }
        options.frontEnd = GameOptions::FrontEnd::Console;
    }
    // Asked first, so that a machine without one hears this and nothing from the game or SDL. A
    // video driver named in the environment may need no display; SDL is left to judge it.
    if (options.frontEnd == GameOptions::FrontEnd::Window && !options.offscreen && !HasDisplay() &&
        !std::getenv("SDL_VIDEODRIVER")) {
        err_ << "zorbel: cannot open a window here (no display: DISPLAY and WAYLAND_DISPLAY are not set); "
                "play in the terminal with --console\n";
        return kExitFailure;
    }
    return kExitOk;
}

int GameCommand::Run(std::span<const std::string_view> args) {
    std::optional<GameOptions> options = GameOptions::Parse(args, err_);
    if (!options) return kExitUsage;
    if (options->help) {
        out_ << GameOptions::Usage();
        return kExitOk;
    }
    if (options->version) {
        out_ << "zorbel " << ZORBEL_VERSION << "\n";
        return kExitOk;
    }
    if (const int status = ChooseFrontEnd(*options); status != kExitOk) return status;
    // A script is read whole before anything starts, so that a line it cannot read stops the run
    // before the game has begun (and before standard input is taken for keys).
    std::optional<InputScript> script;
    if (options->input) {
        try {
            script = InputScript::Load(*options->input, in_);
        } catch (const InputScriptError& e) {
            err_ << "zorbel: --input " << e.what() << "\n";
            return kExitUsage;
        }
    }
    RunLog log(options->verbose ? LogLevel::Info : LogLevel::Warning);
    std::optional<GameLayout> layout = LoadLayout(*options, err_);
    if (!layout) return kExitFailure;
    // A screenshot is nobody's game, and the bot's game is not the player's: each plays from a
    // data folder of its own and leaves the player's alone.
    std::optional<TemporaryFolder> scratch;
    const bool ownFolder = (options->screenshot || options->autoplay) && !options->dataDir;
    if (ownFolder) options->dataDir = scratch.emplace(options->screenshot ? "zorbel-shot" : "zorbel-bot").path();
    // Two games on one data folder would each write their own progress over the other's.
    const std::filesystem::path data = options->dataDir.value_or(Files::DataPath());
    FolderLock lock;
    std::string problem;
    const FolderLock::Result locked = lock.Acquire(data, FolderLock::Mode::Exclusive, problem);
    if (locked == FolderLock::Result::Busy) {
        err_ << "zorbel: another Zorbel is using " << Printable(data.string()) << "\n";
        return kExitFailure;
    }
    // A game without the lock could be the second one on the folder.
    if (locked == FolderLock::Result::Failed) {
        err_ << "zorbel: the data folder cannot be locked: " << Printable(problem) << "\n";
        return kExitFailure;
    }
    if (!log.Open(data)) Log::Warning("Cannot write the log file {0}", (data / RunLog::kFileName).string());
    // A folder that cannot even hold the lock file is the store's to report; the game plays on.
    if (locked == FolderLock::Result::Unwritable) Log::Warning("Cannot lock the data folder: {0}", problem);
    // SQLite cannot open a file past its path limit: every Save would fail, and the level never be kept.
    if (const std::string tooLong = SqliteStoreFile::PathTooLong(data / SqliteStore::kDefaultFileName);
        !tooLong.empty()) {
        err_ << "zorbel: the data folder's path is too long for the stored values ("
             << Printable((data / SqliteStore::kDefaultFileName).string()) << ": " << tooLong
             << "); choose a shorter --data-dir\n";
        return kExitFailure;
    }
    if (const std::string fallback = Files::DataPathFallback(); !fallback.empty() && !options->dataDir)
        Log::Warning("No home folder ({0}): keeping the data in {1}", fallback, data.string());
    if (ownFolder && options->autoplay && !options->screenshot)
        out_ << "A bot plays your seat, on a data folder of its own: your level, coins and settings stay as they are.\n";
    return Play(*options, *layout, std::move(script), log);
}

int GameCommand::Play(const GameOptions& options, const GameLayout& layout, std::optional<InputScript> script,
                      RunLog& log) {
    StopSignal stop;
    // The real face is installed before the scene's texts are first laid out.
    std::optional<GameFonts> fonts;
    if (options.frontEnd == GameOptions::FrontEnd::Window) {
        try {
            fonts.emplace();
        } catch (const FontError& e) {
            Log::Error("No font for the window, texts are drawn as boxes: {0}", e.what());
        }
    }
    DataFolderServices services(options);
    std::optional<GameSession> held(std::in_place, options, layout, services.store(), services.analytics());
    GameSession& session = *held;
    if (script) session.PlayInput(std::move(*script));
    // The window draws the start screen and waits on it for the player; the terminal has a start
    // of its own, and a headless run has nobody to tap.
    const bool window = options.frontEnd == GameOptions::FrontEnd::Window;
    if (window && GameSession::PlayerTapsStart(options)) session.WaitForStartTap();
    if (window && GameSession::PlayerTapsStart(options) && !options.daily) session.OfferDailyTable();
    if (window) session.OfferCopy();
    if (!StartSession(session, err_)) return kExitFailure;
    int status = kExitOk;
    GameOptions daily = options;
    daily.daily = true;
    if (window) {
        WindowRunner runner(session, options, stop, fonts ? &*fonts : nullptr);
        // TODAY'S TABLE on the start screen: the run's session gives way to the day's, in the same window.
        runner.SwitchToDailyWith([&]() -> GameSession* {
            std::optional<InputScript> rest;
            if (ScriptedInput* playing = held->input()) rest = playing->Remaining();
            held.reset();
            held.emplace(daily, layout, services.store(), services.analytics());
            if (rest) held->PlayInput(std::move(*rest));
            held->WaitForStartTap();
            held->OfferCopy();
            return StartSession(*held, err_) ? &*held : nullptr;
        });
        status = runner.Run(out_, err_);
    }
    else if (options.frontEnd == GameOptions::FrontEnd::Headless)
        status = HeadlessRunner(session, options, stop).Run(out_, err_);
    else
        status = PlayInTerminal(session, options, stop, log);
    if (!services.progressStored() && status == kExitOk) {
        err_ << "zorbel: the progress could not be stored in " << Printable(services.storePath().string())
             << " (see the error lines above)\n";
        return kExitNotStored;
    }
    return status;
}

int GameCommand::PlayInTerminal(GameSession& session, const GameOptions& options, const StopSignal& stop,
                                RunLog& log) {
    int status = kExitOk;
    const File keyboard = OpenKeyboard(options, in_);
    const int keys = keyboard ? fileno(keyboard.get()) : ScriptOnStandardInput(options) ? -1 : STDIN_FILENO;
    if (WantsPlainLines(options, in_, keys)) {
        status = PlayInLines(session, options, stop, keys);
    } else {
        // ncurses draws the characters of the player's locale; without one, it falls back to ASCII.
        std::setlocale(LC_CTYPE, "");
        std::optional<CursesScreen> screen;
        try {
            screen.emplace(stdout, keyboard ? keyboard.get() : stdin, nullptr);
        } catch (const std::exception& e) {
            err_ << "zorbel: " << e.what() << "; playing in plain lines\n";
        }
        if (!screen) {
            status = PlayInLines(session, options, stop, keys);
        } else {
            // The log would write across the screen: only its errors are worth that.
            const LogLevel echo = log.echo();
            if (isatty(STDERR_FILENO)) log.SetEcho(LogLevel::Error);
            CursesKeySource source(*screen, keys);
            CursesConsole front(*screen, options.autoplay);
            status = ConsoleRunner(session, options, stop).Run(source, front);
            screen.reset();
            log.SetEcho(echo);
            out_ << session.Goodbye() << "\n";
        }
    }
    return status;
}

int GameCommand::PlayInLines(GameSession& session, const GameOptions& options, const StopSignal& stop, int keys) {
    // The process's own standard input is read as a terminal; any other stream (a command run
    // in-process) is read as it stands, unless it was the script.
    std::unique_ptr<KeySource> source;
    std::optional<TerminalMode> terminal;
    if (ScriptOnStandardInput(options) && (keys < 0 || &in_ != &std::cin)) {
        source = std::make_unique<NoKeySource>();
    } else if (&in_ == &std::cin) {
        terminal.emplace(keys);
        source = std::make_unique<TerminalKeySource>(keys);
    } else {
        source = std::make_unique<StreamKeySource>(in_);
    }
    PlainConsole front(out_, options.autoplay, !options.demo);
    return ConsoleRunner(session, options, stop).Run(*source, front);
}

}  // namespace zorbel
