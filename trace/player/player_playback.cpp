#include "player/player_playback.h"

#include <algorithm>
#include <iterator>

namespace {

std::chrono::milliseconds period(const Playback& playback)
{
    return std::chrono::milliseconds(1000 / playerSpeeds[playback.speed]);
}

void go(Playback& playback, const Replay& replay, std::int64_t k)
{
    playback.step = std::clamp<std::int64_t>(k, 0, lastStep(replay));
}

// The longest step number that can be typed: more digits than any step has, and fewer
// than overflow a 64-bit number.
constexpr std::size_t longestStep = 18;

// A step typed after ':': its digits, Backspace to take the last back, Enter to go, Esc or
// any other key to give up.
void typeStep(Playback& playback, const Replay& replay, const KeyPress& key)
{
    std::string& digits = *playback.goTo;
    // A digit of the keypad comes as the key it is beside: the character says which.
    if (key.character >= '0' && key.character <= '9') {
        if (digits.size() < longestStep) {
            digits += static_cast<char>(key.character);
        }
        return;
    }
    if (key.key == Key::erase) {
        if (!digits.empty()) {
            digits.pop_back();
        }
        return;
    }
    if (key.key == Key::enter && !digits.empty()) {
        go(playback, replay, std::stoll(digits));
    }
    playback.goTo.reset();
}

// Where a key that moves goes from the step it is pressed at; -1 for a key that does not
// move.
std::int64_t moveTo(const Playback& playback, const Replay& replay, Key key)
{
    switch (key) {
    case Key::nextStep:
        return playback.step + 1;
    case Key::previousStep:
        return std::max<std::int64_t>(playback.step - 1, 0);
    case Key::nextPass:
        return nextPassEnd(replay, playback.step);
    case Key::previousPass:
        return previousPassEnd(replay, playback.step);
    case Key::first:
        return 0;
    case Key::last:
        return lastStep(replay);
    default:
        return -1;
    }
}

// What a key does to play: Space plays (from the first step at the last) or pauses; + and
// - change the speed, playing on. The next step is a whole period away either way.
void changePlay(Playback& playback, const Replay& replay, Key key, PlayClock::time_point now)
{
    if (key == Key::play) {
        playback.playing = !playback.playing;
        if (playback.playing && playback.step >= lastStep(replay)) {
            playback.step = 0;
        }
    } else {
        const std::size_t fastest = std::size(playerSpeeds) - 1;
        playback.speed = key == Key::slower ? playback.speed - (playback.speed > 0 ? 1 : 0)
                                            : std::min(fastest, playback.speed + 1);
    }
    playback.next = now + period(playback);
}

// turnHelp does what key means to the help: it turns its pages, or closes it.
void turnHelp(Playback& playback, Key key)
{
    const std::int32_t last = std::max(playback.helpPages, 1) - 1;
    const std::int32_t page = std::min(playback.helpPage, last);
    switch (key) {
    case Key::nextPass:
    case Key::play:
        playback.help = page < last;
        playback.helpPage = page + (playback.help ? 1 : 0);
        break;
    case Key::previousPass:
        playback.helpPage = std::max(page - 1, 0);
        break;
    case Key::first:
        playback.helpPage = 0;
        break;
    case Key::last:
        playback.helpPage = last;
        break;
    default:
        playback.help = false;
        break;
    }
    if (!playback.help) {
        playback.helpPage = 0;
    }
}

// leaveYourself goes back to the replay, keeping the teacher's line of a sort ended.
// A sort left amid its moves keeps its line too, and the choice is kept for the next.
void leaveYourself(Playback& playback)
{
    playback.replayLine = keptLine(playback);
    playback.choice = playback.yourself->choice;
    playback.yourself.reset();
}

}  // namespace

bool press(Playback& playback, const Replay& replay, const KeyPress& key, PlayClock::time_point now)
{
    if (key.key == Key::pasteStart || key.key == Key::pasteEnd) {
        playback.pasting = key.key == Key::pasteStart;
        return true;
    }
    if (playback.pasting || key.key == Key::ignored || key.key == Key::repaint ||
        key.key == Key::resize) {
        return true;  // pasted text is never taken for keys
    }
    if (playback.help) {
        turnHelp(playback, key.key);
        return true;
    }
    if (playback.yourself && key.key != Key::quit && key.key != Key::help) {
        if (!pressYourself(*playback.yourself, yourselfKey(key))) {
            leaveYourself(playback);
        }
        return true;
    }
    if (playback.goTo) {
        typeStep(playback, replay, key);
        return true;
    }
    if (const std::int64_t to = moveTo(playback, replay, key.key); to >= 0) {
        playback.playing = false;
        go(playback, replay, to);
        return true;
    }
    switch (key.key) {
    case Key::quit:
        return false;
    case Key::help:
        playback.playing = false;
        playback.help = true;
        break;
    case Key::goTo:
        playback.playing = false;
        playback.goTo.emplace();
        break;
    case Key::forms:
        playback.showsForms = !playback.showsForms;
        break;
    case Key::yourself:
        playback.playing = false;
        playback.yourself = startYourself(replay.record->input, SortForm::both, playback.choice);
        break;
    case Key::play:
    case Key::faster:
    case Key::slower:
        changePlay(playback, replay, key.key, now);
        break;
    default:  // a key of no meaning here, Esc among them: play goes on
        break;
    }
    return true;
}

bool playOn(Playback& playback, const Replay& replay, bool fits, PlayClock::time_point now)
{
    if (!playback.playing) {
        return false;
    }
    if (!fits) {
        playback.next = now + period(playback);
        return false;
    }
    if (now < playback.next) {
        return false;
    }
    go(playback, replay, playback.step + 1);
    playback.next += period(playback);
    playback.playing = playback.step < lastStep(replay);
    return true;
}

std::chrono::milliseconds untilNextStep(const Playback& playback, PlayClock::time_point now,
                                        std::chrono::milliseconds most)
{
    if (!playback.playing) {
        return most;
    }
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(playback.next - now);
    return std::clamp(left, std::chrono::milliseconds(0), most);
}

std::string keptLine(const Playback& playback)
{
    if (playback.yourself && !playback.yourself->moves.empty()) {
        return yourselfLine(*playback.yourself);
    }
    return playback.replayLine;
}

PlayerState shownState(const Playback& playback)
{
    return {playerSpeeds[playback.speed], playback.playing, playback.goTo, playback.showsForms};
}
