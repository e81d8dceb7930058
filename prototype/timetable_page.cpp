/*
 * Draws the timetable tab from a constant table, one entry per station. buildTimetablePage() walks
 * kRows once, derives column and line from the running index and adds three labels per entry:
 * minutes offset, station and time.
 */
#include "prototype/timetable_page.h"

#include <QLabel>

#include "windows/forms/form_widgets.h"

namespace proto {

using forms::place;

namespace {

// The members ending in Name become widget names; offset and station are the texts shown, read as
// UTF-8.
struct Row {
    const char* offsetName;
    const char* offset;
    const char* stationName;
    const char* station;
    const char* timeName;
};

// The time label of row 11 kept its designer's name.
const Row kRows[] = {
    {"Label17", "00", "Stanice1", "Děčín hlavní nádraží", "Odj1"},
    {"Label32", "03", "Stanice2", "Děčín východ", "Odj2"},
    {"Label33", "05", "Stanice3", "Březiny u Děčína", "Odj3"},
    {"Label34", "08", "Stanice4", "Malá Veleň", "Odj4"},
    {"Label35", "11", "Stanice5", "Benešov nad Ploučnicí", "Odj5"},
    {"Label36", "14", "Stanice6", "Dolní Habartice", "Odj6"},
    {"Label43", "17", "Stanice7", "Markvartice", "Odj7"},
    {"Label44", "21", "Stanice8", "Veselí pod Rabštejnem", "Odj8"},
    {"Label46", "25", "Stanice9", "Česká Kamenice", "Odj9"},
    {"Label48", "27", "Stanice10", "Horní Kamenice", "Odj10"},
    {"Label50", "32", "Stanice11", "Mlýny", "Label37"},
    {"Label52", "35", "Stanice12", "Kytlice", "Odj12"},
};

constexpr int kRowsPerColumn = 6;
constexpr int kColumnStep = 3600;

} // namespace

void buildTimetablePage(QWidget* page)
{
    const QFont font = forms::arial(forms::FontSize::Caption);
    int index = 0;
    for (const Row& row : kRows) {
        // Entries fill a column downwards before the next one starts. Index 7 (Stanice8) gives 7 /
        // 6 = 1 and 7 % 6 = 1, so d is 3600 and top is 720. A thirteenth entry would open a third
        // column at 7200, right of Line10.
        const int d = kColumnStep * (index / kRowsPerColumn);
        const int top = 480 + 240 * (index % kRowsPerColumn);
        const auto add = [&](const char* name, const char* text, Qt::Alignment align, int left, int width) {
            place(forms::label(page, name, QString::fromUtf8(text), align | Qt::AlignTop, font), left + d, top, width,
                  255);
        };
        add(row.offsetName, row.offset, Qt::AlignHCenter, 120, 255);
        add(row.stationName, row.station, Qt::AlignLeft, 480, 2415);
        add(row.timeName, "00:00", Qt::AlignHCenter, 3000, 495);
        ++index;
    }
    // The lines end at 1920, which is 480 plus six steps of 240; a change to kRowsPerColumn has to
    // be followed here by hand.
    new forms::Line(page, "Line9", 3600, 480, 3600, 1920);
    new forms::Line(page, "Line10", 7200, 480, 7200, 1920);
}

} // namespace proto
