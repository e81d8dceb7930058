// The journal survives a program killed at any moment: a writer child is
// killed with SIGKILL at seeded random moments, and after each kill the
// journal must pass its integrity check, hold every ride the child had
// ended with all its stations, and show the unfinished one as interrupted.
//   journal_kill_test --writer PATH [--kills N] [--seed S] [--folder DIR]
// The same with the game itself playing rides in script mode, the journal
// in its --data-dir; after each kill the game is started again (its CSV
// export) and must find every ride ended and the cut one interrupted, with
// the figures the game had written last for it (the game logs each write
// of a ride's totals before and after it), never more:
//   journal_kill_test --game PATH [--kills N] [--seed S] [--folder DIR]
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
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
#include <vector>
#include <sys/wait.h>
#include <fcntl.h>
#include <unistd.h>

#include "journal/journal.h"

namespace {

struct Child {
    pid_t pid = -1;
    int out = -1; // the read end of its stdout
};

// quiet: its standard error goes nowhere; withErrors: it comes with its
// standard output.
enum class Errors {
    Shown,
    Quiet,
    WithOutput
};

Child spawnArgs(const std::vector<std::string>& args, Errors errors = Errors::Shown)
{
    int fds[2];
    if (pipe(fds) != 0)
        return {};
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(fds[1], STDOUT_FILENO);
        close(fds[0]);
        close(fds[1]);
        if (errors == Errors::Quiet) {
            const int null = open("/dev/null", O_WRONLY);
            dup2(null, STDERR_FILENO);
        } else if (errors == Errors::WithOutput) {
            dup2(STDOUT_FILENO, STDERR_FILENO);
        }
        std::vector<char*> argv;
        for (const std::string& a : args)
            argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        _exit(127);
    }
    close(fds[1]);
    return {pid, fds[0]};
}

Child spawn(const std::string& writer, const std::string& folder, unsigned seed)
{
    return spawnArgs({writer, folder, "--seed", std::to_string(seed)});
}

