// Every station of the ten lines, both directions, as the announcer says
// it; and, where espeak-ng is installed, every announcement spoken: not
// silent, and 0.5 to 8 seconds long.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <cmath>
#include <map>
#include <set>

#include "ride/ride_plan.h"
#include "routes/route_catalogue.h"
#include "sound/audio/speech.h"
#include "sound/audio/wave_file.h"
#include "listeners/sound_director.h"
#include "sound/spoken_names.h"

namespace {

// The stations whose names the timetable abbreviates, as they are said;
// every other station is said as it is written.
const std::map<std::string, std::string> kSaidOtherwise = {
    {"Bělá pod Bezdězem zast.", "Bělá pod Bezdězem zastávka"},
    {"Jedlová zast.", "Jedlová zastávka"},
    {"Děčín hl.n.", "Děčín hlavní nádraží"},
    {"Dolní Žleb zast.", "Dolní Žleb zastávka"},
    {"Děčín zast.", "Děčín zastávka"},
    {"Bohosudov zast.", "Bohosudov zastávka"},
    {"Ústí nad Labem hl.n.", "Ústí nad Labem hlavní nádraží"},
    {"Jablonec nad Nisou dol.n.", "Jablonec nad Nisou dolní nádraží"},
    {"Jablonec nad Nisou zast.", "Jablonec nad Nisou zastávka"},
    {"Smržovka dolní n.", "Smržovka dolní nádraží"},
};

// Each line in each direction as a ride from its first to its last row.
std::vector<ride::Plan> everyWholeRide()
{
    // Two plans are added per line, Tam before Zpet, so line n stands at index 2 * (n - 1) and its
    // way back one after. The tests pick rides by this index.
    std::vector<ride::Plan> plans;
    for (int line = 1; line <= routes::kRouteCount; ++line) {
        for (const auto d : {routes::Direction::Tam, routes::Direction::Zpet}) {
            const auto list = routes::routeList(line, d);
            ride::Plan plan;
            plan.fromRow = 1;
            plan.toRow = static_cast<int>(list.size());
            for (std::size_t i = 0; i < list.size(); ++i) {
                // Plan rows count from 1 and list entries from 0, hence the i + 1 throughout.
                plan.stations.at(i + 1) = list[i].station;
                // A station at the end of one leg and the start of the next
                // is one stop.
                const bool legJoin = i >= 2 && list[i - 1].station.empty() && list[i - 2].station == list[i].station;
                // At a join the name stands on both sides of an empty row. With the name at
                // entries 3 and 5, entry 5 is row 6 and gets stop 4, the row of entry 3. Any other
                // row, an empty one included, is its own stop.
                plan.stop.at(i + 1) = legJoin ? static_cast<int>(i - 1) : static_cast<int>(i + 1);
            }
            plans.push_back(plan);
        }
    }
    return plans;
}

// Compares each name with the table above, or with its own spelling if the table lacks it.
TEST(SpokenNames, EveryStationOfTheTenLinesBothDirections)
{
    int stations = 0;
    for (int line = 1; line <= routes::kRouteCount; ++line) {
        for (const auto d : {routes::Direction::Tam, routes::Direction::Zpet}) {
            for (const routes::RouteStop& stop : routes::routeList(line, d)) {
                // Empty rows divide the legs of a line and have no name to say.
                if (stop.station.empty())
                    continue;
                ++stations;
                const auto other = kSaidOtherwise.find(stop.station);
                const std::string expected = other == kSaidOtherwise.end() ? stop.station : other->second;
                EXPECT_EQ(sound::spokenStation(stop.station), expected) << "line " << line;
                // Catches an abbreviation missing from the table: such a name is expected as
                // written, so the comparison above would pass if it were left unchanged, but its
                // full stop fails here.
                EXPECT_EQ(sound::spokenStation(stop.station).find('.'), std::string::npos) << stop.station;
            }
        }
    }
    // Were the lists empty, the loops would compare nothing and still pass; the count rules that
    // out.
    EXPECT_GT(stations, 300);
}

TEST(SpokenNames, TheRulesOfTheAbbreviations)
{
    // The same letter is read by its place: "n." before another name is "nad", at the end of the
    // name "nádraží", and "Ústí n. Labem hl.n." has both. A space inside "hl. n." makes no
    // difference, and names without abbreviations must come back unchanged.
    const std::pair<const char*, const char*> rows[] = {
        {"Děčín hl.n.", "Děčín hlavní nádraží"},
        {"Děčín hl. n.", "Děčín hlavní nádraží"},
        {"Jablonec nad Nisou dol.n.", "Jablonec nad Nisou dolní nádraží"},
        {"Liberec hor.n.", "Liberec horní nádraží"},
        {"Kolín os.n.", "Kolín osobní nádraží"},
        {"Jedlová zast.", "Jedlová zastávka"},
        {"Ústí n. Labem hl.n.", "Ústí nad Labem hlavní nádraží"},
        {"Benešov n. Ploučnicí", "Benešov nad Ploučnicí"},
        {"Smržovka dolní n.", "Smržovka dolní nádraží"},
        {"Bělá p. Bezdězem", "Bělá pod Bezdězem"},
        {"Karlov p. Ještědem", "Karlov pod Ještědem"},
        {"Krupka m.", "Krupka město"},
        {"Teplice v Čechách", "Teplice v Čechách"},
        {"Vlčí Důl - Dobranov", "Vlčí Důl - Dobranov"},
    };
    for (const auto& [written, said] : rows)
        EXPECT_EQ(sound::spokenStation(written), said) << written;
}

TEST(Announcements, EveryStopOfEveryRide)
{
    for (const ride::Plan& plan : everyWholeRide()) {
        const std::vector<std::string> texts = sound::SoundDirector::rideAnnouncements(plan);
        // Must stop the test here, since back() on an empty vector is undefined.
        ASSERT_FALSE(texts.empty());
        const std::string& end = plan.stations.at(static_cast<std::size_t>(plan.toRow));
        EXPECT_EQ(texts.back(), "Konečná stanice " + sound::spokenStation(end) + ", prosíme, vystupte.");
        // The last text was checked above, so the loop ends one short of it. Searching backwards
        // from position 0 can match only at the very start, which makes rfind a test for the
        // prefix.
        for (std::size_t i = 0; i + 1 < texts.size(); ++i)
            EXPECT_EQ(texts[i].rfind("Příští stanice ", 0), 0u) << texts[i];
    }
    // Line 3 back to Děčín, at its second stop.
    ride::Plan back = everyWholeRide()[5];
    // The plan is index 5, that is 2 * (3 - 1) + 1. The second argument is a row: row 2 is
    // announced as the next station, while the ride's last row gets the closing sentence.
    EXPECT_EQ(sound::SoundDirector::announcementFor(back, 2), "Příští stanice Česká Lípa - Holý vrch.");
    EXPECT_EQ(sound::SoundDirector::announcementFor(back, back.toRow),
              "Konečná stanice Děčín hlavní nádraží, prosíme, vystupte.");
}

TEST(Announcements, SpokenByEspeakNotSilentAndOfASensibleLength)
{
    // The synthesizer is a separate program, so a machine without it skips the test instead of
    // failing.
    if (QStandardPaths::findExecutable(QStringLiteral("espeak-ng")).isEmpty())
        GTEST_SKIP() << "espeak-ng is not installed";
    // QCoreApplication keeps references to argc and argv, so both must outlive it; being declared
    // first, they are destroyed after it.
    int argc = 1;
    char name[] = "sound_tests";
    char* argv[] = {name, nullptr};
    QCoreApplication app(argc, argv);
    // Declared before the speech object so that the directory, deleted by its destructor, is still
    // there while speech is being destroyed.
    QTemporaryDir cache;
    sound::Speech speech(
        cache.path(), [](std::shared_ptr<const sound::Samples>) {}, nullptr, {}, 4);
    // A station is met in both directions and sometimes on several lines; the set leaves each
    // sentence to be spoken once.
    std::set<std::string> all;
    for (const ride::Plan& plan : everyWholeRide()) {
        for (const std::string& t : sound::SoundDirector::rideAnnouncements(plan))
            all.insert(t);
    }
    QStringList texts;
    for (const std::string& t : all)
        texts.append(QString::fromStdString(t));
    speech.prepare(texts);
    QElapsedTimer waited;
    waited.start();
    // No event loop runs in a test, so events are delivered by hand until the speech is done. The
    // limit of 60 seconds turns a hang into a failure of the assertion below, which also keeps
    // unfinished files from being read.
    while (speech.busy() && waited.elapsed() < 60000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 100);
    ASSERT_FALSE(speech.busy());
    for (const QString& text : texts) {
        // Names the announcement in any failure below. A file that can't be opened or read ends
        // the whole test, while a wrong length or loudness lets the loop go on.
        SCOPED_TRACE(text.toStdString());
        QFile file(speech.fileFor(text));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const auto samples = sound::readWave(file.readAll());
        ASSERT_TRUE(samples.has_value());
        EXPECT_GE(samples->seconds(), 0.5);
        EXPECT_LE(samples->seconds(), 8.0);
        // Root mean square of the samples, scaled to the range -1 to 1. A silent file of the right
        // length passes the checks above but gives 0 here; the bound of 0.02 is about 655 in
        // 16-bit sample units.
        double sum = 0;
        for (const std::int16_t s : samples->data)
            sum += (s / 32768.0) * (s / 32768.0);
        EXPECT_GT(std::sqrt(sum / static_cast<double>(samples->data.size())), 0.02);
    }
    std::printf("%lld announcements spoken in %lld ms\n", static_cast<long long>(texts.size()),
                static_cast<long long>(waited.elapsed()));
}

} // namespace
