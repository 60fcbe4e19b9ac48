#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "core/crc32.h"
#include "scorm/scorm_package.h"

namespace {

// The check values of CRC-32 that the zip format's readers agree on.
TEST(ScormPackage, ChecksBytesByTheCrc32OfZip)
{
    EXPECT_EQ(crc32(""), 0U);
    EXPECT_EQ(crc32("a"), 0xE8B7BE43U);
    EXPECT_EQ(crc32("123456789"), 0xCBF43926U);
    EXPECT_EQ(crc32("The quick brown fox jumps over the lazy dog"), 0x414FA339U);
    EXPECT_EQ(crc32(std::string("\x00\xff", 2)), 0x6CDBFD72U);
}

// The number of `bytes` bytes at offset of archive, the lowest first.
std::uint32_t little(std::string_view archive, std::size_t offset, int bytes)
{
    std::uint32_t value = 0;
    for (int i = bytes - 1; i >= 0; --i) {
        value = (value << 8U) |
                static_cast<unsigned char>(archive.at(offset + static_cast<std::size_t>(i)));
    }
    return value;
}

// An entry as a reader finds it: through the end of the central directory, its header
// there, and its local header.
struct ReadEntry {
    std::string name;
    std::string bytes;
    std::uint32_t crc = 0;
};

// readZip reads archive as an unzipping program does, and checks each field that the
// writer promises: stored, dated 1980-01-01 00:00, the two headers alike, the sizes and
// the CRC-32 true of the bytes.
std::vector<ReadEntry> readZip(std::string_view archive)
{
    std::vector<ReadEntry> entries;
    const std::size_t end = archive.size() - 22;
    EXPECT_EQ(little(archive, end, 4), 0x06054B50U);
    const std::uint32_t count = little(archive, end + 8, 2);
    EXPECT_EQ(little(archive, end + 10, 2), count);
    const std::size_t start = little(archive, end + 16, 4);
    EXPECT_EQ(start + little(archive, end + 12, 4), end);
    EXPECT_EQ(little(archive, end + 20, 2), 0U);  // no comment
    std::size_t at = start;
    for (std::uint32_t i = 0; i < count; ++i) {
        EXPECT_EQ(little(archive, at, 4), 0x02014B50U);
        const std::size_t local = little(archive, at + 42, 4);
        EXPECT_EQ(little(archive, local, 4), 0x04034B50U);
        // From the version needed to the name's length, the two headers say the same.
        EXPECT_EQ(archive.substr(at + 6, 24), archive.substr(local + 4, 24));
        EXPECT_EQ(little(archive, local + 4, 2), 10U);  // version 1.0 to extract
        EXPECT_EQ(little(archive, local + 8, 2), 0U);   // stored
        EXPECT_EQ(little(archive, local + 10, 4), 0x00210000U);
        const std::size_t size = little(archive, local + 22, 4);
        EXPECT_EQ(little(archive, local + 18, 4), size);
        const std::size_t nameLength = little(archive, local + 26, 2);
        const std::size_t extra = little(archive, local + 28, 2);
        ReadEntry entry;
        entry.name = std::string(archive.substr(local + 30, nameLength));
        entry.bytes = std::string(archive.substr(local + 30 + nameLength + extra, size));
        entry.crc = little(archive, local + 14, 4);
        EXPECT_EQ(entry.crc, crc32(entry.bytes)) << entry.name;
        EXPECT_EQ(archive.substr(at + 46, nameLength), entry.name);
        at += 46 + nameLength + little(archive, at + 30, 2) + little(archive, at + 32, 2);
        entries.push_back(entry);
    }
    EXPECT_EQ(at, end);
    return entries;
}

// Each entry read back as it was written, in its order; none at all is the end alone.
TEST(ScormPackage, ZipsEachEntryStoredAsItIs)
{
    EXPECT_EQ(zipArchive({}), std::string("PK\x05\x06", 4) + std::string(18, '\0'));
    const std::vector<ZipEntry> entries = {
        {"imsmanifest.xml", "<manifest/>\n"},
        {"empty", ""},
        {"index.html", std::string(70000, 'x') + std::string("\x00\xff", 2)},
    };
    const std::vector<ReadEntry> read = readZip(zipArchive(entries));
    ASSERT_EQ(read.size(), entries.size());
    for (std::size_t i = 0; i < entries.size(); ++i) {
        EXPECT_EQ(read[i].name, entries[i].name);
        EXPECT_EQ(read[i].bytes, entries[i].bytes) << entries[i].name;
    }
    EXPECT_EQ(zipArchive(entries), zipArchive(entries));
}

// The manifest names the page as the one SCO, its title written as XML text.
TEST(ScormPackage, TitlesTheManifestAsXmlText)
{
    struct Case {
        std::string title;
        std::string written;
    };
    const std::string twoHundred(200, 'a');
    std::string polish;
    for (int i = 0; i < 201; ++i) {
        polish += "ż";
    }
    const std::vector<Case> cases = {
        {"Bubble sort of 5 values", "Bubble sort of 5 values"},
        {"Tom & Jerry's <sort> \"early\"", "Tom &amp; Jerry's &lt;sort&gt; &quot;early&quot;"},
        {"tab\tkept, bell\a and escape\x1b[2J left out", "tab\tkept, bell and escape[2J left out"},
        {twoHundred, twoHundred},
        {twoHundred + "b", twoHundred},
        {polish, polish.substr(0, 400)},
        {"", ""},
    };
    for (const Case& c : cases) {
        const std::string manifest = scormManifest(c.title);
        const std::string title = "<title>" + c.written + "</title>";
        const std::size_t first = manifest.find(title);
        ASSERT_NE(first, std::string::npos) << c.title;
        // The organization's and its item's.
        EXPECT_NE(manifest.find(title, first + 1), std::string::npos) << c.title;
    }
    const std::string manifest = scormManifest("x");
    for (const char* part : {"<schema>ADL SCORM</schema>",
                             "<schemaversion>1.2</schemaversion>",
                             "adlcp:scormtype=\"sco\" href=\"index.html\"",
                             "<file href=\"index.html\"/>"}) {
        EXPECT_NE(manifest.find(part), std::string::npos) << part;
    }
}

// The package: the manifest, then the page as it was given.
TEST(ScormPackage, PacksTheManifestAndThePage)
{
    const std::string page = "<!DOCTYPE html>\n<title>x</title>\n";
    const std::vector<ReadEntry> read = readZip(scormPackage(page, "Lesson"));
    ASSERT_EQ(read.size(), 2U);
    EXPECT_EQ(read[0].name, "imsmanifest.xml");
    EXPECT_EQ(read[0].bytes, scormManifest("Lesson"));
    EXPECT_EQ(read[1].name, scormPageName);
    EXPECT_EQ(read[1].bytes, page);
}

}  // namespace
