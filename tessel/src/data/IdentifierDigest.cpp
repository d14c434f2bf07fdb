#include "data/IdentifierDigest.h"

#include "data/TypedIdentifier.h"
#include "runtime/Cast.h"
#include "runtime/Error.h"
#include "text/Utf8.h"

#include <openssl/evp.h>

#include <algorithm>
#include <vector>

namespace tessel {

namespace {

const EVP_MD* sha256()
{
    // Fetched once and kept: the fetched method holds no per-call state.
    static const EVP_MD* const method = EVP_MD_fetch(nullptr, "SHA256", nullptr);
    return method;
}

// One digest context per thread, set up again for every id: making and
// freeing a context for each cost about as much as the hashing itself.
class DigestContext {
public:
    DigestContext() : context_(EVP_MD_CTX_new()) {}
    ~DigestContext() { EVP_MD_CTX_free(context_); }
    DigestContext(const DigestContext&) = delete;
    DigestContext& operator=(const DigestContext&) = delete;

    bool digest(const std::string& bytes, unsigned char* digest, unsigned int* length)
    {
        return context_ && sha256() && EVP_DigestInit_ex2(context_, sha256(), nullptr) == 1
            && EVP_DigestUpdate(context_, bytes.data(), bytes.size()) == 1
            && EVP_DigestFinal_ex(context_, digest, length) == 1;
    }

private:
    EVP_MD_CTX* const context_;
};

} // namespace

void IdentifierDigest::warmUp()
{
    sha256();
}

std::u16string IdentifierDigest::generateId(const ObjectList& mediaIds)
{
    std::vector<const MediaId*> typed;
    typed.reserve(mediaIds.elements().size());
    for (const auto& element : mediaIds.elements())
        typed.push_back(&as<MediaId>(element.get(), "A media identifier"));
    return generateId(std::move(typed));
}

std::u16string IdentifierDigest::generateId(std::vector<const MediaId*> sorted)
{
    for (const MediaId* id : sorted)
        if (!id)
            throw NullPointerError("A media identifier is null");
    // Ids that compare equal have equal texts, so their order among each
    // other never shows in the joined text: no stable sort is needed.
    // Members come in capture order, which is often the order of their ids
    // already: one pass tells, where sorting would compare them all again.
    const auto before = [](const MediaId* a, const MediaId* b) { return a->compareTo(*b) < 0; };
    if (!std::is_sorted(sorted.begin(), sorted.end(), before))
        std::sort(sorted.begin(), sorted.end(), before);

    // The UTF-8 bytes of the joined values, in room kept per thread. Ids are
    // ASCII as a rule and are copied unit by unit; any other text is joined
    // first and encoded whole, so that a pair of surrogates split between
    // two ids still makes one character.
    thread_local std::string kept;
    std::string& bytes = kept;
    std::size_t total = 0;
    for (const MediaId* id : sorted)
        total += id->value().size();
    bytes.resize(total);
    char* to = bytes.data();
    char16_t units = 0;
    for (const MediaId* id : sorted) {
        const std::u16string& value = id->value();
        const char16_t* from = value.data();
        for (std::size_t k = 0, n = value.size(); k < n; ++k) {
            units |= from[k];
            to[k] = static_cast<char>(from[k]);
        }
        to += value.size();
    }
    const bool ascii = units < 0x80;
    if (!ascii) {
        std::u16string joined;
        for (const MediaId* id : sorted)
            joined += id->value();
        bytes = Utf8::encode(joined);
    }

    std::u16string id = digestOfJoined(bytes);
    keepRoom(bytes);
    return id;
}

std::u16string IdentifierDigest::digestOfJoined(const std::string& bytes)
{
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    thread_local DigestContext context;
    if (!context.digest(bytes, digest, &length))
        throw Error("DigestError", "SHA-256 is not available");

    static const char16_t hexDigits[] = u"0123456789abcdef";
    char16_t hex[2 * EVP_MAX_MD_SIZE];
    for (unsigned int i = 0; i < length; ++i) {
        hex[2 * i] = hexDigits[digest[i] >> 4];
        hex[2 * i + 1] = hexDigits[digest[i] & 0x0F];
    }
    return std::u16string(hex, 2 * length);
}

void IdentifierDigest::keepRoom(std::string& bytes)
{
    // Room for the joined ids of a group of a few hundred photos stays with
    // the thread from call to call; that of a very large group does not.
    constexpr std::size_t keptBytes = 16 * 1024;
    if (bytes.capacity() > keptBytes)
        std::string().swap(bytes);
}

} // namespace tessel
