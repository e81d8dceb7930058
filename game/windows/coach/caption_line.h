#pragma once

class QLabel;
class QWidget;

namespace sound {
class Captions;
class SoundSwitches;
} // namespace sound

namespace walk {

// The caption line (TitulekZvuku): what is heard, written, in the band of
// the game's frame between its title and the coach, just under the header,
// well away from the judgement's line along the coach's foot. White words
// on black, as subtitles are; the words say everything, the colours only
// make them easy to read.
class CaptionLine {
public:
    CaptionLine(QWidget* frame, const sound::Captions& captions, const sound::SoundSwitches& switches);
    // Shows the captions as they are now, while a ride runs and the player
    // has them on.
    void refresh(bool riding);

private:
    const sound::Captions& captions_;
    const sound::SoundSwitches& switches_;
    QLabel* line_;
};

} // namespace walk
