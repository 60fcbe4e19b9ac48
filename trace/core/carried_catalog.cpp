#include "core/carried_catalog.h"

#include <cstring>
#include <utility>

namespace {

// The deepest that a plural rule nests, in parentheses, ! and ?:: a real rule nests a few
// levels, and a hostile one is refused before it can exhaust the stack.
constexpr int deepestRule = 20;

// A reader of a plural rule's text, by recursive descent, one function a level of C's
// precedence, each giving the index of the step it adds, or nothing where the text is not
// an expression.
struct RuleReader {
    std::string_view text;
    std::size_t at = 0;
    int depth = 0;
    PluralRule rule;

    void skipBlanks()
    {
        while (at < text.size() && (text[at] == ' ' || text[at] == '\t' || text[at] == '\n')) {
            ++at;
        }
    }

    // takes is whether the text goes on with token, which it then passes.
    bool takes(std::string_view token)
    {
        skipBlanks();
        if (text.substr(at, token.size()) != token) {
            return false;
        }
        at += token.size();
        return true;
    }

    std::size_t add(PluralOperator what, std::size_t first = 0, std::size_t second = 0,
                    std::size_t third = 0, std::uint64_t number = 0)
    {
        PluralStep step;
        step.what = what;
        step.number = number;
        step.operands[0] = first;
        step.operands[1] = second;
        step.operands[2] = third;
        rule.steps.push_back(step);
        return rule.steps.size() - 1;
    }

    std::optional<std::size_t> primary()
    {
        skipBlanks();
        if (takes("n")) {
            return add(PluralOperator::n);
        }
        if (at < text.size() && text[at] >= '0' && text[at] <= '9') {
            std::uint64_t number = 0;
            while (at < text.size() && text[at] >= '0' && text[at] <= '9') {
                const auto digit = static_cast<std::uint64_t>(text[at] - '0');
                if (number > (UINT64_MAX - digit) / 10) {
                    return std::nullopt;
                }
                number = number * 10 + digit;
                ++at;
            }
            return add(PluralOperator::number, 0, 0, 0, number);
        }
        if (takes("(")) {
            const auto inside = nested(&RuleReader::choice);
            if (!inside || !takes(")")) {
                return std::nullopt;
            }
            return inside;
        }
        return std::nullopt;
    }

    // nested is level read one level deeper, or nothing where that is too deep.
    std::optional<std::size_t> nested(std::optional<std::size_t> (RuleReader::*level)())
    {
        if (depth == deepestRule) {
            return std::nullopt;
        }
        ++depth;
        const auto read = (this->*level)();
        --depth;
        return read;
    }

    std::optional<std::size_t> negation()
    {
        skipBlanks();
        // ! but not the start of !=, which no operand starts with.
        if (at < text.size() && text[at] == '!') {
            ++at;
            const auto operand = nested(&RuleReader::negation);
            if (!operand) {
                return std::nullopt;
            }
            return add(PluralOperator::negation, *operand);
        }
        return primary();
    }

    // A level of binary operators, left to right: the operators' tokens, the longest first,
    // and the next level's reader.
    struct Operator {
        std::string_view token;
        PluralOperator what;
    };

    template <std::size_t count>
    std::optional<std::size_t> binary(const Operator (&operators)[count],
                                      std::optional<std::size_t> (RuleReader::*next)())
    {
        auto left = (this->*next)();
        while (left) {
            const Operator* found = nullptr;
            for (const Operator& op : operators) {
                // < is not the start of <=, nor ! of !=: the longer tokens come first.
                if (takes(op.token)) {
                    found = &op;
                    break;
                }
            }
            if (found == nullptr) {
                return left;
            }
            const auto right = (this->*next)();
            if (!right) {
                return std::nullopt;
            }
            left = add(found->what, *left, *right);
        }
        return left;
    }

    std::optional<std::size_t> product()
    {
        static constexpr Operator operators[] = {{"*", PluralOperator::times},
                                                 {"/", PluralOperator::quotient},
                                                 {"%", PluralOperator::remainder}};
        return binary(operators, &RuleReader::negation);
    }

    std::optional<std::size_t> sum()
    {
        static constexpr Operator operators[] = {{"+", PluralOperator::plus},
                                                 {"-", PluralOperator::minus}};
        return binary(operators, &RuleReader::product);
    }

    std::optional<std::size_t> comparison()
    {
        static constexpr Operator operators[] = {{"<=", PluralOperator::lessOrEqual},
                                                 {">=", PluralOperator::greaterOrEqual},
                                                 {"<", PluralOperator::less},
                                                 {">", PluralOperator::greater}};
        return binary(operators, &RuleReader::sum);
    }

    std::optional<std::size_t> equality()
    {
        static constexpr Operator operators[] = {{"==", PluralOperator::equal},
                                                 {"!=", PluralOperator::unequal}};
        return binary(operators, &RuleReader::comparison);
    }

    std::optional<std::size_t> conjunction()
    {
        static constexpr Operator operators[] = {{"&&", PluralOperator::both}};
        return binary(operators, &RuleReader::equality);
    }

