#pragma once

#include <string>
#include <string_view>

namespace tessel {

// Conversion between the UTF-8 of the table boundary and the library's
// UTF-16 text.
class Utf8 {
public:
    // Each maximal invalid subpart of the input becomes one U+FFFD.
    static std::u16string decode(std::string_view utf8);
    // The same into out, replacing its text: a buffer used again keeps its
    // room.
    static void decodeInto(std::string_view utf8, std::u16string& out);
    // A lone surrogate becomes U+FFFD; a surrogate pair one 4-byte sequence.
    static std::string encode(std::u16string_view utf16);
};

} // namespace tessel
