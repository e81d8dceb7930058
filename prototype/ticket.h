#pragma once

class QWidget;

namespace proto {

// The static picture of a railway ticket in the middle of the window
// (Jízdenka): a card of an invented operator, filled in for a child's
// half-price single from Děčín to Benešov. Nothing ever changes on it.
QWidget* buildTicket(QWidget* window);

} // namespace proto
