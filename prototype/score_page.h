#pragma once

class QWidget;

namespace proto {

// The tab "Bodování": the score board as it will look, with fixed texts.
void buildScorePage(QWidget* page);

} // namespace proto
