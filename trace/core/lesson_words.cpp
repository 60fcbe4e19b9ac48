/*
 * Supplies the text of a lesson's page, each function returning one whole sentence or label looked
 * up through say or sayCount. The functions share no state and can be called in any order. Those
 * that take a kind compare it with the words of the lesson file and treat whatever they do not
 * know as a watch.
 */
#include "core/lesson_words.h"

#include "core/catalog.h"

namespace {

// formPhrase is form in a few words, as the diagnosis names it among the ideas.
std::string formPhrase(SortForm form)
{
    // The default takes SortForm::both, and any form added without a case of its own.
    switch (form) {
    case SortForm::textbook:
        return say("the textbook form");
    case SortForm::earlyEnd:
        return say("the form with the early end alone");
    case SortForm::shorterPasses:
        return say("the form with shorter passes alone");
    default:
        return say("the sort with both shorter passes and the early end");
    }
}

}  // namespace

// The numbered places let a translation put the number, the count and the values in another order.
std::string exerciseWords(std::int64_t number, std::int64_t count, std::string_view kind,
                          SortForm form, std::string_view values)
{
    const std::string n = std::to_string(number);
    const std::string all = std::to_string(count);
    // Worked out for every kind, but only the sentences for sort and test use it.
    const std::string formWords = formPhrase(form);
    if (kind == "predict") {
        return say(
            "Exercise %1$s of %2$s: predict each step of the sort of %3$s before it is shown.",
            {n, all, values});
    }
    if (kind == "compare") {
        return say("Exercise %1$s of %2$s: compare the four forms of the sort on %3$s, and predict "
                   "what each refinement saves.",
                   {n, all, values});
    }
    if (kind == "sort") {
        // TRANSLATORS: %4$s is a form of the sort: "the form with the early end alone".
        return say("Exercise %1$s of %2$s: sort %3$s yourself as %4$s does; each wrong move is "
                   "answered and fixed.",
                   {n, all, values, formWords});
    }
    if (kind == "test") {
        // TRANSLATORS: %4$s is a form of the sort: "the form with the early end alone".
        return say("Exercise %1$s of %2$s, a test: sort %3$s yourself as %4$s does; nothing is "
                   "judged until you say the sort is over.",
                   {n, all, values, formWords});
    }
    // Reached by watch and by unknown kinds; exerciseTodoWords must fall back the same way, or the
    // heading and the condition for being done would disagree.
    return say("Exercise %1$s of %2$s: watch the sort of %3$s.", {n, all, values});
}

std::string exerciseTodoWords(std::string_view kind)
{
    if (kind == "predict" || kind == "compare") {
        return say("It is done once every question has been answered or skipped.");
    }
    if (kind == "sort" || kind == "test") {
        return say("It is done once you say that the sort is over.");
    }
    return say("It is done once its last step has been shown.");
}

std::string exerciseDoneWords(bool last)
{
    // Give this and nextExerciseWords the same last, since this sentence points to the button that
    // the other one labels.
    return last ? say("Done: N, or the button below, shows your results.")
                : say("Done: N, or the button below, goes on to the next exercise.");
}

std::string nextExerciseWords(bool last)
{
    return last ? say("See the results") : say("Next exercise");
}

std::string lessonOpeningWords(std::int64_t count)
{
    // Both wordings are passed with the count, so that one exercise reads "1 exercise" and five
    // read "5 exercises".
    return sayCount("This lesson has %1$s exercise, each shown once the one before it is done.",
                    "This lesson has %1$s exercises, each shown once the one before it is done.",
                    count);
}

std::string lessonNameWords()
{
    return say("Your name (if you wish)");
}

std::string lessonStartWords()
{
    return say("Start the lesson");
}

std::string lessonOverWords()
{
    return say("The lesson is over");
}

std::string lessonCodeWords()
{
    return say("Your results code: copy it and send it to your teacher");
}
