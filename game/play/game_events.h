#pragma once

#include <functional>
#include <string>

#include "core/player_text.h"
#include "core/scheduler.h"
#include "score/score_board.h"

namespace play {

// What happens in the game, told to whoever listens (the sounds, the ride
// journal); the rules themselves play nothing and store nothing.
struct GameEvent {
    enum class Kind {
        RideStarted, // row: the first row; station: the first station
        LampsLit, // by the conductor, or by force at the first departure time
        LampsOut,
        DepartureOrdered, // the dispatcher's "Odjezd"
        Departed, // row, station: where the train runs to next
        Arrived, // row, station, timetabled, actual
        EndReached, // row, station: the end station, the ride is over
        TicketInspected, // a ticket was judged: ticketKind, flaw, right
        PointGained, // why
        PenaltyCharged, // why
        MessageShown, // text
        ShiftClosed,
        RideEndedEarly, // "Skončit jízdu"
        GameClosing, // the program ends, perhaps during a ride
        FastTimeStarted, // game time runs faster than the computer's clock
        FastTimeStopped, // by the player, by itself before a station or a message, or with the ride
        FastFactorChosen, // in the settings: FastTime::factor()
        TicketSold, // a ticket was written and sold on the train
        Paused, // "Pauza": the ride stands still
        PauseEnded, // the ride goes on where it stood
        SettingsConfirmed, // OK took the ride settings: Game::settings()
        RelaxedChosen, // "Bez spěchu" set or cleared: Game::relaxedChosen()
        LevelChosen, // on the new-ride screen: Game::level()
    };
    Kind kind = Kind::RideStarted;
    int row = 0;
    std::string station;
    // When the train was due at the row and when it came, on the ride
    // clock's count (milliseconds over midnight).
    core::Millis timetabled = 0;
    core::Millis actual = 0;
    core::PlayerText text;
    score::ScoreReason why = score::ScoreReason::LampsLit;
    // The judged ticket: its kind's code ("St", "Zp" ...), the stable word
    // of its flaw (passengers::flawWord) and whether the judgement was right.
    std::string ticketKind {};
    std::string flaw {};
    bool right = false;
};

using GameListener = std::function<void(const GameEvent&)>;

} // namespace play