    std::optional<std::size_t> disjunction()
    {
        static constexpr Operator operators[] = {{"||", PluralOperator::either}};
        return binary(operators, &RuleReader::conjunction);
    }

    // choice is C's ?:, which groups from the right: a ? b : c ? d : e.
    std::optional<std::size_t> choice()
    {
        const auto condition = disjunction();
        if (!condition || !takes("?")) {
            return condition;
        }
        const auto yes = nested(&RuleReader::choice);
        if (!yes || !takes(":")) {
            return std::nullopt;
        }
        const auto no = nested(&RuleReader::choice);
        if (!no) {
            return std::nullopt;
        }
        return add(PluralOperator::choice, *condition, *yes, *no);
    }
};

// valueOf is what step does to the values of its operands (already worked out, in values),
// for n.
std::uint64_t valueOf(const PluralStep& step, const std::vector<std::uint64_t>& values,
                      std::uint64_t n)
{
    const std::uint64_t first = values[step.operands[0]];
    const std::uint64_t second = values[step.operands[1]];
    switch (step.what) {
    case PluralOperator::n:
        return n;
    case PluralOperator::number:
        return step.number;
    case PluralOperator::negation:
        return first == 0 ? 1 : 0;
    case PluralOperator::choice:
        return first != 0 ? second : values[step.operands[2]];
    case PluralOperator::both:
        return first != 0 && second != 0 ? 1 : 0;
    case PluralOperator::either:
        return first != 0 || second != 0 ? 1 : 0;
    case PluralOperator::times:
        return first * second;
    case PluralOperator::quotient:
        return second == 0 ? 0 : first / second;
    case PluralOperator::remainder:
        return second == 0 ? 0 : first % second;
    case PluralOperator::plus:
        return first + second;
    case PluralOperator::minus:
        return first - second;
    case PluralOperator::less:
        return first < second ? 1 : 0;
    case PluralOperator::lessOrEqual:
        return first <= second ? 1 : 0;
    case PluralOperator::greater:
        return first > second ? 1 : 0;
    case PluralOperator::greaterOrEqual:
        return first >= second ? 1 : 0;
    case PluralOperator::equal:
        return first == second ? 1 : 0;
    default:  // PluralOperator::unequal, the last one left
        return first != second ? 1 : 0;
    }
}

// englishRule is English's plural rule, n != 1.
PluralRule englishRule()
{
    PluralRule rule;
    rule.steps.resize(3);
    rule.steps[1].what = PluralOperator::number;
    rule.steps[1].number = 1;
    rule.steps[2].what = PluralOperator::unequal;
    rule.steps[2].operands[1] = 1;
    return rule;
}

// A string of a catalog's table: its length and where it is, both checked.
struct Entry {
    std::uint32_t length = 0;
    std::uint32_t offset = 0;
};

std::uint32_t numberAt(const CarriedCatalog& catalog, std::size_t at)
{
    std::uint32_t number = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        const std::size_t byte = catalog.swapped ? i : 3 - i;
        number = (number << 8U) | static_cast<unsigned char>(catalog.bytes[at + byte]);
    }
    return number;
}

// entryAt is the table's entry of index, which must be within the checked table.
Entry entryAt(const CarriedCatalog& catalog, std::uint32_t table, std::uint32_t index)
{
    const std::size_t at = table + std::size_t{8} * index;
    return {numberAt(catalog, at), numberAt(catalog, at + 4)};
}

// holdsString is whether entry's string, and the byte 0 after it, are within the bytes.
bool holdsString(const CarriedCatalog& catalog, Entry entry)
{
    const std::uint64_t end = std::uint64_t{entry.offset} + entry.length;
    return end < catalog.bytes.size() && catalog.bytes[static_cast<std::size_t>(end)] == '\0';
}

const char* stringOf(const CarriedCatalog& catalog, Entry entry)
{
    return catalog.bytes.data() + entry.offset;
}

// headerField is the value of field ("Plural-Forms: ") in the catalog's header, the
// translation of "", up to its line's end; nothing where the header has no such field.
std::optional<std::string_view> headerField(std::string_view header, std::string_view field)
{
    std::size_t start = 0;
    while (start < header.size()) {
        std::size_t end = header.find('\n', start);
        if (end == std::string_view::npos) {
            end = header.size();
        }
        const std::string_view line = header.substr(start, end - start);
        if (line.substr(0, field.size()) == field) {
            return line.substr(field.size());
        }
        start = end + 1;
    }
    return std::nullopt;
}

