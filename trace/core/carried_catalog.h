#ifndef CARRIED_CATALOG_H
#define CARRIED_CATALOG_H

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

// A gettext catalog carried as the bytes of its .mo file, as msgfmt writes it, read where
// the C library has no gettext (the page's module): the file's header (its magic number,
// in either byte order, the count of entries and where the tables of originals and of
// translations are), each entry's original and translation, and the rule of its plural
// forms, the C expression of its Plural-Forms header. An entry with a context is keyed as
// gettext keys it: the context, byte 4, and the sentence. The bytes are the caller's, and
// must outlive what is read of them; hostile bytes are refused, never read out of bounds.

// What a step of a plural rule is: n, a number, or an operator of C's over the steps
// before it (choice is ?:).
enum class PluralOperator {
    n,
    number,
    negation,
    times,
    quotient,
    remainder,
    plus,
    minus,
    less,
    lessOrEqual,
    greater,
    greaterOrEqual,
    equal,
    unequal,
    both,
    either,
    choice
};

// One step of a plural rule: its operator, its number, and the steps it takes, by index
// (the condition and the two ways of a choice).
struct PluralStep {
    PluralOperator what = PluralOperator::n;
    std::uint64_t number = 0;
    std::size_t operands[3] = {0, 0, 0};
};

// A plural rule read: its steps, the last of them the whole expression's.
struct PluralRule {
    std::vector<PluralStep> steps;
};

// readPluralRule reads expression, the plural= of a Plural-Forms header ("n != 1",
// "(n==1 ? 0 : n%10>=2 && n%10<=4 && (n%100<10 || n%100>=20) ? 1 : 2)"): n, whole numbers,
// parentheses, ! and the binary operators * / % + - < <= > >= == != && || and ?:, with C's
// precedence; blanks between them. Nothing where it is no such expression.
std::optional<PluralRule> readPluralRule(std::string_view expression);

// pluralIndex is the rule's value for n, computed as gettext does, in unsigned arithmetic
// (a division by 0 is 0); a rule of no steps is English's, n != 1.
std::uint64_t pluralIndex(const PluralRule& rule, std::uint64_t n);

// A catalog read from its .mo bytes.
struct CarriedCatalog {
    std::string_view bytes;
    bool swapped = false;  // whether its numbers are in the other byte order than little-endian
    std::uint32_t count = 0;
    std::uint32_t originals = 0;     // where the table of originals starts
    std::uint32_t translations = 0;  // and the table of translations
    std::uint64_t forms = 2;         // how many plural forms the language has
    PluralRule plural;
};

// readCarriedCatalog reads bytes as a .mo file: nothing where they are none (too short, the
// wrong magic number or revision, a table or a string out of the bytes or without its
// closing byte 0, originals not in order, a Plural-Forms header that cannot be read). A
// catalog without Plural-Forms has English's rule, two forms, n != 1.
std::optional<CarriedCatalog> readCarriedCatalog(std::string_view bytes);

// carriedTranslation is the translation of key in catalog (its first form for a sentence
// with plural forms), or nullptr where the catalog has no such entry.
const char* carriedTranslation(const CarriedCatalog& catalog, const char* key);

// carriedPlural is the form for count of the sentence whose singular is one, by the
// catalog's plural rule, or nullptr where the catalog has no such entry. A rule that
// names a form the entry lacks gives its first, as gettext does.
const char* carriedPlural(const CarriedCatalog& catalog, const char* one, std::uint64_t count);

#endif