// Reads whole lines from the child; false at the end of its output.
class Lines {
public:
    explicit Lines(int fd) : fd_(fd) { }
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
    std::map<journal::RideId, int> stations; // every ride begun: stations committed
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

// What the game said of a ride's totals: the last write it kept, and a
// write it had begun but not yet said it kept (the kill may have come just
// after its commit).
struct TotalsSaid {
    std::string kept = "points 0 penalty 0 tickets 0 wrong 0 unjudged 0 faster 0 judged 0"; // as the ride began
    std::string writing;
};

// What the game said of a ride's terms when it began, and of its goal
// when it ended: "level custom relaxed 0 bulletin '' goal ''", "met".
struct TermsSaid {
    std::string terms;
    std::string goal = "none";
};

// What the recorder's log line says of a ride: "kolvana.journal.recorder:
// ride 12 kept: points 3 penalty 1 ..." is ride 12, "kept:" and the rest.
struct RecorderSays {
    journal::RideId id = 0;
    std::string what;
    std::string rest;
};
std::optional<RecorderSays> recorderSays(const std::string& line)
{
    const std::string tag = "kolvana.journal.recorder: ride ";
    const auto at = line.find(tag);
    if (at == std::string::npos)
        return std::nullopt;
    std::istringstream in(line.substr(at + tag.size()));
    RecorderSays says;
    in >> says.id >> says.what;
    std::getline(in >> std::ws, says.rest);
    return says;
}

// "... ride 12 terms: level custom ...", "... ride 12 goal: met"
void takeTerms(const std::string& line, std::map<journal::RideId, TermsSaid>& said)
{
    const auto says = recorderSays(line);
    if (!says)
        return;
    if (says->what == "terms:")
        said[says->id].terms = says->rest;
    else if (says->what == "goal:")
        said[says->id].goal = says->rest;
}

// "... ride 12 writing: points 3 ...", "... ride 12 kept: points 3 ..."
void takeTotals(const std::string& line, std::map<journal::RideId, TotalsSaid>& said)
{
    const auto says = recorderSays(line);
    if (!says)
        return;
    if (says->what == "writing:")
        said[says->id].writing = says->rest;
    else if (says->what == "kept:") {
        said[says->id].kept = says->rest;
        said[says->id].writing.clear();
    }
}

int fail(int kill, const std::string& why)
{
    std::fprintf(stderr, "kill %d: %s\n", kill, why.c_str());
    return 1;
}

// The rides a script of the game plays: each ends with a printed line, so
// that a line read means the ride has ended.
struct PlannedRide {
    bool whole; // played to its end and the shift closed, else ended early
    int stations; // the stations it reaches: line 4 has six, an early end three
};

std::string clock(int minutes)
{
    char text[16];
    std::snprintf(text, sizeof text, "%d:%02d", minutes / 60, minutes % 60);
    return text;
}

// Rides of line 4 every twelve minutes from 5:00, by a conductor who
// lights the lamps, judges the tickets held out near the front of the
// coach (some wrongly), speeds time up after the first departure and
// otherwise lets the train run by itself: whole ones closing the shift at
// Dolní Žleb, others ended early after Děčín - Prostřední Žleb.
std::string gameScript(std::mt19937& random, std::vector<PlannedRide>& rides)
{
    std::string s = "seed " + std::to_string(random() % 1000) + "\nclock 4:59:00\n";
    for (int n = 0; n < 80; ++n) {
        const int departure = 5 * 60 + 12 * n;
        const bool whole = random() % 3 != 0;
        rides.push_back({whole, whole ? 6 : 3});
        if (n > 0)
            s += "waituntil " + clock(departure - 1) + ":00\n";
        s += "click Option4\ntype Hodina " + std::to_string(departure / 60) + "\ntype Minuta "
            + std::to_string(departure % 60) + "\nclick Start1\nclick Command4\nwait 20s\n";
        for (int seat = 1; seat <= 12; ++seat)
            s += "click Cestující" + std::to_string(seat) + (random() % 4 ? "\nclick Platná\n" : "\nclick Neplatná\n");
        s += "waituntil " + clock(departure) + ":40\nclick Zrychlit\n";
        if (whole)
            s += "waituntil " + clock(departure + 10) + ":40\nclick Command4\nclick Command4\n";
        else
            s += "waituntil " + clock(departure + 4) + ":30\nclick Command3\n";
        s += "print Command3 text\n";
    }
    // The game must never end by itself before it is killed, however fast
    // the rides went on a busy machine: after them it only lets time pass.
    s += "wait 1000h\n";
    return s;
}

int gameKills(const std::string& game, const std::string& folder, int kills, unsigned seed)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    std::mt19937 random(seed);
    // Every ride kept so far: its ending and stations, by id.
    std::map<journal::RideId, std::pair<std::string, int>> kept;
    int ridesEnded = 0, interrupted = 0, endedUnreported = 0, scored = 0, judgementsKept = 0;
    for (int k = 1; k <= kills; ++k) {
        std::vector<PlannedRide> planned;
        const std::string script = folder + "/rides.scn";
        {
            QFile f(QString::fromStdString(script));
            if (!f.open(QIODevice::WriteOnly))
                return fail(k, "cannot write the script");
            f.write(QByteArray::fromStdString(gameScript(random, planned)));
        }
        journal::RideId before = kept.empty() ? 0 : kept.rbegin()->first;

        setenv("QT_LOGGING_RULES", "kolvana.journal.recorder.debug=true", 1);
        setenv("QT_MESSAGE_PATTERN", "%{category}: %{message}", 1);
        // Script mode keeps its preferences in a private temporary folder,
        // which a killed game cannot remove: here it lies in ours, and goes
        // after each kill.
        const QString temporary = QString::fromStdString(folder + "/tmp");
        QDir(temporary).removeRecursively();
        QDir().mkpath(temporary);
        setenv("TMPDIR", QFile::encodeName(temporary).constData(), 1);
        Child child = spawnArgs({game, "--script", script, "--data-dir", folder + "/data"}, Errors::WithOutput);
        unsetenv("TMPDIR");
        unsetenv("QT_LOGGING_RULES");
        unsetenv("QT_MESSAGE_PATTERN");
        struct Removed {
            QString folder;
            ~Removed() { QDir(folder).removeRecursively(); }
        } removed {temporary};
        std::map<journal::RideId, TotalsSaid> totalsSaid;
        std::map<journal::RideId, TermsSaid> termsSaid;
        if (child.pid < 0)
            return fail(k, "cannot start the game");
        // Let it end some rides, then kill it somewhere in the next.
        const int endedWanted = static_cast<int>(random() % 3);
        const auto extraMicros = static_cast<useconds_t>(random() % 1200000);
        Lines lines(child.out);
        std::string line;
        int ended = 0;
        while (ended < endedWanted && lines.next(line)) {
            ended += line.rfind("Command3 text = ", 0) == 0;
            takeTotals(line, totalsSaid);
            takeTerms(line, termsSaid);
        }
        usleep(extraMicros);
        ::kill(child.pid, SIGKILL);
        int status = 0;
        waitpid(child.pid, &status, 0);
        while (lines.next(line)) {
            ended += line.rfind("Command3 text = ", 0) == 0;
            takeTotals(line, totalsSaid);
            takeTerms(line, termsSaid);
        }
        close(child.out);
        if (!WIFSIGNALED(status))
            return fail(k, "the game ended by itself (status " + std::to_string(status) + ")");

        // The game's next start: it marks the cut ride and exports them all.
        QProcess next;
        next.setProcessChannelMode(QProcess::SeparateChannels);
        next.start(QString::fromStdString(game),
                   {"--data-dir", QString::fromStdString(folder + "/data"), "--export-journal", "-"});
        if (!next.waitForFinished(30000) || next.exitCode() != 0)
            return fail(k, "the next start failed: " + next.readAllStandardError().toStdString());
        const QList<QByteArray> csv = next.readAllStandardOutput().split('\n');
        for (const QByteArray& row : csv.mid(1)) {
            if (!row.trimmed().isEmpty() && row.split(',').value(8).isEmpty())
                return fail(k, "a ride without an ending after the next start: " + row.toStdString());
        }

        journal::Journal j;
        if (const journal::JournalProblem p = j.open(QString::fromStdString(folder + "/data")))
            return fail(k, "open: " + journal::playerMessage(p).toStdString());
        QSqlQuery q(QSqlDatabase::database(j.connectionName()));
        if (!q.exec("PRAGMA integrity_check") || !q.next() || q.value(0).toString() != "ok")
            return fail(k, "integrity check: " + q.value(0).toString().toStdString());
        q.finish();
        if (!q.exec(QStringLiteral("SELECT id, ending, (SELECT COUNT(*) FROM stations WHERE ride_id = id), "
                                   "'points ' || points || ' penalty ' || penalty || ' tickets ' || tickets || "
                                   "' wrong ' || judged_wrong || ' unjudged ' || invalid_unjudged || "
                                   "' faster ' || faster_time || ' judged ' || "
                                   "(SELECT COUNT(*) FROM judgements WHERE ride_id = id) FROM rides WHERE id > %1 "
                                   "ORDER BY id")
                        .arg(before)))
            return fail(k, "cannot read the rides");
        std::size_t n = 0;
        for (; q.next(); ++n) {
            const journal::RideId id = q.value(0).toLongLong();
            const std::string ending = q.value(1).toString().toStdString();
            const int stations = q.value(2).toInt();
            if (n >= planned.size())
                return fail(k, "more rides than the script played");
            const PlannedRide& p = planned[n];
            const std::string should = p.whole ? "shift-closed" : "ended-early";
            if (static_cast<int>(n) < ended) {
                if (ending != should || stations != p.stations)
                    return fail(k,
                                "ended ride " + std::to_string(id) + " kept as " + ending + " with "
                                    + std::to_string(stations) + " stations, not " + should + " with "
                                    + std::to_string(p.stations));
                ++ridesEnded;
            } else if (ending == "interrupted") {
                if (stations > p.stations)
                    return fail(k, "cut ride " + std::to_string(id) + " has too many stations");
                // What it had earned at its last write the game made, never more.
                const std::string stored = q.value(3).toString().toStdString();
                const TotalsSaid& said = totalsSaid[id];
                if (stored != said.kept && stored != said.writing)
                    return fail(k,
                                "cut ride " + std::to_string(id) + " kept " + stored + "; the game's last write: "
                                    + said.kept + (said.writing.empty() ? "" : ", then writing " + said.writing));
                scored += stored != TotalsSaid().kept;
                ++interrupted;
            } else if (ending == should && stations == p.stations) {
                ++endedUnreported; // it ended just before the kill
            } else {
                return fail(k,
                            "ride " + std::to_string(id) + " kept as " + ending + " with " + std::to_string(stations)
                                + " stations");
            }
            kept[id] = {ending, stations};
        }
        if (static_cast<int>(n) < ended)
            return fail(k, std::to_string(ended) + " rides ended, " + std::to_string(n) + " kept");
        q.finish();
        // Every ride, ended or cut, holds a judgement for each ticket it
        // counts, the wrong ones those it counts wrong, numbered without a
        // gap, the terms it began with and, once it ended, its goal's
        // outcome; a cut ride has none.
        if (!q.exec(QStringLiteral(
                "SELECT id, tickets, judged_wrong, 'level ' || level || ' relaxed ' || relaxed || ' bulletin ' || "
                "quote(bulletin) || ' goal ' || quote(goal), COALESCE(goal_outcome, 'none'), ending, 0, 0, "
                "(SELECT COUNT(*) FROM judgements WHERE ride_id = id), "
                "(SELECT COUNT(*) FROM judgements WHERE ride_id = id AND judged_right = 0), "
                "(SELECT COALESCE(MAX(seq), -1) + 1 FROM judgements WHERE ride_id = id) FROM rides ORDER BY id")))
            return fail(k, "cannot read the judgements");
        while (q.next()) {
            const std::string id = q.value(0).toString().toStdString();
            if (q.value(8).toInt() != q.value(1).toInt() || q.value(9).toInt() != q.value(2).toInt()
                || q.value(10).toInt() != q.value(8).toInt())
                return fail(k,
                            "ride " + id + " counts " + q.value(1).toString().toStdString() + " tickets, "
                                + q.value(2).toString().toStdString() + " wrong, but keeps "
                                + q.value(8).toString().toStdString() + " judgements, "
                                + q.value(9).toString().toStdString() + " wrong");
            // Rides of earlier runs were said by those runs.
            const journal::RideId ride = q.value(0).toLongLong();
            if (ride <= before)
                continue;
            // Killed between keeping the ride's start and saying its terms
            // on the log: a cut ride with nothing said to compare with.
            const auto heard = termsSaid.find(ride);
            if (heard == termsSaid.end() && q.value(5).toString() == "interrupted")
                continue;
            const TermsSaid& said = termsSaid[ride];
            const std::string terms = q.value(3).toString().toStdString();
            const std::string goal = q.value(4).toString().toStdString();
            if (terms != said.terms)
                return fail(k, "ride " + id + " kept the terms " + terms + ", begun with " + said.terms);
            if (goal != (q.value(5).toString() == "interrupted" ? "none" : said.goal))
                return fail(k, "ride " + id + " kept the goal's outcome " + goal + ", said " + said.goal);
        }
        q.finish();
        // And the record reads them all.
        const auto digests = j.digests();
        if (!digests)
            return fail(k, "the record cannot read the journal");
        for (const career::RideDigest& d : *digests)
            judgementsKept += static_cast<int>(d.judgements.size());
        // The rides of earlier runs are as they were.
        for (const auto& [id, was] : kept) {
            if (!q.exec(QStringLiteral("SELECT ending, (SELECT COUNT(*) FROM stations WHERE ride_id = id) FROM rides "
                                       "WHERE id = %1")
                            .arg(id))
                || !q.next() || q.value(0).toString().toStdString() != was.first || q.value(1).toInt() != was.second)
                return fail(k, "earlier ride " + std::to_string(id) + " changed");
        }
    }
    std::printf("%d kills of the game: %d rides ended and kept whole, %d cut ones marked interrupted at the next "
                "start (%d with points or tickets, each with the figures of its last write), %d ended just before "
                "the kill; every ticket counted has its judgement (%d read by the record over the kills); "
                "integrity ok after every kill\n",
                kills, ridesEnded, interrupted, scored, endedUnreported, judgementsKept);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    std::string writer;
    std::string game;
    std::string folderArg;
    int kills = 25;
    unsigned seed = 1;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--writer") == 0)
            writer = argv[i + 1];
        else if (std::strcmp(argv[i], "--game") == 0)
            game = argv[i + 1];
        else if (std::strcmp(argv[i], "--kills") == 0)
            kills = std::stoi(argv[i + 1]);
        else if (std::strcmp(argv[i], "--seed") == 0)
            seed = static_cast<unsigned>(std::stoul(argv[i + 1]));
        else if (std::strcmp(argv[i], "--folder") == 0)
            folderArg = argv[i + 1];
    }
    if (writer.empty() == game.empty()) {
        std::fprintf(stderr,
                     "usage: journal_kill_test --writer PATH | --game PATH [--kills N] [--seed S] [--folder DIR]\n");
        return 2;
    }
    QTemporaryDir temp;
    const std::string folder = folderArg.empty() ? temp.path().toStdString() : folderArg;
    if (!game.empty())
        return gameKills(game, folder, kills, seed);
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
        // The writer was killed: the whole file is checked, and the cut ride
        // marked once it is found sound.
        if (!j.checking())
            return fail(k, "the whole file is not checked after a kill");
        if (const journal::JournalProblem p = j.settle(true))
            return fail(k, "check: " + journal::playerMessage(p).toStdString());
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
                    return fail(k,
                                "ended ride " + std::to_string(id) + " kept as " + ending + " with "
                                    + std::to_string(kept) + " of " + std::to_string(stations) + " stations");
                everEnded[id] = ending;
                ++ridesEnded;
            } else if (ending != "interrupted") {
                // It ended just before the kill, unreported.
                if (kept != stations)
                    return fail(k,
                                "ride " + std::to_string(id) + " ended unreported with " + std::to_string(kept)
                                    + " stations, " + std::to_string(stations) + " said");
                everEnded[id] = ending;
                ++endedUnreported;
            } else {
                // Its next station may have been committed just before the kill.
                if (kept < stations || kept > stations + 1)
                    return fail(k,
                                "unfinished ride " + std::to_string(id) + " kept as " + ending + " with "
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
