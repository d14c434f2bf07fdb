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
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const MediaId* a, const MediaId* b) { return a->compareTo(*b) < 0; });

    std::size_t joinedLength = 0;
    for (const MediaId* id : sorted)
        joinedLength += id->value().size();
    std::u16string joined;
    joined.reserve(joinedLength);
    for (const MediaId* id : sorted)
        joined += id->value();
    const std::string bytes = Utf8::encode(joined);

    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    thread_local DigestContext context;
    if (!context.digest(bytes, digest, &length))
        throw Error("DigestError", "SHA-256 is not available");

    static const char16_t hexDigits[] = u"0123456789abcdef";
    std::u16string hex;
    hex.reserve(2 * length);
    for (unsigned int i = 0; i < length; ++i) {
        hex.push_back(hexDigits[digest[i] >> 4]);
        hex.push_back(hexDigits[digest[i] & 0x0F]);
    }
    return hex;
}

} // namespace tessel
