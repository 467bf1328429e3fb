/*
 * Shares a plan's games among forked worker processes and gathers their records into one ordered
 * list. Play lists the tasks, puts the word files in a scratch folder, forks the workers with a
 * pipe each, reads until every pipe has closed, and then collects the exit statuses. Each worker
 * works out its own share from its number, so nothing is sent to it after the fork. A failed
 * worker or a missing record makes the whole run throw instead of returning part of the results.
 */
#include "app/balance/BalanceRun.hpp"

#include "app/bots/PlayerVocabulary.hpp"
#include "flow/CustomAnalyticsEvents.hpp"
#include "layouts/GameLayout.hpp"
#include "platform/files/Files.hpp"
#include "platform/files/Resources.hpp"
#include "words/ZorbelDictionary.hpp"

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string>

namespace zorbel {
namespace {

struct Task {
    std::size_t seedIndex;
    int level;
    int game;
};

// A folder of the run's own for the word files, gone when the run is.
class ScratchFolder {
public:
    ScratchFolder() {
        // mkdtemp writes the chosen name over the X's in place, so the pattern must be a writable
        // string and path_ is taken from it afterwards.
        std::string pattern = (std::filesystem::temp_directory_path() / "zorbel-balance-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("could not make a scratch folder: " + std::string(std::strerror(errno)));
        path_ = pattern;
    }
    // The error code overload keeps the destructor from throwing. Workers leave through _exit and
    // never run it, so only the parent removes the folder they all read from.
    ~ScratchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// The target paths follow the data path, so that must point at the scratch folder before this is
// called.
void PlaceWordFiles() {
    const auto dictionary = Resources::Find(ZorbelDictionary::dictionaryFileName);
    const auto list = Resources::Find(ZorbelDictionary::wordListFileName);
    if (!dictionary || !list) throw std::runtime_error("the word files are not built in");
    Files::CreateDirectory(ZorbelDictionary::finalDictionaryPath().parent_path());
    Files::WriteAllBytes(ZorbelDictionary::finalDictionaryPath(), *dictionary);
    Files::WriteAllBytes(ZorbelDictionary::finalWordListPath(), *list);
}

// A pipe may accept only part of the text, so this goes on from where the last write ended. An
// interrupted write is repeated; any other failure returns false.
bool WriteAll(int fd, const std::string& text) {
    for (std::size_t done = 0; done < text.size();) {
        const ssize_t n = write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// A worker's life: its share of the tasks, one record a line, then out without
// running the parent's exit handlers a second time.
[[noreturn]] void Work(int fd, const std::filesystem::path& scratch, const std::vector<Task>& tasks, std::size_t first, std::size_t stride,
                       const GameLayout& layout, const PlayerVocabulary& words, const BalanceRun::Plan& plan) {
    int status = 0;
    Files::SetDataPath(scratch);
    CustomAnalyticsEvents::SetSdk(nullptr);
    try {
        const std::vector<SceneBuild> buildList = layout.BuildList();
        // With 3 workers and 7 tasks, worker 0 plays 0, 3 and 6 and worker 1 plays 1 and 4. Shares
        // differ by one task at most, and neighbouring games of a level go to different workers.
        for (std::size_t i = first; i < tasks.size(); i += stride) {
            const BalanceGame::Record r =
                BalanceGame::Play(buildList, words, plan.pace, plan.seeds[tasks[i].seedIndex], tasks[i].level,
                                  tasks[i].game);
            if (!WriteAll(fd, r.Serialize() + "\n")) {
                status = 4;
                break;
            }
        }
    } catch (const std::exception& e) {
        WriteAll(STDERR_FILENO, std::string("zorbel balance: a worker stopped: ") + e.what() + "\n");
        status = 3;
    }
    close(fd);
    _exit(status);
}

// The parent's side of a worker. An fd of -1 means its pipe is closed, and pending holds the start
// of a line whose end has not arrived.
struct Worker {
    pid_t pid = -1;
    int fd = -1;
    std::string pending;
};

}  // namespace

std::vector<BalanceGame::Record> BalanceRun::Play(const GameLayout& layout, const PlayerVocabulary& words,
                                                  const Plan& plan, const Progress& progress) {
    std::vector<Task> tasks;
    for (std::size_t s = 0; s < plan.seeds.size(); ++s)
        for (int level : plan.levels)
            for (int game = 0; game < plan.games; ++game) tasks.push_back({s, level, game});
    const int total = static_cast<int>(tasks.size());
    // At least one worker and no more than there are tasks: 8 jobs for 3 tasks become 3, and a job
    // count of 0 or less becomes 1.
    const std::size_t jobs = std::clamp<std::size_t>(static_cast<std::size_t>(std::max(plan.jobs, 1)), 1,
                                                     std::max<std::size_t>(tasks.size(), 1));
    // The workers find the word files through the data folder; the parent keeps its own.
    ScratchFolder scratch;
    const std::filesystem::path dataPath = Files::DataPath();
    Files::SetDataPath(scratch.path());
    try {
        PlaceWordFiles();
    } catch (...) {
        // Restored on failure too, or the caller would be left with a data path to a folder that
        // is about to be deleted.
        Files::SetDataPath(dataPath);
        throw;
    }
    Files::SetDataPath(dataPath);

    std::vector<Worker> workers(jobs);
    // Workers already running when another cannot start would play on for nobody.
    auto giveUp = [&workers](std::size_t started) {
        // Read first, because close, kill and waitpid can all overwrite errno.
        const std::string reason = std::strerror(errno);
        for (std::size_t o = 0; o < started; ++o) {
            close(workers[o].fd);
            kill(workers[o].pid, SIGKILL);
            while (waitpid(workers[o].pid, nullptr, 0) < 0 && errno == EINTR) {
            }
        }
        throw std::runtime_error("could not start a worker: " + reason);
    };
    for (std::size_t w = 0; w < jobs; ++w) {
        int fds[2];
        if (pipe(fds) != 0) giveUp(w);
        const pid_t pid = fork();
        if (pid < 0) {
            // Closing the pipe may change errno, which giveUp turns into its message, so the value
            // from fork is put back.
            const int reason = errno;
            close(fds[0]);
            close(fds[1]);
            errno = reason;
            giveUp(w);
        }
        if (pid == 0) {
            close(fds[0]);
            // The child inherits the read ends of earlier pipes. Holding them open would keep
            // those workers from noticing that the parent has gone.
            for (std::size_t o = 0; o < w; ++o) close(workers[o].fd);
            Work(fds[1], scratch.path(), tasks, w, jobs, layout, words, plan);
        }
        // The parent must drop its copy of the write end: a read reports the end only when no
        // writer is left, and the loop below waits for that.
        close(fds[1]);
        workers[w].pid = pid;
        workers[w].fd = fds[0];
    }

    std::vector<BalanceGame::Record> records;
    std::string failure;
    std::vector<pollfd> open;
    while (true) {
        open.clear();
        for (const Worker& w : workers)
            if (w.fd >= 0) open.push_back({w.fd, POLLIN, 0});
        if (open.empty()) break;
        if (poll(open.data(), open.size(), -1) < 0) {
            if (errno == EINTR) continue;
            failure = "waiting for the workers failed";
            break;
        }
        for (Worker& w : workers) {
            if (w.fd < 0) continue;
            const auto it = std::find_if(open.begin(), open.end(), [&](const pollfd& p) { return p.fd == w.fd; });
            // A finished worker may show up as a hang-up alone. The read then returns 0, and the
            // pipe is closed and left out of the next poll.
            if (it == open.end() || !(it->revents & (POLLIN | POLLHUP | POLLERR))) continue;
            char buffer[4096];
            const ssize_t n = read(w.fd, buffer, sizeof buffer);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) {
                close(w.fd);
                w.fd = -1;
                continue;
            }
            w.pending.append(buffer, static_cast<std::size_t>(n));
            // A read can stop in the middle of a record or bring several. After "A\nB" record A is
            // parsed and B waits for its line break.
            for (std::size_t end; (end = w.pending.find('\n')) != std::string::npos;) {
                records.push_back(BalanceGame::Record::Parse(w.pending.substr(0, end)));
                w.pending.erase(0, end + 1);
                if (progress) progress(static_cast<int>(records.size()), total);
            }
        }
    }
    for (Worker& w : workers) {
        // A pipe is still open here only if polling failed. Closing it makes the worker's next
        // write fail, so the wait below does not hang on a full pipe.
        if (w.fd >= 0) close(w.fd);
        int status = 0;
        while (waitpid(w.pid, &status, 0) < 0 && errno == EINTR) {
        }
        // A worker killed by a signal has no exit status, so that is tested before the status
        // itself.
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) failure = "a worker did not finish its games";
    }
    if (failure.empty() && static_cast<int>(records.size()) != total) failure = "some games were not played";
    if (!failure.empty()) throw std::runtime_error(failure);
    // Records arrive in an order that depends on timing, and sorting makes the result repeatable.
    // Seeds rank by their place in the plan, not by value: a plan with seeds 7 and 3 lists those
    // of 7 first.
    auto seedIndex = [&plan](std::uint64_t seed) {
        return std::find(plan.seeds.begin(), plan.seeds.end(), seed) - plan.seeds.begin();
    };
    std::sort(records.begin(), records.end(), [&](const auto& a, const auto& b) {
        if (a.seed != b.seed) return seedIndex(a.seed) < seedIndex(b.seed);
        return a.level != b.level ? a.level < b.level : a.game < b.game;
    });
    return records;
}

}  // namespace zorbel
