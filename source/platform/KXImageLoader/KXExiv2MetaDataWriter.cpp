/*
 * Rebuilds the metadata of an encoded image held in memory: the source photo's EXIF and XMP data
 * are decoded, the entries that must describe the new file are put over them, and Exiv2 writes the
 * result into the image. The order of the steps in write matters, because the own entries have to
 * replace decoded ones and the resolution is read from the encoded bytes before these are
 * replaced. The caller's array is assigned only once the finished bytes have been read back, so a
 * failure leaves it as it was.
 */
#include "KXExiv2MetaDataWriter.h"

#include "KXExiv2Setup.h"
#include "KXMetaDataBackend.h"

#include <type_traits>

// Exiv2 0.27 hands out std::auto_ptr, deprecated in C++17.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
#include <exiv2/exiv2.hpp>

namespace {
// setOwnEntries hands the result straight to Exiv2 as a key, so a new enumerator of KXMetaDataText
// needs its case here.
const char* exifKeyOf(KXMetaDataText field)
{
    switch (field) {
    case KXMetaDataText::Description:
        return "Exif.Image.ImageDescription";
    case KXMetaDataText::Title:
        return "Exif.Image.DocumentName";
    case KXMetaDataText::Software:
        return "Exif.Image.Software";
    }
    return nullptr;
}

// Metadata read without blocks pass as two empty containers, which is a success. Only the XMP
// parser's return code decides the result here; an exception from either parser ends in the catch
// of write.
bool decodeSource(const KXMetaData& data, Exiv2::ExifData* exif, Exiv2::XmpData* xmp)
{
    const QByteArray block = data.exifBlock();
    if (!block.isEmpty()) {
        const auto* bytes = reinterpret_cast<const Exiv2::byte*>(block.constData());
        Exiv2::ExifParser::decode(*exif, bytes, uint32_t(block.size()));
    }
    const QByteArray packet = data.xmpPacket();
    return packet.isEmpty() || Exiv2::XmpParser::decode(*xmp, packet.toStdString()) == 0;
}

// The density of the JFIF header that starts a JPEG as Qt encodes it:
// unit 1 dots per inch, 2 dots per centimetre; false for none.
bool jfifDensity(const QByteArray& encoded, int* unit, int* x, int* y)
{
    // A plain char may be signed, and 0xFF would then compare as -1; the cast keeps each byte
    // within 0 to 255.
    const auto byteAt = [&encoded](int i) { return int(uchar(encoded.at(i))); };
    // The size test comes first because the reads below go up to index 17. The comparison covers
    // five bytes, "JFIF" and its closing zero.
    if (encoded.size() < 18 || byteAt(0) != 0xFF || byteAt(1) != 0xD8 || byteAt(2) != 0xFF || byteAt(3) != 0xE0
        || encoded.mid(6, 5) != QByteArray("JFIF", 5))
        return false;
    *unit = byteAt(13);
    *x = byteAt(14) << 8 | byteAt(15);
    *y = byteAt(16) << 8 | byteAt(17);
    // Densities are stored high byte first: 01 2C gives 1 * 256 + 44 = 300. Unit 0 states only an
    // aspect ratio, so it counts as no density.
    return (*unit == 1 || *unit == 2) && *x > 0 && *y > 0;
}

// The source's resolution belonged to its pixels: the file states its own,
// the same as its JFIF header, or none.
void setResolution(const QByteArray& encoded, Exiv2::ExifData* exif)
{
    for (const char* key : {"Exif.Image.XResolution", "Exif.Image.YResolution", "Exif.Image.ResolutionUnit"}) {
        const auto found = exif->findKey(Exiv2::ExifKey(key));
        if (found != exif->end())
            exif->erase(found);
    }
    int unit = 0;
    int x = 0;
    int y = 0;
    // The old entries are gone by now whatever the answer is. A PNG fails the test at its first
    // byte and so gets no EXIF resolution.
    if (!jfifDensity(encoded, &unit, &x, &y))
        return;
    (*exif)["Exif.Image.XResolution"] = Exiv2::URational(uint32_t(x), 1);
    (*exif)["Exif.Image.YResolution"] = Exiv2::URational(uint32_t(y), 1);
    // EXIF counts inches as 2 and centimetres as 3.
    (*exif)["Exif.Image.ResolutionUnit"] = uint16_t(unit == 1 ? 2 : 3);
}

void setOwnEntries(const KXMetaData& data, const QSize& pixelSize, Exiv2::ExifData* exif, Exiv2::XmpData* xmp)
{
    // The embedded thumbnail shows the source's picture, not the one in the new file.
    Exiv2::ExifThumb(*exif).erase();
    (*exif)["Exif.Image.Orientation"] = uint16_t(data.orientation());
    // The XMP copy of the orientation is brought into line with the EXIF entry, but not added when
    // the source had none.
    if (xmp->findKey(Exiv2::XmpKey("Xmp.tiff.Orientation")) != xmp->end())
        (*xmp)["Xmp.tiff.Orientation"] = std::to_string(data.orientation());
    // The size is corrected where the source stated it and never added; the X entry decides for
    // both.
    if (exif->findKey(Exiv2::ExifKey("Exif.Photo.PixelXDimension")) != exif->end()) {
        (*exif)["Exif.Photo.PixelXDimension"] = uint32_t(pixelSize.width());
        (*exif)["Exif.Photo.PixelYDimension"] = uint32_t(pixelSize.height());
    }
    // texts() returns a new map with each call, so the loop needs one local copy for both of its
    // iterators.
    const QMap<KXMetaDataText, QString> texts = data.texts();
    for (auto text = texts.cbegin(); text != texts.cend(); ++text)
        (*exif)[exifKeyOf(text.key())] = text.value().toStdString();
    // The key can be built only because prepareOnce has registered the prefix.
    if (data.redEyeCorrectionUsed())
        (*xmp)[Exiv2::XmpKey(KXExiv2Setup::xmpPrefix(), "RedEyeCorrected").key()] = std::string("True");
}
}

