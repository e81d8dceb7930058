// What the captions write of what is heard, with its speaker, and how long
// each stays on real time: whatever the sound switches say, held by a
// pause, gone with the ride.

#include <gtest/gtest.h>

#include "core/scheduler.h"
#include "listeners/captions.h"
#include "listeners/sound_director.h"
#include "ride/ride_plan.h"
#include "sound/sound_log.h"
#include "sound/sound_switches.h"
#include "three_stops.h"

namespace {

using Kind = play::GameEvent::Kind;

// A clock that stands still, enough for the sound log; the tests measure time on the scheduler
// alone.
struct NoClock : core::Clock {
    core::Millis timeOfDay() const override { return 0; }
};

// The chain under test: an event goes to the director, which reports what is heard to the
// captions, both on one scheduler. The order of the members matters, because the director is built
// from the scheduler, plan, switches and log declared before it. The callback holds this, so a
// fixture must stay where it was made.
struct Fixture {
    Fixture()
    {
        director.onHeard([this](const sound::SoundDirector::Heard& h) { captions.heard(h); });
    }
    core::Scheduler sched;
    ride::Plan plan = threeStops();
    sound::SoundSwitches switches;
    NoClock clock;
    sound::SoundLog out {clock};
    sound::SoundDirector director {sched, plan, switches, out};
    sound::Captions captions {sched};

    // Time moves first, so timers due up to t run before the event is handled; calls must
    // therefore come in order of time. Row 0 stands for an event without a station and passes an
    // empty name.
    void at(core::Millis t, Kind kind, int row = 0)
    {
        sched.advanceTo(t);
        director.handle({kind, row, row ? plan.stations[static_cast<std::size_t>(row)] : "", 0, 0, {}});
    }
    // Captions on show in their order, joined by a bar; an empty string means that none is shown.
    std::string line() const
    {
        std::string text;
        for (const core::PlayerText& c : captions.line())
            text += (text.empty() ? "" : " | ") + c.filled();
        return text;
    }
};

} // namespace

TEST(Captions, EverySoundAndAnnouncementWithWhoMakesIt)
{
    struct Case {
        Kind kind;
        int row;
        const char* caption;
    } cases[] = {
        {Kind::DepartureOrdered, 1, "Výpravčí: píšťalka"},
        {Kind::Departed, 2, "Dveře se zavírají"},
        {Kind::Arrived, 2, "Brzdy"},
        {Kind::LampsLit, 1, "Cvaknutí vypínače koncovek"},
        {Kind::LampsOut, 3, "Cvaknutí vypínače koncovek"},
        {Kind::TicketInspected, 0, "Průvodčí: cvaknutí kleští"},
        {Kind::TicketSold, 0, "Průvodčí: cvaknutí kleští"},
        {Kind::PenaltyCharged, 0, "Trestný bod"},
        {Kind::PointGained, 0, ""},
        {Kind::MessageShown, 0, ""},
    };
    // A fresh fixture for each case, or captions of the case before would still be on the line.
    // Departed shows only the doors here, because the announcement has its delay still to run. The
    // last two kinds must write nothing.
    for (const Case& c : cases) {
        Fixture f;
        f.at(1000, c.kind, c.row);
        EXPECT_EQ(f.line(), c.caption) << c.caption;
    }
    // The announcement once the doors have shut: the next station, or the
    // end of the line, its name as the announcer says it.
    for (const auto& [row, caption] :
         {std::pair {2, "Hlášení: Příští stanice Děčín - Přípeř."},
          std::pair {3, "Hlášení: Konečná stanice Dolní Žleb zastávka, prosíme, vystupte."}}) {
        Fixture f;
        f.at(1000, Kind::Departed, row);
        // Advances to the very moment the announcement is due; the doors' caption must still be up
        // beside it.
        f.sched.advanceTo(1000 + sound::SoundDirector::kAnnouncementDelay);
        EXPECT_EQ(f.line(), std::string("Dveře se zavírají | ") + caption);
    }
}

TEST(Captions, WrittenWhetherTheSoundIsOnOrOffAnnouncementsOnlyWhereTheyAreMade)
{
    // All four settings of the two switches: the sound switch must change nothing, and the
    // announcement switch only the second caption.
    for (const bool soundOn : {true, false}) {
        for (const bool announcementsOn : {true, false}) {
            Fixture f;
            f.switches.setSoundOn(soundOn);
            f.switches.setAnnouncementsOn(announcementsOn);
            f.at(1000, Kind::Departed, 2);
            f.sched.advanceTo(1000 + sound::SoundDirector::kAnnouncementDelay);
            EXPECT_EQ(f.line(),
                      announcementsOn ? "Dveře se zavírají | Hlášení: Příští stanice Děčín - Přípeř."
                                      : "Dveře se zavírají")
                << soundOn << announcementsOn;
        }
    }
}

