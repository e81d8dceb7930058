// Which event of the game asks for which sound, in what order, and when
// the player's switches silence them.

#include <gtest/gtest.h>

#include "core/scheduler.h"
#include "ride/ride_plan.h"
#include "listeners/sound_director.h"
#include "sound/sound_output.h"
#include "sound/sound_switches.h"
#include "three_stops.h"

namespace {

using Kind = play::GameEvent::Kind;

// Stands in for the audio output: each request goes into one list, stamped with the scheduler's
// virtual time, so a single comparison checks what was asked for, when and in what order. Texts to
// prepare are kept apart and unstamped, and each call replaces the last, so they never count as
// heard.
class Recorder : public sound::SoundOutput {
public:
    explicit Recorder(const core::Scheduler& s) : sched_(s) { }
    void play(sound::Effect e) override { heard.push_back(at() + sound::effectName(e)); }
    void announce(const std::string& text) override { heard.push_back(at() + text); }
    void prepare(const std::vector<std::string>& texts) override { prepared = texts; }
    void silence() override { heard.push_back(at() + "silence"); }
    std::vector<std::string> heard;
    std::vector<std::string> prepared;

private:
    std::string at() const { return std::to_string(sched_.now()) + " "; }
    const core::Scheduler& sched_;
};

struct Fixture {
    // Members are built in the order they are declared: the recorder takes the scheduler, and the
    // director takes all four members above it, so it has to stay last.
    core::Scheduler sched;
    ride::Plan plan = threeStops();
    sound::SoundSwitches switches;
    Recorder out {sched};
    sound::SoundDirector director {sched, plan, switches, out};

    // The clock moves before the event is handled, so an announcement due in between is recorded
    // first, with its own time. Row 0 means an event without a station and passes an empty name.
    void at(core::Millis t, Kind kind, int row = 0)
    {
        sched.advanceTo(t);
        director.handle({kind, row, row ? plan.stations[static_cast<std::size_t>(row)] : "", 0, 0, {}});
    }
    // A whole ride: lamps, two departures and arrivals, a ticket, a
    // penalty, lamps out at the end.
    void wholeRide()
    {
        at(0, Kind::RideStarted, 1);
        at(1000, Kind::LampsLit, 1);
        at(20000, Kind::DepartureOrdered, 1);
        at(21000, Kind::Departed, 2);
        at(30000, Kind::TicketInspected);
        at(31000, Kind::PointGained);
        at(120000, Kind::Arrived, 2);
        at(150000, Kind::PenaltyCharged);
        at(160000, Kind::DepartureOrdered, 2);
        at(161000, Kind::Departed, 3);
        at(240000, Kind::Arrived, 3);
        at(241000, Kind::EndReached, 3);
        at(250000, Kind::LampsOut, 3);
        at(251000, Kind::ShiftClosed, 3);
        // Runs well past the last event, so a sound still scheduled after the shift closed would
        // show up in the list.
        sched.advanceTo(400000);
    }
};

TEST(SoundDirector, AWholeRideInOrder)
{
    Fixture f;
    f.wholeRide();
    // Each announcement comes 3500 ms after its departure: 21000 gives 24500, and 161000 gives
    // 164500. Row 3 is the plan's last, hence the terminus wording, and its "zast." is spoken in
    // full. The ride's start, the point gained, the end reached and the shift's close add no
    // entry.
    const std::vector<std::string> expected = {
        "1000 switch",    "20000 whistle",
        "21000 doors",    "24500 Příští stanice Děčín - Přípeř.",
        "30000 punch",    "120000 brakes",
        "150000 penalty", "160000 whistle",
        "161000 doors",   "164500 Konečná stanice Dolní Žleb zastávka, prosíme, vystupte.",
        "240000 brakes",  "250000 switch",
    };
    EXPECT_EQ(f.out.heard, expected);
    // Every announcement of the ride was prepared at its start.
    EXPECT_EQ(f.out.prepared,
              (std::vector<std::string> {"Příští stanice Děčín - Přípeř.",
                                         "Konečná stanice Dolní Žleb zastávka, prosíme, vystupte."}));
}

TEST(SoundDirector, SwitchesSilenceWhatTheyShould)
{
    struct Row {
        const char* name;
        bool soundOn;
        bool announcementsOn;
        std::size_t heard;
    };
    // The full 12 are ten effects and two announcements. Switching the sound off silences the
    // announcements too, even when their own switch is on.
    const Row rows[] = {
        {"all on", true, true, 12},
        {"announcements off", true, false, 10},
        {"sound off", false, true, 0},
        {"all off", false, false, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        Fixture f;
        f.switches.setSoundOn(r.soundOn);
        f.switches.setAnnouncementsOn(r.announcementsOn);
        f.wholeRide();
        EXPECT_EQ(f.out.heard.size(), r.heard);
        EXPECT_EQ(f.out.prepared.empty(), !(r.soundOn && r.announcementsOn));
    }
}

TEST(SoundDirector, MutedWhileTheDoorsCloseSaysNothing)
{
    Fixture f;
    f.at(21000, Kind::Departed, 2);
    // The mute falls between the departure and the announcement due at 24500, so it must also stop
    // speech that is already on its way.
    f.switches.toggleMute();
    f.sched.advanceTo(30000);
    EXPECT_EQ(f.out.heard, (std::vector<std::string> {"21000 doors"}));
}

TEST(SoundDirector, ARideEndedBeforeTheAnnouncementSaysNothing)
{
    // Each ending gets a fresh fixture and comes at 22000, before the announcement is due at
    // 24500; the clock then passes that moment.
    for (const Kind end : {Kind::RideEndedEarly, Kind::GameClosing, Kind::ShiftClosed}) {
        Fixture f;
        f.at(21000, Kind::Departed, 2);
        f.at(22000, end, 2);
        f.sched.advanceTo(30000);
        EXPECT_EQ(f.out.heard, (std::vector<std::string> {"21000 doors"}));
    }
}

TEST(SoundSwitches, VolumeStaysInRangeAndChangesAreTold)
{
    sound::SoundSwitches s;
    int told = 0;
    s.onChange([&] { ++told; });
    s.setVolume(150);
    EXPECT_EQ(s.volume(), 100);
    s.setVolume(-3);
    EXPECT_EQ(s.volume(), 0);
    s.setVolume(0); // no change, nothing told
    s.toggleMute();
    EXPECT_FALSE(s.soundOn());
    s.toggleMute();
    EXPECT_TRUE(s.soundOn());
    // The four are the two clamped volumes, 100 and 0, and the two mute toggles.
    EXPECT_EQ(told, 4);
}

} // namespace
