#ifndef LESSON_WORDS_H
#define LESSON_WORDS_H

#include <cstdint>
#include <string>
#include <string_view>

#include "core/sort_forms.h"

// The sentences of a lesson's page, in the chosen language: the exercise shown and what
// makes it done, the way on to the next, the learner's name asked at the start, and the
// results code at the end. An exercise's kind is its word in the lesson file: watch,
// predict, compare, sort or test.

// exerciseWords is the heading of exercise number of count, of kind on values (the values'
// text, one blank between) and, for sort and test, against form: "Exercise 2 of 5: predict
// each step of the sort of 5 1 4 2 8 before it is shown." An unknown kind is a watch.
std::string exerciseWords(std::int64_t number, std::int64_t count, std::string_view kind,
                          SortForm form, std::string_view values);

// exerciseTodoWords says what makes an exercise of kind done: "It is done once its last
// step has been shown."
std::string exerciseTodoWords(std::string_view kind);

// exerciseDoneWords says that the exercise shown is done, and how to go on: to the next
// exercise, or, after the last, to the results.
std::string exerciseDoneWords(bool last);

// nextExerciseWords is the button that goes on: "Next exercise", or "See the results" after
// the last.
std::string nextExerciseWords(bool last);

// lessonOpeningWords opens a lesson of count exercises, before the learner's name is asked.
std::string lessonOpeningWords(std::int64_t count);

// lessonNameWords is the label of the learner's name; lessonStartWords the button that
// starts the lesson.
std::string lessonNameWords();
std::string lessonStartWords();

// lessonOverWords is the heading at the lesson's end; lessonCodeWords the label of the
// results code, which the learner copies and sends.
std::string lessonOverWords();
std::string lessonCodeWords();

#endif
