#include <charconv>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/catalog.h"
#include "core/page_words.h"
#include "core/words.h"
#include "wasm/speech.h"

// The page's sentences of watching the sort, of Predict and of comparing the forms, as the
// page asks the module for them (words.js): each request's arguments read, and the core's
// function of that sentence called (core/page_words.h, core/words.h). A number is its
// digits, a truth 0 or 1, a form of the sort its name in the JSON; a list is its items, an
// argument each, at the end of the request.

namespace {

// Arguments reads a request's arguments in order. What it cannot read it notes (the first
// thing only) and reads as 0 or empty, so that the sentence is made all the same and then
// refused: the module is built without exceptions.
struct Arguments {
    const std::vector<std::string_view>& all;
    std::size_t next = 0;
    std::string wrong;  // why the arguments cannot be read, or empty

    // fail notes why, where nothing was wrong before.
    void fail(const std::string& why)
    {
        if (wrong.empty()) {
            wrong = why;
        }
    }

    // left is how many arguments are still to be read.
    std::size_t left() const { return all.size() - next; }

    std::string_view text()
    {
        if (next == all.size()) {
            fail("too few arguments");
            return {};
        }
        return all[next++];
    }

    std::int64_t number()
    {
        const std::string_view digits = text();
        std::int64_t value = 0;
        if (!readWhole(digits, value)) {
            fail("not a whole number: '" + std::string(digits) + "'");
        }
        return value;
    }

    bool truth()
    {
        const std::int64_t value = number();
        if (value != 0 && value != 1) {
            fail("not 0 or 1: " + std::to_string(value));
        }
        return value == 1;
    }

