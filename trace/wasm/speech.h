#ifndef SPEECH_H
#define SPEECH_H

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The sentences that the page asks the module for by name (speakWords, trace_module.cpp):
// each file of sentences answers for its own names, and the module asks them in turn. A
// sentence's arguments come as text, a line each: a number as its digits, a list as its
// items joined by one blank. The words are made by the core's functions, in the language
// that the module speaks (useLanguage).

// speakPageWords puts into words the sentence that name names, made of its arguments in the
// language the module speaks, and returns true; false where it has no sentence of that
// name. Where it cannot read the arguments it calls refuseArguments and returns true.
bool speakPageWords(std::string_view name, const std::vector<std::string_view>& arguments,
                    std::string& words);

// speakYourselfWords is speakPageWords for the sentences of sorting it yourself.
bool speakYourselfWords(std::string_view name, const std::vector<std::string_view>& arguments,
                        std::string& words);

// speakLessonWords is speakPageWords for the sentences of a lesson's page.
bool speakLessonWords(std::string_view name, const std::vector<std::string_view>& arguments,
                      std::string& words);

// refuseArguments notes that the arguments of the sentence asked for cannot be read, and
// why (a line, in English, for the page's developer): speakWords then returns 2 with why,
// whatever the words are. The module is built without exceptions, so that a throw of
// std::invalid_argument cannot be its way.
void refuseArguments(std::string why);

// readWhole reads text as a whole number, its digits after an optional -, into number, and
// is whether it could (nothing else in text, and within std::int64_t).
bool readWhole(std::string_view text, std::int64_t& number);

#endif
