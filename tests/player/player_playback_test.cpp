/*
 * Drives the player's playback rules without a terminal and with a clock the tests supply, so no
 * test has to sleep. A test sets up a playback state, hands it to press with a key or to playOn
 * with a time, and then checks the changed state and the returned flag. The table of cases is
 * written in a compact form that is turned into a real playback before the key and into text after
 * it, so that a failure prints both states whole. The remaining tests set the playback's fields
 * directly, because they look at the help's page and the time of the next step, which that form
 * leaves out.
 */
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "core/replay.h"
#include "core/trace_sort.h"
#include "player/player_playback.h"

namespace {

using std::chrono::milliseconds;

// What a case says of the playback: where it stands, its speed (in playerSpeeds), what it
// shows and the digits typed after ':'.
struct Stand {
    // cppcheck-suppress noExplicitConstructor ; the cases name a state by its step alone: {3}
    Stand(std::int64_t at, std::size_t speedIndex = 1, bool isPlaying = false,
          bool showsHelp = false, std::optional<std::string> typing = std::nullopt,
          bool forms = false, bool inPaste = false)
        : step(at), speed(speedIndex), playing(isPlaying), help(showsHelp), goTo(std::move(typing)),
          showsForms(forms), pasting(inPaste)
    {
    }
    // Counted from 0, the input before any step; in the worked example the last is 15.
    std::int64_t step;
    // An index, not a rate: 1 stands for 2 steps a second and 4, the highest used here, for 30.
    std::size_t speed;
    bool playing;
    bool help;
    // No value means that no step is being asked for, while an empty string means that ':' was
    // pressed and no digit has come yet. The two must stay apart: Backspace on an empty string
    // goes on asking, whereas with no value it does nothing.
    std::optional<std::string> goTo;
    bool showsForms;
    bool pasting;
};

// Copies the seven fields that a Stand has. The time of the next step and the help's page and page
// count keep the defaults of Playback, so a case cannot set them.
Playback playbackOf(const Stand& stand)
{
    Playback playback;
    playback.step = stand.step;
    playback.speed = stand.speed;
    playback.playing = stand.playing;
    playback.help = stand.help;
    playback.goTo = stand.goTo;
    playback.showsForms = stand.showsForms;
    playback.pasting = stand.pasting;
    return playback;
}

// Step and speed are always written and the rest only when set, so equal texts mean that the seven
// fields agree. Speed is printed as its index. The time of the next step and the help's page are
// not in the text, so a change in them goes unnoticed by a comparison made with it.
std::string describe(const Playback& p)
{
    return "step " + std::to_string(p.step) + ", speed " + std::to_string(p.speed) +
           (p.playing ? ", playing" : "") + (p.help ? ", help" : "") +
           (p.goTo ? ", typing '" + *p.goTo + "'" : "") + (p.showsForms ? ", forms" : "") +
           (p.pasting ? ", pasting" : "");
}

// For a key that is told by its meaning alone: the character is 0, so it cannot pass for a typed
// digit.
KeyPress key(Key k)
{
    return {k, 0};
}

// For a byte with no meaning of its own as a key, such as a digit, where the character carries the
// information.
KeyPress typed(char c)
{
    return {Key::character, c};
}

// The worked example, whose passes end at steps 5, 9, 12, 14 and 15.
struct Worked {
    // Members are initialised in the order they are declared, and each is made from the one before
    // it, so values, record and replay must stay in this order.
    std::vector<std::int32_t> values{7, 2, 3, 8, 9, 1};
    TraceRecord record = traceSort(values, true);
    Replay replay = makeReplay(record);
};

// What each key does from a few states: (state, key) -> state, and whether it leaves.
TEST(PlayerPlayback, EachKeyFromEachStateGoesWhereItShould)
{
    const Worked worked;
    // Fills the place of the typed digits in the cases that set a later field, forms or pasting,
    // without a step being asked for.
    const std::optional<std::string> none;
    struct Case {
        const char* what;
        Stand from;
        KeyPress key;
        Stand to;
        // What press should return; only the case of q while watching expects false. The q that
        // closes the help, gives up a typed step or arrives in a paste expects true.
        bool stays = true;
    };
    // Unnamed fields take the defaults of Stand, so {3} is step 3 at speed 1, paused, with nothing
    // shown. While digits are typed, the character counts before the key's meaning: {Key::first,
    // '7'} adds a 7 to "1" and does not go to the first step. The limit of 18 digits keeps the
    // number within std::int64_t, whose largest value has 19.
    const std::vector<Case> cases = {
        {"a step on", {3}, key(Key::nextStep), {4}},
        {"no step past the last", {15}, key(Key::nextStep), {15}},
        {"a step back", {3}, key(Key::previousStep), {2}},
        {"no step before the first", {0}, key(Key::previousStep), {0}},
        {"the end of this pass", {3}, key(Key::nextPass), {5}},
        {"the end of the next pass", {5}, key(Key::nextPass), {9}},
        {"no pass past the last", {15}, key(Key::nextPass), {15}},
        {"the end of the pass before", {7}, key(Key::previousPass), {5}},
        {"the input before the first pass's end", {5}, key(Key::previousPass), {0}},
        {"the first step", {9}, key(Key::first), {0}},
        {"the last step", {2}, key(Key::last), {15}},
        {"a step stops play", {3, 1, true}, key(Key::nextStep), {4}},
        {"End stops play", {3, 1, true}, key(Key::last), {15}},
        {"Space plays", {3}, key(Key::play), {3, 1, true}},
        {"Space pauses", {3, 1, true}, key(Key::play), {3}},
        {"Space at the last step plays from the first", {15}, key(Key::play), {0, 1, true}},
        {"+ plays on, faster", {3, 1, true}, key(Key::faster), {3, 2, true}},
        {"- slower", {3, 2}, key(Key::slower), {3, 1}},
        {"no faster than the fastest", {3, 4}, key(Key::faster), {3, 4}},
        {"no slower than the slowest", {3, 0}, key(Key::slower), {3, 0}},
        {"c shows the forms, playing on",
         {3, 1, true},
         key(Key::forms),
         {3, 1, true, false, none, true}},
        {"c hides them", {3, 1, false, false, none, true}, key(Key::forms), {3}},
        {"? shows the help and stops play", {3, 1, true}, key(Key::help), {3, 1, false, true}},
        {"any key closes the help, q too", {3, 1, false, true}, key(Key::quit), {3}},
        {"Esc closes the help", {3, 1, false, true}, key(Key::escape), {3}},
        {"a resize keeps the help", {3, 1, false, true}, key(Key::resize), {3, 1, false, true}},
        {"Ctrl-L keeps the help", {3, 1, false, true}, key(Key::repaint), {3, 1, false, true}},
        {": asks for a step, play stopped", {3, 1, true}, key(Key::goTo), {3, 1, false, false, ""}},
        {"a digit typed", {3, 1, false, false, "1"}, typed('2'), {3, 1, false, false, "12"}},
        {"a digit of the keypad that ncurses names as Home",
         {3, 1, false, false, "1"},
         {Key::first, '7'},
         {3, 1, false, false, "17"}},
        {"no more than 18 digits",
         {3, 1, false, false, std::string(18, '1')},
         typed('2'),
         {3, 1, false, false, std::string(18, '1')}},
        {"Backspace takes a digit back",
         {3, 1, false, false, "75"},
         key(Key::erase),
         {3, 1, false, false, "7"}},
        {"Backspace with no digits keeps asking",
         {3, 1, false, false, ""},
         key(Key::erase),
         {3, 1, false, false, ""}},
        {"Enter goes to the step typed", {3, 1, false, false, "12"}, key(Key::enter), {12}},
        {"a step past the last is the last", {3, 1, false, false, "99"}, key(Key::enter), {15}},
        {"Enter with no digits gives up", {3, 1, false, false, ""}, key(Key::enter), {3}},
        {"Esc gives up the step", {3, 1, false, false, "12"}, key(Key::escape), {3}},
        {"another key gives it up, not moving",
         {3, 1, false, false, "12"},
         key(Key::nextStep),
         {3}},
        {"a letter gives it up", {3, 1, false, false, "12"}, typed('x'), {3}},
        {"a sign gives it up", {3, 1, false, false, "12"}, typed('#'), {3}},
        {"q gives it up, not leaving", {3, 1, false, false, "12"}, key(Key::quit), {3}},
        {"a resize keeps the step being typed",
         {3, 1, false, false, "12"},
         key(Key::resize),
         {3, 1, false, false, "12"}},
        {"Esc alone does nothing, play goes on", {3, 1, true}, key(Key::escape), {3, 1, true}},
        {"Backspace alone does nothing", {3, 1, true}, key(Key::erase), {3, 1, true}},
        {"a letter of no meaning does nothing", {3, 1, true}, typed('x'), {3, 1, true}},
        {"Enter alone does nothing", {3}, key(Key::enter), {3}},
        {"a sequence of no meaning does nothing", {3, 1, true}, key(Key::ignored), {3, 1, true}},
        {"q leaves", {3}, key(Key::quit), {3}, false},
        {"a paste starts", {3}, key(Key::pasteStart), {3, 1, false, false, none, false, true}},
        {"q pasted does not leave",
         {3, 1, false, false, none, false, true},
         key(Key::quit),
         {3, 1, false, false, none, false, true}},
        {"a step pasted does not move",
         {3, 1, false, false, none, false, true},
         key(Key::nextStep),
         {3, 1, false, false, none, false, true}},
        {"a paste ends", {3, 1, false, false, none, false, true}, key(Key::pasteEnd), {3}},
    };
    // Any fixed time will do, since the time of the next step is not compared here.
    const PlayClock::time_point now{};
    for (const Case& c : cases) {
        Playback playback = playbackOf(c.from);
        // The key changes playback in place, so this call must come before the state is described
        // below.
        EXPECT_EQ(press(playback, worked.replay, c.key, now), c.stays) << c.what;
        EXPECT_EQ(describe(playback), describe(playbackOf(c.to))) << c.what;
    }
}

// The help of three pages: the keys of the next pass and Space turn to the next page, and
// leave from the last; those of the pass before turn back, Home and End to the ends; any
// other key closes it, and it opens again at its first page. A page past the last, left by
// a window made larger, is the last.
TEST(PlayerPlayback, TurnsTheHelpsPagesAndLeavesFromTheLast)
{
    const Worked worked;
    struct Case {
        // Counted from 0, so with three pages the last is 2, and 7 is a page that no longer
        // exists.
        std::int32_t page;
        Key key;
        bool help;  // still shown
        std::int32_t to;
    };
    // A page past the end is first brought back to the last, then the key acts: from 7 the pass
    // before goes to 2 and on to 1, and the next pass leaves as it does from 2. Wherever the help
    // closes, the page expected is 0, which is what makes it open again at its start.
    const std::vector<Case> cases = {
        {0, Key::nextPass, true, 1},
        {1, Key::play, true, 2},
        {2, Key::nextPass, false, 0},
        {2, Key::play, false, 0},
        {2, Key::previousPass, true, 1},
        {0, Key::previousPass, true, 0},
        {2, Key::first, true, 0},
        {0, Key::last, true, 2},
        {1, Key::nextStep, false, 0},
        {1, Key::quit, false, 0},
        {1, Key::escape, false, 0},
        {1, Key::resize, true, 1},
        {7, Key::previousPass, true, 1},
        {7, Key::nextPass, false, 0},
    };
    for (const Case& c : cases) {
        Playback playback;
        playback.step = 3;
        playback.help = true;
        playback.helpPage = c.page;
        playback.helpPages = 3;
        // True even for q, which here closes the help and does not leave the player.
        EXPECT_TRUE(press(playback, worked.replay, {c.key, 0}, PlayClock::time_point{}));
        EXPECT_EQ(playback.help, c.help)
            << "page " << c.page << ", key " << static_cast<int>(c.key);
        EXPECT_EQ(playback.helpPage, c.to)
            << "page " << c.page << ", key " << static_cast<int>(c.key);
        EXPECT_EQ(playback.step, 3) << "the step stays";
    }
    // A help of one page: the next page's keys leave it, as every other key does.
    Playback one;
    // The page count is left at its default, and Space, which would turn the page of a longer
    // help, closes this one at once.
    one.help = true;
    press(one, worked.replay, {Key::play, 0}, PlayClock::time_point{});
    EXPECT_FALSE(one.help);
    EXPECT_FALSE(one.playing) << "Space in the help does not play";
}

// Space and the speed keys put the next step a whole period away, at the new speed.
TEST(PlayerPlayback, PlayTakesItsNextStepAPeriodAfterAKey)
{
    const Worked worked;
    // The same time is given to each key below, so every expected value is now plus one period. If
    // a key added its period to the step already due, the second check would find 700 ms, not 200.
    const PlayClock::time_point now{milliseconds(5000)};
    Playback playback;
    press(playback, worked.replay, key(Key::play), now);
    EXPECT_EQ(playback.next, now + milliseconds(500)) << "2 steps a second";
    press(playback, worked.replay, key(Key::faster), now);
    EXPECT_EQ(playback.next, now + milliseconds(200)) << "5 steps a second";
    // Two more presses take the speed from index 2 to 4. Its period is 1000 / 30 ms, cut to the
    // whole 33.
    press(playback, worked.replay, key(Key::faster), now);
    press(playback, worked.replay, key(Key::faster), now);
    EXPECT_EQ(playback.next, now + milliseconds(33)) << "30 steps a second";
    EXPECT_EQ(shownState(playback).stepsPerSecond, 30);
    EXPECT_TRUE(shownState(playback).playing);
}

// Play steps when its step is due, stops at the last, and waits while the window is too
// small, its step put off.
TEST(PlayerPlayback, PlayStepsWhenDueStopsAtTheEndAndWaitsForTheWindow)
{
    const Worked worked;
    const PlayClock::time_point start{milliseconds(1000)};
    // Starts at step 0 and at the default speed, 2 steps a second, from which the 500 ms periods
    // below come.
    Playback playback;
    EXPECT_FALSE(playOn(playback, worked.replay, true, start)) << "not playing";
    press(playback, worked.replay, key(Key::play), start);  // the next step at 1500 ms
    // One millisecond early gives no step; the call at exactly 500 ms does, so a step is due from
    // its very time on.
    EXPECT_FALSE(playOn(playback, worked.replay, true, start + milliseconds(499)));
    EXPECT_EQ(playback.step, 0);
    EXPECT_TRUE(playOn(playback, worked.replay, true, start + milliseconds(500)));
    EXPECT_EQ(playback.step, 1);
    EXPECT_EQ(playback.next, start + milliseconds(1000)) << "by the clock, not by the key";
    // The step was due at 1000 ms after the start and is long overdue, but with the window too
    // small it is moved to a period after this call, 3000 + 500. Play therefore does not rush
    // through missed steps once the window is large enough again.
    EXPECT_FALSE(playOn(playback, worked.replay, false, start + milliseconds(3000)));
    EXPECT_EQ(playback.step, 1) << "no step unseen";
    EXPECT_EQ(playback.next, start + milliseconds(3500));
    // Jumps to just before the end and leaves the due time alone, so the next call, at 3500 ms, is
    // exactly on time.
    playback.step = 14;
    EXPECT_TRUE(playOn(playback, worked.replay, true, start + milliseconds(3500)));
    EXPECT_EQ(playback.step, 15);
    EXPECT_FALSE(playback.playing) << "stopped at the last step";
}

// The wait is the time left until the due step, kept between 0 and most, and most itself when
// nothing is playing.
TEST(PlayerPlayback, WaitsUntilTheNextStepOrAtMostAsLongAsAsked)
{
    const PlayClock::time_point now{milliseconds(1000)};
    const milliseconds most(100);
    Playback playback;
    // Set although play is off, to show that a due time counts only while playing.
    playback.next = now + milliseconds(30);
    EXPECT_EQ(untilNextStep(playback, now, most), most) << "not playing";
    playback.playing = true;
    EXPECT_EQ(untilNextStep(playback, now, most), milliseconds(30));
    // The step is 20 ms overdue here, and the wait is 0, not negative; in the next check it is 530
    // ms away and the wait is cut to 100.
    EXPECT_EQ(untilNextStep(playback, now + milliseconds(50), most), milliseconds(0));
    EXPECT_EQ(untilNextStep(playback, now - milliseconds(500), most), most);
}

// The speeds that the manual and the classroom's guide give are the player's.
TEST(PlayerPlayback, TheManualAndTheGuideGiveThePlayersSpeeds)
{
    // A file that cannot be opened gives an empty text, in which the searches below find nothing,
    // so a wrong path fails the test.
    const auto read = [](const char* path) {
        std::ifstream file(path);
        std::ostringstream text;
        text << file.rdbuf();
        return text.str();
    };
    std::string listed;
    for (std::size_t i = 0; i < std::size(playerSpeeds); ++i) {
        // Puts nothing before the first speed, " or " before the last and ", " before the others:
        // 2, 5 and 30 would give "2, 5 or 30".
        listed += (i == 0                             ? ""
                   : i + 1 == std::size(playerSpeeds) ? " or "
                                                      : ", ") +
                  std::to_string(playerSpeeds[i]);
    }
    // Takes the first and last entries as the slowest and fastest, so playerSpeeds has to stay in
    // rising order.
    const std::string range = "(" + std::to_string(playerSpeeds[0]) + " to " +
                              std::to_string(playerSpeeds[std::size(playerSpeeds) - 1]) +
                              " steps a second)";
    // The search is for the exact text, single spaces included, so the phrase has to stand on one
    // line in the manual, and likewise in the guide.
    EXPECT_NE(read(MANUAL_PATH).find(range), std::string::npos) << range;
    EXPECT_NE(read(CLASSROOM_PATH).find("(" + listed + " steps a second)"), std::string::npos)
        << listed;
}

}  // namespace
