#ifndef SCORM_PACKAGE_H
#define SCORM_PACKAGE_H

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The package a learning platform imports: a page and its manifest in the content packaging
// of SCORM 1.2, as one zip archive.

// One file of a zip archive: its name in the archive and its bytes.
struct ZipEntry {
    std::string name;
    std::string bytes;
};

// zipArchive is the zip archive of entries, in their order, each stored as it is (method
// 0, no compression) with its CRC-32, dated 1980-01-01 00:00 so that the same entries make
// the same bytes. Each name is ASCII; each entry, and the archive, under 4 GiB; fewer than
// 65,535 entries.
std::string zipArchive(const std::vector<ZipEntry>& entries);

// The name of the page in the package, which its manifest's resource launches.
constexpr std::string_view scormPageName = "index.html";

// scormManifest is the imsmanifest.xml of a package of SCORM 1.2 that holds one SCO, the
// page scormPageName, titled title: the metadata's schema "ADL SCORM" 1.2, one
// organization of one item, and one resource of scormtype "sco" with its one file. The
// title is UTF-8; it is written as XML text, cut to its first 200 characters (the length a
// platform must keep), a control character other than a tab left out.
std::string scormManifest(std::string_view title);

// scormPackage is the zip archive of the package: scormManifest(title) as
// imsmanifest.xml, and page, the HTML page, as scormPageName.
std::string scormPackage(std::string_view page, std::string_view title);

#endif
