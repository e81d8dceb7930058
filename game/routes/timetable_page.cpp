/*
 * Lays out the timetable tab as a fixed grid of labels and fills it from the timetable, which it
 * holds by reference and which must outlive it. The constructor creates the labels once and keeps
 * their pointers row by row. refresh() then only rewrites their texts, so it has to be called
 * after each change of the timetable.
 */
#include "routes/timetable_page.h"

#include <QLabel>

#include "shell/form_widgets.h"
#include "shell/timetable.h"

namespace routes {

using shell::place;

TimetablePage::TimetablePage(QWidget* page, const shell::Timetable& timetable) : timetable_(timetable)
{
    const QFont font = shell::arial(shell::FontSize::Caption);
    for (int n = 1; n <= shell::kRows; ++n) {
        // Rows run down a block before the next block starts: row 8 has block 1, d 3960 and top
        // 480, row 21 has block 2, d 7920 and top 1920.
        const int block = (n - 1) / 7;
        const int d = 3960 * block;
        const int top = 480 + 240 * ((n - 1) % 7);
        const std::string num = std::to_string(n);
        RowLabels& row = rows_[static_cast<std::size_t>(n - 1)];
        row.km = shell::label(page, ("Km" + num).c_str(), {}, Qt::AlignHCenter | Qt::AlignTop, font);
        place(row.km, 120 + d, top, 255, 255);
        row.stanice = shell::label(page, ("Stanice" + num).c_str(), {}, Qt::AlignLeft | Qt::AlignTop, font);
        place(row.stanice, 480 + d, top, 2655, 255);
        row.odj = shell::label(page, ("Odj" + num).c_str(), {}, Qt::AlignHCenter | Qt::AlignTop, font);
        place(row.odj, 3240 + d, top, 495, 255);
    }
    new shell::Line(page, "Line9", 3900, 480, 3900, 2160);
    new shell::Line(page, "Line10", 7860, 480, 7860, 2160);
    refresh();
}

void TimetablePage::refresh()
{
    for (int n = 1; n <= shell::kRows; ++n) {
        const shell::TimetableRow& data = timetable_.row(n);
        RowLabels& row = rows_[static_cast<std::size_t>(n - 1)];
        row.km->setText(QString::fromStdString(data.km));
        row.stanice->setText(QString::fromStdString(data.stanice));
        row.odj->setText(QString::fromStdString(data.odj));
    }
}

} // namespace routes
