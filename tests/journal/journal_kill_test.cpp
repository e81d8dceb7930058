// The journal survives a program killed at any moment: a writer child is
// killed with SIGKILL at seeded random moments, and after each kill the
// journal must pass its integrity check, hold every ride the child had
// ended with all its stations, and show the unfinished one as interrupted.
//   journal_kill_test --writer PATH [--kills N] [--seed S] [--folder DIR]
#include <QCoreApplication>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QVariant>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <map>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

#include "journal/journal.h"

namespace {

struct Child {
    pid_t pid = -1;
    int out = -1; // the read end of its stdout
};

Child spawn(const std::string& writer, const std::string& folder, unsigned seed)
{
    int fds[2];
    if (pipe(fds) != 0)
        return {};
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(fds[1], STDOUT_FILENO);
        close(fds[0]);
        close(fds[1]);
        const std::string s = std::to_string(seed);
        execl(writer.c_str(), writer.c_str(), folder.c_str(), "--seed", s.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    close(fds[1]);
    return {pid, fds[0]};
}

// Reads whole lines from the child; false at the end of its output.
class Lines {
public:
    explicit Lines(int fd) : fd_(fd) {}
    bool next(std::string& line)
    {
        for (;;) {
            const auto nl = buffer_.find('\n');
            if (nl != std::string::npos) {
                line = buffer_.substr(0, nl);
                buffer_.erase(0, nl + 1);
                return true;
            }
            char chunk[4096];
            const ssize_t n = read(fd_, chunk, sizeof chunk);
            if (n <= 0)
                return false;
            buffer_.append(chunk, static_cast<std::size_t>(n));
        }
    }

private:
    int fd_;
    std::string buffer_;
};

// What the child said it had committed.
struct Committed {
    std::map<journal::RideId, int> stations;     // every ride begun: stations committed
    std::map<journal::RideId, std::string> ends; // every ride ended: its ending
    void take(const std::string& line)
    {
        std::istringstream in(line);
        std::string what;
        journal::RideId id = 0;
        in >> what >> id;
        if (what == "begin")
            stations[id] = 0;
        else if (what == "station")
            ++stations[id];
        else if (what == "end")
            in >> ends[id];
    }
};

int fail(int kill, const std::string& why)
{
    std::fprintf(stderr, "kill %d: %s\n", kill, why.c_str());
    return 1;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    std::string writer;
    std::string folderArg;
    int kills = 25;
    unsigned seed = 1;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--writer") == 0)
            writer = argv[i + 1];
        else if (std::strcmp(argv[i], "--kills") == 0)
            kills = std::stoi(argv[i + 1]);
        else if (std::strcmp(argv[i], "--seed") == 0)
            seed = static_cast<unsigned>(std::stoul(argv[i + 1]));
        else if (std::strcmp(argv[i], "--folder") == 0)
            folderArg = argv[i + 1];
    }
    if (writer.empty()) {
        std::fprintf(stderr, "usage: journal_kill_test --writer PATH [--kills N] [--seed S] [--folder DIR]\n");
        return 2;
    }
    QTemporaryDir temp;
    const std::string folder = folderArg.empty() ? temp.path().toStdString() : folderArg;
    std::mt19937 random(seed);
    std::map<journal::RideId, std::string> everEnded;
    int ridesEnded = 0;
    int interrupted = 0;
    int midStation = 0;
    int endedUnreported = 0;

    for (int k = 1; k <= kills; ++k) {
        Child child = spawn(writer, folder, seed * 1000 + static_cast<unsigned>(k));
        if (child.pid < 0)
            return fail(k, "cannot start the writer");
        // Let it commit some steps, then kill it somewhere within the next.
        const int steps = 1 + static_cast<int>(random() % 60);
        const auto extraMicros = static_cast<useconds_t>(random() % 3000);
        Lines lines(child.out);
        Committed said;
        std::string line;
        for (int n = 0; n < steps && lines.next(line); ++n)
            said.take(line);
        usleep(extraMicros);
        ::kill(child.pid, SIGKILL);
        int status = 0;
        waitpid(child.pid, &status, 0);
        while (lines.next(line))
            said.take(line);
        close(child.out);
        if (!WIFSIGNALED(status))
            return fail(k, "the writer ended by itself (status " + std::to_string(status) + ")");

        journal::Journal j;
        if (const journal::JournalProblem p = j.open(QString::fromStdString(folder)))
            return fail(k, "open: " + journal::playerMessage(p).toStdString());
        QSqlQuery q(QSqlDatabase::database(j.connectionName()));
        if (!q.exec("PRAGMA integrity_check") || !q.next() || q.value(0).toString() != "ok")
            return fail(k, "integrity check: " + q.value(0).toString().toStdString());
        if (!q.exec("SELECT COUNT(*) FROM rides WHERE ending IS NULL") || !q.next() || q.value(0).toInt() != 0)
            return fail(k, "a ride is left without an ending");
        q.finish();

        for (const auto& [id, stations] : said.stations) {
            if (!q.exec(QStringLiteral("SELECT ending, (SELECT COUNT(*) FROM stations WHERE ride_id = id) "
                                       "FROM rides WHERE id = %1")
                            .arg(id))
                || !q.next())
                return fail(k, "ride " + std::to_string(id) + " is missing");
            const std::string ending = q.value(0).toString().toStdString();
            const int kept = q.value(1).toInt();
            q.finish();
            const auto end = said.ends.find(id);
            if (end != said.ends.end()) {
                if (ending != end->second || kept != stations)
                    return fail(k, "ended ride " + std::to_string(id) + " kept as " + ending + " with "
                                       + std::to_string(kept) + " of " + std::to_string(stations) + " stations");
                everEnded[id] = ending;
                ++ridesEnded;
            } else if (ending != "interrupted") {
                // It ended just before the kill, unreported.
                if (kept != stations)
                    return fail(k, "ride " + std::to_string(id) + " ended unreported with " + std::to_string(kept)
                                       + " stations, " + std::to_string(stations) + " said");
                everEnded[id] = ending;
                ++endedUnreported;
            } else {
                // Its next station may have been committed just before the kill.
                if (kept < stations || kept > stations + 1)
                    return fail(k, "unfinished ride " + std::to_string(id) + " kept as " + ending + " with "
                                       + std::to_string(kept) + " stations, " + std::to_string(stations) + " said");
                ++interrupted;
                midStation += kept > stations;
            }
        }
        // Rides ended before earlier kills are still as they were.
        for (const auto& [id, ending] : everEnded) {
            if (!q.exec(QStringLiteral("SELECT ending FROM rides WHERE id = %1").arg(id)) || !q.next()
                || q.value(0).toString().toStdString() != ending)
                return fail(k, "earlier ride " + std::to_string(id) + " changed");
        }
    }
    std::printf("%d kills: %d rides ended and kept whole, %d unfinished ones marked interrupted "
                "(%d with a station committed but not yet reported), %d ended just before the kill; "
                "integrity ok after every kill\n",
                kills, ridesEnded, interrupted, midStation, endedUnreported);
    return 0;
}
