#ifndef LANGUAGE_H
#define LANGUAGE_H

// The language that bubble_trace speaks, chosen as every gettext program chooses it:
// LANGUAGE (a list such as "pl:es", which an English ends: "en:pl" is English), else
// LC_ALL, LC_MESSAGES or LANG, English where the catalog has none of them.

// chooseLanguage sets the process's locale from the environment and binds the catalog
// (core/catalog.h) to its folder: the build's, "locale" beside the executable, or else
// the installed one, installedFolder, a path from the executable's folder
// ("../share/locale"), or, should the executable's path be unknown, fallbackFolder.
// glibc reads LANGUAGE only in a locale other than C, so where no variable names a
// locale (a fresh machine's "C"), or where the one named is not installed, and LANGUAGE
// is set, the messages and the characters are C.UTF-8's, in which it is read. LC_ALL,
// LC_MESSAGES or LANG of "C" or "POSIX" still asks for English, as POSIX has it.
void chooseLanguage(const char* installedFolder, const char* fallbackFolder);

#endif
