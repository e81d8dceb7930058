#pragma once

#include <QString>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

namespace journal {

// The journal file read page by page (SQLite's quick check) on a thread of
// its own and a connection of its own, so the window stays live however
// large the file is. Its end never waits for the check: a check still
// running is stopped within a few pages (SQLite's progress handler and
// interrupt, from the SQLite library Qt's driver loaded).
class WholeCheck {
public:
    explicit WholeCheck(const QString& path);
    ~WholeCheck();
    WholeCheck(const WholeCheck&) = delete;
    WholeCheck& operator=(const WholeCheck&) = delete;

    struct Verdict {
        bool sound = true; // false: the file is damaged
        QString detail; // SQLite's words, for the log
    };
    // The verdict once the check is done, waiting for it where asked;
    // none while it runs. A check that could not be run finds nothing.
    std::optional<Verdict> verdict(bool wait);

private:
    void run(const QString& path);

    std::atomic<bool> stop_ {false};
    std::mutex mutex_;
    std::condition_variable doneChanged_;
    bool done_ = false;
    void* connection_ = nullptr; // SQLite's, while the check may run on it
    Verdict verdict_;
    std::thread thread_;
};

} // namespace journal
