#include "scorm/scorm_package.h"

#include <cstddef>

#include "core/crc32.h"

namespace {

// appendLittle appends the low `bytes` bytes of value to out, the lowest first, as zip
// archives hold their numbers.
void appendLittle(std::string& out, std::uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i) {
        out += static_cast<char>((value >> (8U * static_cast<unsigned>(i))) & 0xFFU);
    }
}

// The DOS date of 1980-01-01, the earliest a zip archive holds: its year since 1980 (0),
// its month (1) and its day (1) in bits 9, 5 and 0. Its time, midnight, is 0.
constexpr std::uint32_t earliestDate = (1U << 5U) | 1U;

// The fields that an entry's local header and its central directory's header share, from
// the version needed to extract it (1.0, for a stored file) to the length of its name.
std::string sharedFields(const ZipEntry& entry)
{
    std::string fields;
    appendLittle(fields, 10, 2);  // the version needed: 1.0
    appendLittle(fields, 0, 2);   // no flag
    appendLittle(fields, 0, 2);   // stored
    appendLittle(fields, 0, 2);   // the time
    appendLittle(fields, earliestDate, 2);
    appendLittle(fields, crc32(entry.bytes), 4);
    const auto size = static_cast<std::uint32_t>(entry.bytes.size());
    appendLittle(fields, size, 4);  // compressed, the same
    appendLittle(fields, size, 4);
    appendLittle(fields, static_cast<std::uint32_t>(entry.name.size()), 2);
    return fields;
}

// xmlText is text as XML character data or an attribute's value between double quotes, cut
// to its first `limit` UTF-8 characters, a control character other than a tab (which XML
// 1.0 does not allow, or a newline, which a title does not hold) left out.
std::string xmlText(std::string_view text, std::size_t limit)
{
    std::string out;
    std::size_t characters = 0;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if ((byte & 0xC0U) != 0x80U && characters++ == limit) {  // a character's first byte
            break;
        }
        if (byte < 0x20U && byte != '\t') {
            continue;
        }
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

}  // namespace

std::string zipArchive(const std::vector<ZipEntry>& entries)
{
    std::string archive;
    std::string directory;
    for (const ZipEntry& entry : entries) {
        const auto offset = static_cast<std::uint32_t>(archive.size());
        const std::string fields = sharedFields(entry);
        appendLittle(archive, 0x04034B50U, 4);  // a local file header
        archive += fields;
        appendLittle(archive, 0, 2);  // no extra field
        archive += entry.name;
        archive += entry.bytes;
        appendLittle(directory, 0x02014B50U, 4);  // a central directory's header
        appendLittle(directory, 20, 2);           // made by: MS-DOS, version 2.0
        directory += fields;
        appendLittle(directory, 0, 2);  // no extra field
        appendLittle(directory, 0, 2);  // no comment
        appendLittle(directory, 0, 2);  // on disk 0
        appendLittle(directory, 0, 2);  // no internal attribute
        appendLittle(directory, 0, 4);  // no external attribute
        appendLittle(directory, offset, 4);
        directory += entry.name;
    }
    const auto count = static_cast<std::uint32_t>(entries.size());
    const auto start = static_cast<std::uint32_t>(archive.size());
    archive += directory;
    appendLittle(archive, 0x06054B50U, 4);  // the end of the central directory
    appendLittle(archive, 0, 2);            // this disk
    appendLittle(archive, 0, 2);            // the directory's disk
    appendLittle(archive, count, 2);        // the entries on this disk
    appendLittle(archive, count, 2);        // in all
    appendLittle(archive, static_cast<std::uint32_t>(directory.size()), 4);
    appendLittle(archive, start, 4);
    appendLittle(archive, 0, 2);  // no comment
    return archive;
}

std::string scormManifest(std::string_view title)
{
    const std::string shown = xmlText(title, 200);
    const std::string page(scormPageName);
    // No adlcp:masteryscore: the page says itself whether the learner passed, and a
    // platform given one would judge the status by the score instead.
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<manifest identifier=\"bubble_trace\" version=\"1.0\"\n"
           "          xmlns=\"http://www.imsproject.org/xsd/imscp_rootv1p1p2\"\n"
           "          xmlns:adlcp=\"http://www.adlnet.org/xsd/adlcp_rootv1p2\">\n"
           "  <metadata>\n"
           "    <schema>ADL SCORM</schema>\n"
           "    <schemaversion>1.2</schemaversion>\n"
           "  </metadata>\n"
           "  <organizations default=\"lesson\">\n"
           "    <organization identifier=\"lesson\">\n"
           "      <title>" +
           shown +
           "</title>\n"
           "      <item identifier=\"lesson_page\" identifierref=\"page\">\n"
           "        <title>" +
           shown +
           "</title>\n"
           "      </item>\n"
           "    </organization>\n"
           "  </organizations>\n"
           "  <resources>\n"
           "    <resource identifier=\"page\" type=\"webcontent\" adlcp:scormtype=\"sco\" href=\"" +
           page +
           "\">\n"
           "      <file href=\"" +
           page +
           "\"/>\n"
           "    </resource>\n"
           "  </resources>\n"
           "</manifest>\n";
}

std::string scormPackage(std::string_view page, std::string_view title)
{
    std::vector<ZipEntry> entries;
    entries.push_back({"imsmanifest.xml", scormManifest(title)});
    entries.push_back({std::string(scormPageName), std::string(page)});
    return zipArchive(entries);
}