bool KXExiv2MetaDataWriter::write(const KXMetaData& data, const QSize& pixelSize, QByteArray* encoded)
{
    // Has to precede the XMP parsing and the use of the program's own prefix below.
    KXExiv2Setup::prepareOnce();
    // Exiv2 reports unreadable files and metadata too large for the file by
    // throwing; here both only mean that the file cannot carry them.
    try {
        auto image = Exiv2::ImageFactory::open(reinterpret_cast<const Exiv2::byte*>(encoded->constData()),
                                               long(encoded->size()));
        if (!image.get())
            return false;
        Exiv2::ExifData exif;
        Exiv2::XmpData xmp;
        if (!decodeSource(data, &exif, &xmp))
            return false;
        setOwnEntries(data, pixelSize, &exif, &xmp);
        // Needs the bytes as the encoder left them, since the density is taken from their JFIF
        // header.
        setResolution(*encoded, &exif);
        image->setExifData(exif);
        image->setXmpData(xmp);
        image->writeMetadata();
        // The finished file lies in the image's own memory buffer, which is opened again to be
        // read from its start.
        Exiv2::BasicIo& io = image->io();
        if (io.open() != 0)
            return false;
        const Exiv2::DataBuf written = io.read(long(io.size()));
        io.close();
        if (written.size_ <= 0)
            return false;
        *encoded = QByteArray(reinterpret_cast<const char*>(written.pData_), int(written.size_));
    } catch (const std::exception&) {
        return false;
    }
    return true;
}

#pragma GCC diagnostic pop

// C linkage keeps the symbol's name unmangled, so that it can be looked up by that name.
extern "C" bool kxWriteMetaData(const KXMetaData& data, const QSize& pixelSize, QByteArray* encoded)
{
    return KXExiv2MetaDataWriter::write(data, pixelSize, encoded);
}

// A lookup by name knows nothing of types; a signature that drifts from the backend's therefore
// stops the build here.
static_assert(std::is_same_v<decltype(&kxWriteMetaData), KXMetaDataBackend::Write>,
              "the function KXMetaDataBackend looks up");
