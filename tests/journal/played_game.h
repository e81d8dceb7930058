#pragma once

// The game on virtual time with its ride journal, as the program puts them
// together: the recorder listening, a journal problem shown as the game's
// self-closing message.
#include <QDate>
#include <QDateTime>
#include <string>
#include <vector>

#include "core/clock.h"
#include "core/scheduler.h"
#include "listeners/ride_recorder.h"
#include "play/game.h"

namespace journal_test {

using journal::Journal;
using journal::RideRecorder;
using ride::DutyStep;
using ride::Order;

constexpr core::Millis clockAt(int h, int m, int s = 0) { return ((h * 60LL + m) * 60 + s) * 1000; }

// The game on virtual time with its journal in a folder; messages are
// acknowledged as a player would, and kept.
struct Played {
    explicit Played(const QString& folder)
        : recorder(
            game, journal,
            [this](const std::string& text) {
                notices.push_back(text);
                game.showNotice(text);
            },
            [] { return QDateTime(QDate(2024, 3, 5), QTime(8, 0), Qt::UTC); })
    {
        // The duties and judgements score exactly: nobody boards without a
        // ticket (the sales have their own tests).
        game.typeTicketless("0");
        recorder.open(folder);
    }

    void advance(core::Millis ms) { scheduler.advanceTo(scheduler.now() + ms); }

    // A conductor who does every duty as soon as it is within reach, unless
    // lazy, until the time given or the ride's end.
    void play(core::Millis until, bool lazy = false)
    {
        while (clock.timeOfDay() < until && game.ride().running()) {
            advance(100);
            if (game.messages().shown())
                game.acknowledgeMessage();
            const ride::Ride& r = game.ride();
            const bool due = r.dutyStep() != DutyStep::ReadyToDepart || r.order() == Order::Depart;
            if (!lazy && r.dutyPossible() && due)
                game.pressDuty();
        }
    }

    void startLine4()
    {
        game.chooseRoute(4);
        game.startRide();
    }

    // A whole ride of line 4 from the departure offered, then the clock
    // set on to half a minute before the next hour, for the next ride.
    void playWholeRide()
    {
        startLine4();
        play(clock.timeOfDay() + 30 * 60000);
        const core::Millis hour = 3600000;
        clock.set((clock.timeOfDay() / hour + 1) * hour - 30000);
        advance(1000);
    }

    core::Scheduler scheduler;
    core::VirtualClock clock {scheduler, clockAt(7, 59, 30)};
    play::Game game {scheduler, clock, [] {}};
    Journal journal;
    std::vector<std::string> notices;
    RideRecorder recorder;
};

} // namespace journal_test
