#include <cstdint>
#include <cstdio>
#include <iostream>
#include <limits>
#include <streambuf>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <unistd.h>

#include "array_routines.h"

namespace {

constexpr std::int32_t minValue = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t maxValue = std::numeric_limits<std::int32_t>::max();

// Runs printValues with file descriptor 1 sent to a temporary file, and returns what
// reached the file by the time the call returned: text still held in a buffer is missing.
std::string writtenByPrintValues(const std::int32_t* values, std::int32_t count)
{
    std::cout.flush();
    std::fflush(stdout);
    std::FILE* capture = std::tmpfile();
    const int savedStdout = dup(STDOUT_FILENO);
    dup2(fileno(capture), STDOUT_FILENO);

    printValues(values, count);

    std::string written;
    std::rewind(capture);
    for (int c = std::fgetc(capture); c != EOF; c = std::fgetc(capture)) {
        written.push_back(static_cast<char>(c));
    }
    std::cout.flush();
    std::fflush(stdout);
    dup2(savedStdout, STDOUT_FILENO);
    close(savedStdout);
    std::fclose(capture);
    return written;
}

std::string writtenByPrintValues(const std::vector<std::int32_t>& values)
{
    return writtenByPrintValues(values.data(), static_cast<std::int32_t>(values.size()));
}

TEST(PrintValues, WritesEachValueAndABlankThenEndsTheLine)
{
    struct Case {
        std::vector<std::int32_t> values;
        std::string line;
    };
    const std::vector<Case> cases = {
        {{}, "\n"},
        {{5}, "5 \n"},
        {{7, 2, 3, 8, 9, 1}, "7 2 3 8 9 1 \n"},
        {{1, 2, 3, 7, 8, 9}, "1 2 3 7 8 9 \n"},
        {{-12, 0}, "-12 0 \n"},
        {{minValue, maxValue}, "-2147483648 2147483647 \n"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(writtenByPrintValues(c.values), c.line);
    }
}

// A null array shows that nothing is read: any access would crash, or be reported by the
// sanitizers.
TEST(PrintValues, CountsOfZeroOrLessWriteOnlyTheNewline)
{
    for (const std::int32_t count : {minValue, -1, 0}) {
        EXPECT_EQ(writtenByPrintValues(nullptr, count), "\n") << "count " << count;
    }
}

// Records the text written through it and the length of that text at each flush.
class FlushRecorder : public std::streambuf {
public:
    std::string text;
    std::vector<std::size_t> flushedAt;

protected:
    int_type overflow(int_type c) override
    {
        text.push_back(traits_type::to_char_type(c));
        return c;
    }

    int sync() override
    {
        flushedAt.push_back(text.size());
        return 0;
    }
};

TEST(PrintValues, FlushesOnceAfterTheNewline)
{
    const std::vector<std::int32_t> values = {7, 2, 3, 8, 9, 1};
    FlushRecorder recorder;
    std::streambuf* const original = std::cout.rdbuf(&recorder);

    printValues(values.data(), static_cast<std::int32_t>(values.size()));

    std::cout.rdbuf(original);
    EXPECT_EQ(recorder.text, "7 2 3 8 9 1 \n");
    EXPECT_EQ(recorder.flushedAt, std::vector<std::size_t>{recorder.text.size()});
}

}  // namespace