// readPluralForms reads a Plural-Forms header's value, "nplurals=3; plural=...;", into
// catalog, and is whether it could.
bool readPluralForms(std::string_view value, CarriedCatalog& catalog)
{
    const std::size_t count = value.find("nplurals=");
    const std::size_t rule = value.find("plural=", count == std::string_view::npos ? 0 : count + 9);
    if (count == std::string_view::npos || rule == std::string_view::npos) {
        return false;
    }
    std::size_t at = count + 9;
    std::uint64_t forms = 0;
    while (at < value.size() && value[at] >= '0' && value[at] <= '9' && forms < 1000) {
        forms = forms * 10 + static_cast<std::uint64_t>(value[at] - '0');
        ++at;
    }
    std::string_view expression = value.substr(rule + 7);
    expression = expression.substr(0, expression.find(';'));
    auto plural = readPluralRule(expression);
    if (forms == 0 || forms >= 1000 || !plural) {
        return false;
    }
    catalog.forms = forms;
    catalog.plural = std::move(*plural);
    return true;
}

// found is the index of key's entry among the catalog's originals, which are in order,
// or nothing where it has none.
std::optional<std::uint32_t> found(const CarriedCatalog& catalog, const char* key)
{
    std::uint32_t low = 0;
    std::uint32_t high = catalog.count;
    while (low < high) {
        const std::uint32_t middle = low + (high - low) / 2;
        const int order =
            std::strcmp(stringOf(catalog, entryAt(catalog, catalog.originals, middle)), key);
        if (order == 0) {
            return middle;
        }
        if (order < 0) {
            low = middle + 1;
        } else {
            high = middle;
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<PluralRule> readPluralRule(std::string_view expression)
{
    RuleReader reader{expression, 0, 0, {}};
    const auto whole = reader.choice();
    reader.skipBlanks();
    if (!whole || reader.at != expression.size()) {
        return std::nullopt;
    }
    return std::move(reader.rule);
}

std::uint64_t pluralIndex(const PluralRule& rule, std::uint64_t n)
{
    // Each step's operands come before it, so one walk in order works out every value,
    // with no recursion however deep the rule (and none of C's side effects to skip).
    if (rule.steps.empty()) {
        return n != 1 ? 1 : 0;
    }
    std::vector<std::uint64_t> values(rule.steps.size(), 0);
    for (std::size_t i = 0; i < rule.steps.size(); ++i) {
        values[i] = valueOf(rule.steps[i], values, n);
    }
    return values.back();
}

std::optional<CarriedCatalog> readCarriedCatalog(std::string_view bytes)
{
    // The header: magic, revision, count, the two tables, the hash table's size and place.
    constexpr std::size_t headerSize = 28;
    if (bytes.size() < headerSize) {
        return std::nullopt;
    }
    CarriedCatalog catalog;
    catalog.bytes = bytes;
    const std::uint32_t magic = numberAt(catalog, 0);
    if (magic != 0x950412deU && magic != 0xde120495U) {
        return std::nullopt;
    }
    catalog.swapped = magic == 0xde120495U;
    // The major revision, in the number's upper half, is 0 or 1; the minor may be any.
    if ((numberAt(catalog, 4) >> 16U) > 1) {
        return std::nullopt;
    }
    catalog.count = numberAt(catalog, 8);
    catalog.originals = numberAt(catalog, 12);
    catalog.translations = numberAt(catalog, 16);
    for (const std::uint32_t table : {catalog.originals, catalog.translations}) {
        if (table + std::uint64_t{8} * catalog.count > bytes.size()) {
            return std::nullopt;
        }
    }
    for (std::uint32_t i = 0; i < catalog.count; ++i) {
        const Entry original = entryAt(catalog, catalog.originals, i);
        if (!holdsString(catalog, original) ||
            !holdsString(catalog, entryAt(catalog, catalog.translations, i))) {
            return std::nullopt;
        }
        // In order, each after the one before, so that a search finds each.
        if (i > 0 && std::strcmp(stringOf(catalog, entryAt(catalog, catalog.originals, i - 1)),
                                 stringOf(catalog, original)) >= 0) {
            return std::nullopt;
        }
    }
    catalog.plural = englishRule();
    const auto header = found(catalog, "");
    if (header) {
        const Entry entry = entryAt(catalog, catalog.translations, *header);
        const auto forms =
            headerField(std::string_view(stringOf(catalog, entry), entry.length), "Plural-Forms: ");
        if (forms && !readPluralForms(*forms, catalog)) {
            return std::nullopt;
        }
    }
    return catalog;
}

const char* carriedTranslation(const CarriedCatalog& catalog, const char* key)
{
    const auto index = found(catalog, key);
    return index ? stringOf(catalog, entryAt(catalog, catalog.translations, *index)) : nullptr;
}

const char* carriedPlural(const CarriedCatalog& catalog, const char* one, std::uint64_t count)
{
    const auto index = found(catalog, one);
    if (!index) {
        return nullptr;
    }
    const Entry entry = entryAt(catalog, catalog.translations, *index);
    const std::string_view forms(stringOf(catalog, entry), entry.length);
    std::uint64_t form = pluralIndex(catalog.plural, count);
    if (form >= catalog.forms) {
        form = 0;
    }
    std::size_t start = 0;
    for (; form > 0; --form) {
        const std::size_t end = forms.find('\0', start);
        if (end == std::string_view::npos) {
            return forms.data();
        }
        start = end + 1;
    }
    return forms.data() + start;
}
