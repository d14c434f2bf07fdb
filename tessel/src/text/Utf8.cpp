/*
 * Converts text between UTF-8 and UTF-16. Both directions move ASCII in whole runs and handle
 * other characters one at a time. Decoding classifies the lead byte, checks each following byte
 * against its allowed range and appends one or two units; encoding joins a surrogate pair first
 * and then splits the code point into bytes. Malformed input turns into U+FFFD and the loop goes
 * on, so the caller gets no error.
 */
#include "text/Utf8.h"

#include <cstdint>

namespace tessel {

namespace {

constexpr char16_t replacementCharacter = 0xFFFD;

// Allowed range of the second byte after a lead byte; the later continuation
// bytes are always 0x80..0xBF.
struct LeadByte {
    // Zero marks a byte that cannot start a multi-byte sequence.
    int length = 0;
    unsigned char secondLow = 0x80;
    unsigned char secondHigh = 0xBF;
};

LeadByte classify(unsigned char lead)
{
    // C0 and C1 are left out because they could only encode ASCII in two bytes.
    if (lead >= 0xC2 && lead <= 0xDF)
        return {2};
    // A second byte below A0 would encode a value under U+0800, which belongs in a shorter
    // sequence.
    if (lead == 0xE0)
        return {3, 0xA0, 0xBF};
    // Tested ahead of the E1..EF range, which contains ED.
    if (lead == 0xED)
        return {3, 0x80, 0x9F}; // excludes the surrogates
    if (lead >= 0xE1 && lead <= 0xEF)
        return {3};
    if (lead == 0xF0)
        return {4, 0x90, 0xBF};
    if (lead == 0xF4)
        return {4, 0x80, 0x8F}; // stays below U+110000
    if (lead >= 0xF1 && lead <= 0xF3)
        return {4};
    // Left over are stray continuation bytes, C0, C1 and F5..FF.
    return {};
}

void appendCodePoint(std::u16string& out, char32_t codePoint)
{
    if (codePoint < 0x10000) {
        out.push_back(static_cast<char16_t>(codePoint));
        return;
    }
    // U+1F600 leaves 0xF600, whose upper bits 0x3D and lower ten bits 0x200 give D83D DE00.
    codePoint -= 0x10000;
    out.push_back(static_cast<char16_t>(0xD800 + (codePoint >> 10)));
    out.push_back(static_cast<char16_t>(0xDC00 + (codePoint & 0x3FF)));
}

} // namespace

std::u16string Utf8::decode(std::string_view utf8)
{
    std::u16string out;
    decodeInto(utf8, out);
    return out;
}

void Utf8::decodeInto(std::string_view utf8, std::u16string& out)
{
    out.clear();
    // Enough for any input, since a sequence never yields more units than it has bytes.
    out.reserve(utf8.size());
    std::size_t i = 0;
    while (i < utf8.size()) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        if (lead < 0x80) {
            // A run of ASCII, as most ids and labels are, widened in one go.
            std::size_t end = i + 1;
            while (end < utf8.size() && static_cast<unsigned char>(utf8[end]) < 0x80)
                ++end;
            // Written in place: appending the range would first build it as
            // a string of its own.
            const std::size_t at = out.size();
            out.resize(at + (end - i));
            char16_t* to = out.data() + at;
            for (std::size_t k = i; k < end; ++k)
                *to++ = static_cast<unsigned char>(utf8[k]);
            i = end;
            continue;
        }
        const LeadByte kind = classify(lead);
        if (kind.length == 0) {
            out.push_back(replacementCharacter);
            ++i;
            continue;
        }
        // Keeps the payload bits of the lead, with mask 0x1F, 0x0F or 0x07 for lengths 2, 3 and 4.
        // E2 82 AC starts as 2, becomes 0x82 and ends as 0x20AC.
        char32_t codePoint = lead & (0xFF >> (kind.length + 1));
        std::size_t next = i + 1;
        int accepted = 1;
        for (; accepted < kind.length && next < utf8.size(); ++accepted, ++next) {
            const auto byte = static_cast<unsigned char>(utf8[next]);
            const unsigned char low = accepted == 1 ? kind.secondLow : 0x80;
            const unsigned char high = accepted == 1 ? kind.secondHigh : 0xBF;
            if (byte < low || byte > high)
                break;
            codePoint = (codePoint << 6) | (byte & 0x3F);
        }
        if (accepted == kind.length)
            appendCodePoint(out, codePoint);
        else
            out.push_back(replacementCharacter); // the maximal subpart, once
        // A rejected byte is not consumed but read again as a lead: E2 82 41 gives U+FFFD and then
        // "A".
        i = next;
    }
}

std::string Utf8::encode(std::u16string_view utf16)
{
    std::string out;
    out.reserve(utf16.size());
    for (std::size_t i = 0; i < utf16.size(); ++i) {
        // A run of ASCII, the common case of ids, is copied in one go.
        std::size_t end = i;
        while (end < utf16.size() && utf16[end] < 0x80)
            ++end;
        if (end > i) {
            const std::size_t at = out.size();
            out.resize(at + (end - i));
            for (std::size_t k = i; k < end; ++k)
                out[at + (k - i)] = static_cast<char>(utf16[k]);
            // One short of end, because the loop's own increment follows.
            i = end - 1;
            continue;
        }
        char32_t c = utf16[i];
        // The length is tested before the next unit is read. D83D DE00 gives 0x10000 + 0xF400 +
        // 0x200 = 0x1F600.
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < utf16.size() && utf16[i + 1] >= 0xDC00 && utf16[i + 1] <= 0xDFFF) {
            c = 0x10000 + ((c - 0xD800) << 10) + (utf16[i + 1] - 0xDC00);
            ++i;
        } else if (c >= 0xD800 && c <= 0xDFFF) {
            // Only this one unit is replaced; the one after it is judged on its own.
            c = replacementCharacter;
        }
        if (c < 0x80) {
            out.push_back(static_cast<char>(c));
        } else if (c < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (c >> 6)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else if (c < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | (c >> 12)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else {
            // U+1F600 comes out as F0 9F 98 80.
            out.push_back(static_cast<char>(0xF0 | (c >> 18)));
            out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
    }
    return out;
}

} // namespace tessel
