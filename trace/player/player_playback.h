#ifndef PLAYER_PLAYBACK_H
#define PLAYER_PLAYBACK_H

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "core/replay.h"
#include "player/player_keys.h"
#include "player/player_screen.h"
#include "player/player_yourself.h"

// The player's playback, apart from the terminal: where it stands in the replay, how fast
// it plays, what it shows beside the chart, and what each key does to that.

using PlayClock = std::chrono::steady_clock;

// The speeds that + and - move between, in steps a second.
constexpr std::int32_t playerSpeeds[] = {1, 2, 5, 10, 30};

struct Playback {
    std::int64_t step = 0;  // 0 to lastStep of the replay
    std::size_t speed = 1;  // in playerSpeeds
    bool playing = false;
    bool help = false;
    // The page of the help shown, from 0, and how many it has in the window as last drawn
    // (the loop says, as it draws it).
    std::int32_t helpPage = 0;
    std::int32_t helpPages = 1;
    std::optional<std::string> goTo;  // the digits typed after ':', while one is typed
    bool showsForms = false;
    bool pasting = false;          // between the marks of a bracketed paste
    PlayClock::time_point next{};  // while playing, when the next step is due
    // While the learner sorts the values themselves (y), their sort; the replay waits.
    std::optional<Yourself> yourself;
    // How the learner chose to have the moves judged, kept for the next sort of their own.
    YourselfChoice choice = YourselfChoice::fix;
    // The teacher's line of the last sort the learner made moves in, for the terminal once
    // the player is left, where it can be copied whole.
    std::string replayLine;
};

// press does what key means to playback of replay, the key pressed at now; false for a
// key that leaves. While the help is shown the keys of the next pass and Space turn to its
// next page (and leave it from its last), those of the pass before to its page before,
// Home and End to its first and last, and any other key closes it; while a step is typed
// its digits (the keypad's among them) and Backspace edit it, Enter goes to it, and any other key
// (Esc among them) gives it up; pasted text is passed over. A key that moves stops play; c and the
// speed keys leave it playing. y stops play and starts a sort of the input by the learner, in the
// form both, which takes every key but q, ? and F1 (pressYourself) until y or Esc leaves it.
bool press(Playback& playback, const Replay& replay, const KeyPress& key,
           PlayClock::time_point now);

// playOn takes the step that play has due by now, if any; play stops at the last step, and
// waits, its next step put off, while the window is too small to show it (fits false).
// It returns whether the step moved.
bool playOn(Playback& playback, const Replay& replay, bool fits, PlayClock::time_point now);

// untilNextStep is how long to wait at now for the next step of play, at most most.
std::chrono::milliseconds untilNextStep(const Playback& playback, PlayClock::time_point now,
                                        std::chrono::milliseconds most);

// keptLine is the teacher's line that the player writes out when it is left, however it is
// left: that of the sort being made, where it has moves, else that of the last one left
// with moves; "" where none was.
std::string keptLine(const Playback& playback);

// shownState is what of playback the screen shows beside the step.
PlayerState shownState(const Playback& playback);

#endif
