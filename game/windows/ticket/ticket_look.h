#pragma once

#include <QColor>
#include <QFont>

namespace walk {

// The railway's ticket as the player sees it, held out by a passenger or
// written by the conductor: the card's colour, the print's, and its type.
inline const QColor kTicketCard(192, 255, 255);
inline const QColor kTicketPrint(0, 0, 128);

inline QFont ticketFont(int pixels, bool bold = false)
{
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(pixels);
    f.setBold(bold);
    return f;
}

} // namespace walk
