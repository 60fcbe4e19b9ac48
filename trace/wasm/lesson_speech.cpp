#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/lesson_words.h"
#include "core/sort_forms.h"
#include "wasm/speech.h"

// The sentences of a lesson's page, by the names its script asks for them (lesson_view.js):
// each reads its arguments and says the core's sentence (core/lesson_words.h).

namespace {

constexpr std::array<std::string_view, 5> kinds = {"watch", "predict", "compare", "sort", "test"};

bool isKind(std::string_view kind)
{
    for (const std::string_view known : kinds) {
        if (kind == known) {
            return true;
        }
    }
    return false;
}

// readForm reads text as a form's name (formName) into form, and is whether it could.
bool readForm(std::string_view text, SortForm& form)
{
    for (const SortForm each : sortForms) {
        if (text == formName(each)) {
            form = each;
            return true;
        }
    }
    return false;
}

// readFlag reads text as 0 or 1 into flag, and is whether it could.
bool readFlag(std::string_view text, bool& flag)
{
    flag = text == "1";
    return text == "0" || text == "1";
}

// The sentences that take no argument, by their names.
std::string plainWords(std::string_view name)
{
    if (name == "lessonName") {
        return lessonNameWords();
    }
    if (name == "lessonStart") {
        return lessonStartWords();
    }
    if (name == "lessonOver") {
        return lessonOverWords();
    }
    return name == "lessonCode" ? lessonCodeWords() : std::string();
}

}  // namespace

bool speakLessonWords(std::string_view name, const std::vector<std::string_view>& arguments,
                      std::string& words)
{
    const std::size_t count = arguments.size();
    // lessonExercise NUMBER COUNT KIND FORM VALUES: the exercise's heading.
    if (name == "lessonExercise") {
        std::int64_t number = 0;
        std::int64_t all = 0;
        SortForm form = SortForm::both;
        if (count != 5 || !readWhole(arguments[0], number) || !readWhole(arguments[1], all) ||
            !isKind(arguments[2]) || !readForm(arguments[3], form)) {
            refuseArguments(
                "lessonExercise takes the number, the count, the kind, the form and the values");
            return true;
        }
        words = exerciseWords(number, all, arguments[2], form, arguments[4]);
        return true;
    }
    // lessonTodo KIND: what makes an exercise of KIND done.
    if (name == "lessonTodo") {
        if (count != 1 || !isKind(arguments[0])) {
            refuseArguments("lessonTodo takes an exercise's kind");
            return true;
        }
        words = exerciseTodoWords(arguments[0]);
        return true;
    }
    // lessonDone LAST and lessonNext LAST: the exercise done, and the button on; LAST is 1
    // after the lesson's last exercise, else 0.
    if (name == "lessonDone" || name == "lessonNext") {
        bool last = false;
        if (count != 1 || !readFlag(arguments[0], last)) {
            refuseArguments(std::string(name) + " takes 1 after the last exercise, else 0");
            return true;
        }
        words = name == "lessonDone" ? exerciseDoneWords(last) : nextExerciseWords(last);
        return true;
    }
    // lessonOpening COUNT: the lesson's opening, for COUNT exercises.
    if (name == "lessonOpening") {
        std::int64_t all = 0;
        if (count != 1 || !readWhole(arguments[0], all) || all < 0) {
            refuseArguments("lessonOpening takes the count of exercises");
            return true;
        }
        words = lessonOpeningWords(all);
        return true;
    }
    words = plainWords(name);
    if (words.empty()) {
        return false;
    }
    if (count != 0) {
        refuseArguments(std::string(name) + " takes no argument");
    }
    return true;
}