TEST(Captions, EachStaysItsFewSecondsAndThePauseHoldsThem)
{
    Fixture f;
    f.at(1000, Kind::Arrived, 2);
    // One millisecond before the end the caption is there, at the end it is gone. With nothing
    // left to show, the timer must have stopped too.
    f.sched.advanceTo(1000 + sound::Captions::kShortest - 1);
    EXPECT_EQ(f.line(), "Brzdy");
    f.sched.advanceTo(1000 + sound::Captions::kShortest);
    EXPECT_EQ(f.line(), "");
    EXPECT_FALSE(f.captions.timer().running());

    // Two at once, each gone in its own time; a pause in between adds
    // its length to both.
    f.at(10000, Kind::DepartureOrdered, 2);
    f.at(12000, Kind::PenaltyCharged);
    f.sched.advanceTo(13000);
    f.captions.hold(true);
    // Far beyond the time either caption would have lasted, so both are here only because of the
    // hold.
    f.sched.advanceTo(60000);
    EXPECT_EQ(f.line(), "Výpravčí: píšťalka | Trestný bod");
    f.captions.hold(false);
    // The pause lasted 47000 ms. The whistle, due to go at 14000, now goes at 61000, and the
    // penalty, due at 16000, at 63000. Checks on both sides of 61000 show that time already spent
    // before the pause still counts.
    const core::Millis stood = 60000 - 13000;
    f.sched.advanceTo(14000 + stood - 1);
    EXPECT_EQ(f.line(), "Výpravčí: píšťalka | Trestný bod");
    f.sched.advanceTo(14000 + stood);
    EXPECT_EQ(f.line(), "Trestný bod");
    f.sched.advanceTo(16000 + stood);
    EXPECT_EQ(f.line(), "");

    // A long announcement stays longer, so it can be read to its end.
    const core::PlayerText end = sound::Captions::captionOf({std::nullopt, "Mladá Boleslav hlavní nádraží", true});
    // The time is worked out from the caption itself, so no fixture or scheduler is needed.
    EXPECT_GT(sound::Captions::shownFor(end), sound::Captions::kShortest);
}

// The doors shut at 1000 and the hold comes at 2000, so 1000 ms of the delay are used up. After
// the release at 100000 only the rest must run, hence the - 1000 below.
TEST(Captions, AnAnnouncementWaitingForTheDoorsWaitsThroughAPause)
{
    Fixture f;
    f.at(1000, Kind::Departed, 2);
    f.sched.advanceTo(2000);
    // Both are held, as each keeps its own time: the director that of the waiting announcement,
    // the captions that of the line on show.
    f.director.hold(true);
    f.captions.hold(true);
    f.sched.advanceTo(100000);
    EXPECT_EQ(f.line(), "Dveře se zavírají");
    // The log shows what was really played, so an announcement let out during the pause would be
    // noticed even without its caption.
    EXPECT_EQ(f.out.entries().size(), 1u) << "the doors only";
    f.director.hold(false);
    f.captions.hold(false);
    f.sched.advanceTo(100000 + sound::SoundDirector::kAnnouncementDelay - 1000 - 1);
    EXPECT_EQ(f.out.entries().size(), 1u);
    f.sched.advanceTo(100000 + sound::SoundDirector::kAnnouncementDelay - 1000);
    // Stops the test if the announcement is missing, before the last entry is read as if it were
    // that one.
    ASSERT_EQ(f.out.entries().size(), 2u);
    EXPECT_EQ(f.out.entries().back().sound, "announcement Příští stanice Děčín - Přípeř.");
    EXPECT_EQ(f.line(), "Dveře se zavírají | Hlášení: Příští stanice Děčín - Přípeř.");
}

// Four captions within 300 ms, too soon for any to run out: the oldest, the lamp switch, must give
// way and the other three keep their order. Clearing then empties the line at once and stops the
// timer, so nothing is left to fire.
TEST(Captions, TheNewestFewAndNothingAfterTheRide)
{
    Fixture f;
    f.at(1000, Kind::LampsLit, 1);
    f.at(1100, Kind::PenaltyCharged);
    f.at(1200, Kind::DepartureOrdered, 1);
    f.at(1300, Kind::Departed, 2);
    EXPECT_EQ(f.captions.line().size(), sound::Captions::kMostAtOnce);
    EXPECT_EQ(f.line(), "Trestný bod | Výpravčí: píšťalka | Dveře se zavírají");
    f.captions.clear();
    EXPECT_EQ(f.line(), "");
    EXPECT_FALSE(f.captions.timer().running());
}

TEST(Captions, OnWhereNothingIsHeardUntilThePlayerChooses)
{
    // With no choice made, captions are on when the sound is switched off or can't be heard. A
    // choice outweighs both: true keeps them on with the sound playing, false keeps them off even
    // in silence.
    struct Case {
        bool soundOn;
        bool audible;
        std::optional<bool> chosen;
        bool on;
    } cases[] = {
        {true, true, std::nullopt, false}, {false, true, std::nullopt, true}, {true, false, std::nullopt, true},
        {true, true, true, true},          {false, true, false, false},       {true, false, false, false},
    };
    for (const Case& c : cases) {
        sound::SoundSwitches s;
        s.setSoundOn(c.soundOn);
        s.setAudible(c.audible);
        s.setCaptionsChosen(c.chosen);
        EXPECT_EQ(s.captionsOn(), c.on) << c.soundOn << c.audible << c.chosen.value_or(2);
    }
}