    // rest is every argument not yet read.
    std::vector<std::string_view> rest()
    {
        std::vector<std::string_view> texts(all.begin() + static_cast<std::ptrdiff_t>(next),
                                            all.end());
        next = all.size();
        return texts;
    }
};

// pageStep reads a step: step, lastStep, its pass, the pass's bound, the count of values,
// the comparison's position, left and right values and whether it exchanged them, and the
// sort's passes, comparisons and exchanges, and whether its last pass compared nothing.
PageStep pageStep(Arguments& read)
{
    PageStep at;
    at.step = read.number();
    at.lastStep = read.number();
    at.passNumber = read.number();
    at.bound = read.number();
    at.count = read.number();
    at.compared.position = static_cast<std::int32_t>(read.number());
    at.compared.left = static_cast<std::int32_t>(read.number());
    at.compared.right = static_cast<std::int32_t>(read.number());
    at.compared.exchanged = read.truth();
    at.totals.passes = static_cast<std::int32_t>(read.number());
    at.totals.comparisons = read.number();
    at.totals.exchanges = read.number();
    at.lastPassEmpty = read.truth();
    return at;
}

// formNamed reads the form of the sort that the JSON names name.
SortForm formNamed(Arguments& read)
{
    const std::string_view name = read.text();
    for (const SortForm form : sortForms) {
        if (name == formName(form)) {
            return form;
        }
    }
    read.fail("no form of the sort is named '" + std::string(name) + "'");
    return SortForm::both;
}

// kindNamed reads the kind of kinds that its name names.
template <typename Kind, std::size_t N>
Kind kindNamed(Arguments& read, const std::pair<const char*, Kind> (&kinds)[N])
{
    const std::string_view name = read.text();
    for (const auto& [kindName, kind] : kinds) {
        if (name == kindName) {
            return kind;
        }
    }
    read.fail("no kind is named '" + std::string(name) + "'");
    return kinds[0].second;
}

const std::pair<const char*, QuestionKind> questionKinds[] = {
    {"passes", QuestionKind::passes},
    {"earlyEndSaves", QuestionKind::earlyEndSaves},
    {"shorterPassesSaves", QuestionKind::shorterPassesSaves},
    {"exchanges", QuestionKind::exchanges},
    {"compare", QuestionKind::compare}};

const std::pair<const char*, ScoreKind> scoreKinds[] = {{"passes", ScoreKind::passes},
                                                        {"exchanges", ScoreKind::exchanges},
                                                        {"compare", ScoreKind::compare},
                                                        {"saves", ScoreKind::saves}};

const std::pair<const char*, LaneCell> laneCells[] = {
    {"before", LaneCell::before}, {"ended", LaneCell::ended}, {"compares", LaneCell::compares}};

const std::pair<const char*, CountProblem> countProblems[] = {{"none", CountProblem::none},
                                                              {"over", CountProblem::over},
                                                              {"under", CountProblem::under},
                                                              {"fraction", CountProblem::fraction}};

// The sentences of a step, each by its name: a truth first where it has one (counted,
// entersPass), then the step.
std::string stepSaid(std::string_view name, Arguments& read)
{
    if (name == "pass" || name == "slider" || name == "spoken") {
        const bool flag = read.truth();
        const PageStep at = pageStep(read);
        return name == "pass"     ? pagePassSentence(at, flag)
               : name == "slider" ? sliderSentence(at, flag)
                                  : spokenSentence(at, flag);
    }
    const PageStep at = pageStep(read);
    if (name == "step") {
        return pageStepSentence(at);
    }
    if (name == "bound") {
        return pageBoundSentence(at);
    }
    if (name == "sorted") {
        return pageSortedSentence(at);
    }
    return name == "stopped" ? stoppedSentence(at) : valuesSortedSentence(at);
}

bool isStepSentence(std::string_view name)
{
    for (const char* step :
         {"step", "pass", "bound", "sorted", "slider", "spoken", "stopped", "valuesSorted"}) {
        if (name == step) {
            return true;
        }
    }
    return false;
}

// The sentences of Predict.
bool predictSaid(std::string_view name, Arguments& read, std::string& words)
{
    if (name == "question") {
        const QuestionKind kind = kindNamed(read, questionKinds);
        const std::int64_t number = read.number();
        Comparison next;
        next.position = static_cast<std::int32_t>(read.number());
        next.left = static_cast<std::int32_t>(read.number());
        next.right = static_cast<std::int32_t>(read.number());
        words = questionSentence(kind, number, next);
    } else if (name == "passesWhy") {
        const std::int64_t passes = read.number();
        const std::int64_t most = read.number();
        const std::int64_t at = read.number();
        words = passesWhySentence(passes, most, at, read.number());
    } else if (name == "exchangesWhy") {
        const std::int64_t number = read.number();
        const std::int64_t made = read.number();
        std::vector<Carried> carried;
        while (read.left() > 0) {
            Carried c;
            c.value = read.number();
            c.from = read.number();
            c.to = read.number();
            carried.push_back(c);
        }
        words = exchangesWhySentence(number, made, carried);
    } else if (name == "earlyEndSaves") {
        const std::int64_t comparisons = read.number();
        words = earlyEndSavesSentence(comparisons, read.number());
    } else if (name == "shorterPassesSaves") {
        words = shorterPassesSavesSentence(read.number());
    } else if (name == "compareWhy") {
        const std::int64_t left = read.number();
        words = compareWhySentence(left, read.number());
    } else if (name == "verdict") {
        const bool right = read.truth();
        const bool firstRight = read.truth();
        words = verdictSentence(right, firstRight, read.text());
    } else if (name == "answered") {
        const std::string_view verdict = read.text();
        const bool retry = read.truth();
        words = answeredSentence(verdict, retry, read.text());
    } else if (name == "score") {
        const std::int64_t right = read.number();
        const std::int64_t answered = read.number();
        const std::int64_t skipped = read.number();
        std::vector<KindScore> kinds;
        while (read.left() > 0) {
            KindScore k;
            k.kind = kindNamed(read, scoreKinds);
            k.right = read.number();
            k.answered = read.number();
            kinds.push_back(k);
        }
        words = scoreSentence(right, answered, skipped, kinds);
    } else if (name == "notAnAnswer") {
        words = notAnAnswerSentence();
    } else if (name == "predictMode") {
        const bool on = read.truth();
        words = predictModeSentence(on, read.text());
    } else {
        return false;
    }
    return true;
}

// formStep reads a form of the sort at a step: its name, the comparisons and exchanges it
// has made, its pass, whether it has ended, and its passes, comparisons and exchanges.
FormStep formStep(Arguments& read)
{
    FormStep form;
    form.form = formNamed(read);
    form.at.comparisons = read.number();
    form.at.exchanges = read.number();
    form.at.pass = static_cast<std::int32_t>(read.number());
    form.at.ended = read.truth();
    form.totals.passes = static_cast<std::int32_t>(read.number());
    form.totals.comparisons = read.number();
    form.totals.exchanges = read.number();
    return form;
}

// The sentences of comparing the forms.
bool formsSaid(std::string_view name, Arguments& read, std::string& words)
{
    if (name == "formLabel") {
        words = formLabel(formNamed(read));
    } else if (name == "lane") {
        const FormStep form = formStep(read);
        words = formLine(form.form, form.at, form.totals);
    } else if (name == "formsStep") {
        const std::int64_t step = read.number();
        std::vector<FormStep> forms;
        while (read.left() > 0) {
            forms.push_back(formStep(read));
        }
        words = formsSpokenSentence(step, forms);
    } else if (name == "laneCell") {
        const LaneCell cell = kindNamed(read, laneCells);
        words = laneCellSentence(cell, read.number());
    } else if (name == "compareMode") {
        words = compareModeSentence(read.truth());
    } else if (name == "saved") {
        const bool afterSorted = read.truth();
        const bool settled = read.truth();
        words = savedSentence(afterSorted, settled, read.number());
    } else if (name == "ended") {
        const std::int64_t comparisons = read.number();
        std::vector<FormMore> others;
        while (read.left() > 0) {
            FormMore other;
            other.form = formNamed(read);
            other.more = read.number();
            others.push_back(other);
        }
        words = endedSentence(comparisons, others);
    } else {
        return false;
    }
    return true;
}

// The other sentences of watching: the picture's parts, the link's, the count's, the
// module's.
bool watchingSaid(std::string_view name, Arguments& read, std::string& words)
{
    if (name == "pair") {
        const std::int64_t position = read.number();
        const std::int64_t left = read.number();
        const std::int64_t greaterLeft = read.number();
        const std::int64_t right = read.number();
        words = pairSentence(position, left, greaterLeft, right, read.number());
    } else if (name == "why") {
        const std::int64_t passes = read.number();
        const std::int64_t now = read.number();
        words = whySentence(passes, now, read.number());
    } else if (name == "bar") {
        const std::int64_t position = read.number();
        const std::int64_t value = read.number();
        const std::int64_t greater = read.number();
        const bool compared = read.truth();
        const bool exchanged = read.truth();
        words = barSentence(position, value, greater, compared, exchanged, read.truth());
    } else if (name == "passEnd") {
        const std::int64_t exchanges = read.number();
        const std::int64_t passNumber = read.number();
        words = passEndSentence(exchanges, passNumber, read.number());
    } else if (name == "speed") {
        words = speedSentence(read.number());
    } else if (name == "linkProblem") {
        words = linkProblemSentence(read.rest());
    } else if (name == "linkChanged") {
        const bool emptyValues = read.truth();
        const std::int64_t asked = read.number();
        const std::int64_t last = read.number();
        words = linkChangedSentence(read.rest(), emptyValues, asked, last);
    } else if (name == "linkNote") {
        const std::int64_t count = read.number();
        std::vector<std::string_view> unread;
        for (std::int64_t i = 0; i < count && read.left() > 0; ++i) {
            unread.push_back(read.text());
        }
        const bool emptyValues = read.truth();
        const std::int64_t asked = read.number();
        const std::int64_t last = read.number();
        words = linkNoteSentence(unread, read.rest(), emptyValues, asked, last);
    } else if (name == "countNote") {
        const CountProblem problem = kindNamed(read, countProblems);
        const std::string_view given = read.text();
        words = countNoteSentence(problem, given, read.number());
    } else if (name == "valuesProblem") {
        // The text's lines are its arguments.
        std::string text;
        for (const std::string_view line : read.rest()) {
            text += (text.empty() ? "" : "\n") + std::string(line);
        }
        std::vector<std::int32_t> values;
        words = pageValuesProblem(text, values).value_or("");
    } else if (name == "passes") {
        words = sayCount("%1$s pass", "%1$s passes", read.number());
    } else if (name == "comparisons") {
        words = sayCount("%1$s comparison", "%1$s comparisons", read.number());
    } else if (name == "of") {
        const std::int64_t made = read.number();
        words =
            sayIn("page", "%1$s of %2$s", {std::to_string(made), std::to_string(read.number())});
    } else if (name == "sentences") {
        words = sentencesSaid(read.rest());
    } else if (name == "notSorted") {
        words = notSortedSentence(read.text());
    } else {
        return false;
    }
    return true;
}

}  // namespace

bool speakPageWords(std::string_view name, const std::vector<std::string_view>& arguments,
                    std::string& words)
{
    // title COUNT: the page's title, the sort of COUNT values.
    if (name == "title") {
        std::int64_t count = 0;
        if (arguments.size() != 1 || !readWhole(arguments[0], count) || count < 0) {
            refuseArguments("title takes one argument, the count of values");
            return true;
        }
        words = sortTitle(count);
        return true;
    }
    Arguments read{arguments, 0, {}};
    std::string said;
    if (isStepSentence(name)) {
        said = stepSaid(name, read);
    } else if (!watchingSaid(name, read, said) && !predictSaid(name, read, said) &&
               !formsSaid(name, read, said)) {
        return false;
    }
    if (read.left() > 0) {
        read.fail("too many arguments");
    }
    if (!read.wrong.empty()) {
        refuseArguments(std::string(name) + ": " + read.wrong);
        return true;
    }
    words = said;
    return true;
}
