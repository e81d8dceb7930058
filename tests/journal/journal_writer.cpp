// Writes rides into the journal in a folder the way the game does, step by
// step, and prints a line after each step has been committed:
//   begin ID / station ID SEQ / end ID ENDING
// journal_writer FOLDER [--rides N] [--seed S]: N rides, or on and on
// until killed.
#include <QCoreApplication>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>
#include <unistd.h>

#include "journal/journal.h"

namespace {

// Plays out random rides against the journal: begin, one to fifteen stations, finish, with a line
// printed only after the call has reported success. A reader can therefore take each printed line
// as a step the journal accepted, while a kill between call and print leaves the journal one step
// ahead of the output. The first failed step ends the program with code 1 and a message on stderr.
void say(const std::string& line)
{
    // The newline joins the text first, so one write call carries the whole line.
    const std::string text = line + "\n";
    // Unbuffered: a line is out before the next step starts.
    (void)!write(STDOUT_FILENO, text.data(), text.size());
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: journal_writer FOLDER [--rides N] [--seed S]\n");
        return 2;
    }
    // Any negative count means no limit; 0 writes no rides and still exits with 0.
    long rides = -1;
    unsigned seed = 1;
    // Options are read in pairs: an unknown one is skipped with its value, and a last one without
    // a value is ignored.
    for (int i = 2; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--rides") == 0)
            rides = std::stol(argv[i + 1]);
        else if (std::strcmp(argv[i], "--seed") == 0)
            seed = static_cast<unsigned>(std::stoul(argv[i + 1]));
    }
    // The same seed gives the same lines, delays and results, but not the same start times, which
    // come from the clock. An added or moved draw changes everything drawn after it.
    std::mt19937 random(seed);

    journal::Journal journal;
    if (const journal::JournalProblem problem = journal.open(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "%s\n", qPrintable(journal::playerMessage(problem)));
        return 1;
    }
    const journal::RideEnding endings[] = {journal::RideEnding::ShiftClosed, journal::RideEnding::EndedEarly,
                                           journal::RideEnding::ProgramClosed};
    for (long n = 0; rides < 0 || n < rides; ++n) {
        journal::RideStart start;
        start.startedAt = QDateTime::currentDateTime();
        start.line = 1 + static_cast<int>(random() % 10);
        start.direction = random() % 2 ? routes::Direction::Tam : routes::Direction::Zpet;
        start.from = "Liberec";
        start.to = "Hrádek nad Nisou, nádraží";
        start.departure = 8 * 3600000;
        const journal::RideId id = journal.beginRide(start);
        // beginRide signals failure with id 0, so the reason has to be fetched from lastProblem().
        if (id == 0) {
            std::fprintf(stderr, "begin: %s\n", qPrintable(journal::playerMessage(journal.lastProblem())));
            return 1;
        }
        say("begin " + std::to_string(id));
        const int stations = 1 + static_cast<int>(random() % 15);
        for (int s = 0; s < stations; ++s) {
            // Stations are three minutes apart from 08:00, so s = 4 is due at 08:12:00; a draw of
            // 45000 below makes it 08:12:45.
            const journal::RideMillis due = start.departure + s * 180000;
            if (!journal.addStation(id,
                                    {"Stanice " + std::to_string(s), due, due + static_cast<int>(random() % 90000)})) {
                std::fprintf(stderr, "station: %s\n", qPrintable(journal::playerMessage(journal.lastProblem())));
                return 1;
            }
            say("station " + std::to_string(id) + " " + std::to_string(s));
        }
        journal::RideResult result;
        result.ending = endings[random() % 3];
        result.totals.points = static_cast<int>(random() % 20);
        result.totals.penalty = static_cast<int>(random() % 5);
        // Derived, not drawn, so the totals agree: 12 points and 3 penalties make 15 tickets.
        result.totals.tickets = result.totals.points + result.totals.penalty;
        result.grade = 1 + static_cast<int>(random() % 5);
        if (!journal.finishRide(id, result)) {
            std::fprintf(stderr, "end: %s\n", qPrintable(journal::playerMessage(journal.lastProblem())));
            return 1;
        }
        say("end " + std::to_string(id) + " " + journal::endingCode(result.ending));
    }
    return 0;
}
