/*
 * Builds the timetable's labels and office marks on a given page once, then keeps them in step
 * with the timetable by rewriting them in place. The constructor lays out the cells and ends with
 * a first refresh(); later calls reuse the widgets held in rows_. Each refresh() moves the row
 * highlight if it changed, rewrites the texts, and asks the offices_ callback again only when a
 * station or departure differs from the last set. Rows are numbered from 1, while rows_ is indexed
 * from 0.
 */
#include "windows/timetable/timetable_page.h"

#include <algorithm>

#include <QLabel>
#include <QPainter>

#include "core/text.h"
#include "windows/forms/say.h"
#include "windows/forms/form_widgets.h"
#include "routes/departure_times.h"
#include "routes/timetable.h"

TEXT_CONTEXT("routes::Timetable");

namespace routes {

using forms::place;

// The mark of an open ticket office: a little booth, a dark blue window
// with a white counter, drawn for the screen's pixels.
class OfficeMark : public QWidget {
public:
    OfficeMark(QWidget* parent, const char* name) : QWidget(parent)
    {
        setObjectName(QString::fromUtf8(name));
        // Hidden explicitly, so showing the page does not bring the mark up with it; refresh()
        // decides which marks appear.
        hide();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        // The square is fitted to the shorter side, less one pixel for the outline, which
        // straddles the edge. In a 9 by 12 widget side is 8, and the booth is 8 by 6 at x 0.5, y
        // 3.
        const qreal side = std::min(width(), height()) - 1.0;
        const QRectF booth((width() - side) / 2, (height() - side) / 2 + 1, side, side - 2);
        p.setPen(QPen(QColor(0, 0, 128), 1));
        p.setBrush(QColor(0, 0, 128));
        p.drawRoundedRect(booth, 1.5, 1.5);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawRect(QRectF(booth.left() + 2, booth.top() + 2, booth.width() - 4, booth.height() * 0.35));
        p.drawRect(QRectF(booth.left() + 1, booth.top() + booth.height() * 0.62, booth.width() - 2, 1.2));
    }
};

// The timetable is kept by reference, so it must outlive this object. An empty offices function is
// allowed and leaves all marks hidden.
TimetablePage::TimetablePage(QWidget* page, const Timetable& timetable, std::function<play::OfficeRows()> offices)
    : timetable_(timetable),
      offices_(std::move(offices))
{
    const QString officeTip = SAY("Pokladna je otevřena, když sem vlak přijede: kdo tu nastoupí bez jízdenky, "
                                  "platí ve vlaku přirážku 20 Kč.");
    const QFont font = forms::arial(forms::FontSize::Caption);
    for (int n = 1; n <= kRows; ++n) {
        // Rows fill a block downwards before the next begins: row 9 gives block 1 and place 1
        // within it, so d is 3960 and top is 720.
        const int block = (n - 1) / 7;
        const int d = 3960 * block;
        const int top = 480 + 240 * ((n - 1) % 7);
        const std::string num = std::to_string(n);
        RowLabels& row = rows_[static_cast<std::size_t>(n - 1)];
        row.offset = forms::label(page, ("Km" + num).c_str(), {}, Qt::AlignHCenter | Qt::AlignTop, font);
        place(row.offset, 120 + d, top, 255, 255);
        row.station = forms::label(page, ("Stanice" + num).c_str(), {}, Qt::AlignLeft | Qt::AlignTop, font);
        place(row.station, 480 + d, top, 2655, 255);
        row.departure = forms::label(page, ("Odj" + num).c_str(), {}, Qt::AlignHCenter | Qt::AlignTop, font);
        place(row.departure, 3240 + d, top, 495, 255);
        row.office = new OfficeMark(page, ("Pokladna" + num).c_str());
        place(row.office, 3750 + d, top + 30, 135, 180);
        row.office->setToolTip(officeTip);
    }
    // Over each block, what its columns are: the km (by the timetable the
    // train runs a kilometre a minute, so they are the minutes from the
    // line's first station too, and what a ticket's km are counted in),
    // the station and its departure.
    QFont small = font;
    small.setBold(false);
    small.setPixelSize(9);
    const QString kmTip = SAY("Kilometry od výchozí stanice trati. Vlak ujede kilometr za minutu, takže jsou to i "
                              "minuty jízdy; km na jízdence jsou rozdíl dvou stanic v tomto sloupci.");
    for (int block = 0; block < 3; ++block) {
        const int d = 3960 * block;
        const std::string n = std::to_string(block + 1);
        QLabel* km = forms::label(page, ("NadpisKm" + n).c_str(), SAY("km"), Qt::AlignHCenter | Qt::AlignBottom, small);
        place(km, 60 + d, 300, 375, 180);
        km->setToolTip(kmTip);
        place(forms::label(page, ("NadpisStanice" + n).c_str(), SAY("Stanice"), Qt::AlignLeft | Qt::AlignBottom, small),
              480 + d, 300, 2655, 180);
        place(forms::label(page, ("NadpisOdj" + n).c_str(), SAY("Odjezd"), Qt::AlignHCenter | Qt::AlignBottom, small),
              3180 + d, 300, 660, 180);
    }
    new forms::Line(page, "Line9", 3900, 480, 3900, 2160);
    new forms::Line(page, "Line10", 7860, 480, 7860, 2160);
    // Row 0 equals the initial marked_, so this call highlights nothing, but it fills the texts
    // and, as marksFor_ is still empty, sets the office marks.
    refresh();
}

void TimetablePage::refresh(int markedRow)
{
    if (markedRow != marked_) {
        // A light background behind the three cells of the marked row.
        for (int n : {marked_, markedRow}) {
            if (n < 1 || n > kRows)
                continue;
            const RowLabels& row = rows_[static_cast<std::size_t>(n - 1)];
            for (QLabel* cell : {row.offset, row.station, row.departure}) {
                cell->setProperty("marked", n == markedRow);
                if (n == markedRow)
                    forms::paintBackground(cell, QColor(255, 255, 200));
                else
                    cell->setAutoFillBackground(false);
            }
        }
        marked_ = markedRow;
    }
    for (int n = 1; n <= kRows; ++n) {
        const TimetableRow& data = timetable_.row(n);
        RowLabels& row = rows_[static_cast<std::size_t>(n - 1)];
        // Tests whether an offset is present, not its value, so a station at kilometre 0 still
        // gets its number.
        row.offset->setText(data.offset ? QString::fromStdString(core::twoDigits(*data.offset)) : QString());
        row.station->setText(QString::fromStdString(data.station));
        row.departure->setText(data.departure ? QString::fromStdString(departureText(*data.departure)) : QString());
    }
    // The offices follow the stations shown and the ride's departures,
    // which change only with the line, its direction and the ride's start.
    std::vector<std::string> stations;
    for (int n = 1; n <= kRows; ++n) {
        stations.push_back(timetable_.row(n).station);
        // A missing departure adds an empty string, so each row keeps two entries and the
        // comparison stays aligned row by row.
        stations.push_back(timetable_.row(n).departure ? departureText(*timetable_.row(n).departure) : std::string());
    }
    if (offices_ && stations != marksFor_) {
        marksFor_ = stations;
        // The result is read at the row number itself, without the shift by one that rows_ needs.
        const play::OfficeRows open = offices_();
        for (int n = 1; n <= kRows; ++n)
            rows_[static_cast<std::size_t>(n - 1)].office->setVisible(open.at(static_cast<std::size_t>(n)));
    }
}

} // namespace routes
