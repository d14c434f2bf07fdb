#include "KXExiv2MetaDataWriter.h"

#include "KXExiv2Setup.h"
#include "KXMetaDataBackend.h"

#include <type_traits>

// Exiv2 0.27 hands out std::auto_ptr, deprecated in C++17.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
#include <exiv2/exiv2.hpp>

namespace {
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

void setOwnEntries(const KXMetaData& data, const QSize& pixelSize, Exiv2::ExifData* exif, Exiv2::XmpData* xmp)
{
    Exiv2::ExifThumb(*exif).erase();
    (*exif)["Exif.Image.Orientation"] = uint16_t(data.orientation());
    if (xmp->findKey(Exiv2::XmpKey("Xmp.tiff.Orientation")) != xmp->end())
        (*xmp)["Xmp.tiff.Orientation"] = std::to_string(data.orientation());
    if (exif->findKey(Exiv2::ExifKey("Exif.Photo.PixelXDimension")) != exif->end()) {
        (*exif)["Exif.Photo.PixelXDimension"] = uint32_t(pixelSize.width());
        (*exif)["Exif.Photo.PixelYDimension"] = uint32_t(pixelSize.height());
    }
    const QMap<KXMetaDataText, QString> texts = data.texts();
    for (auto text = texts.cbegin(); text != texts.cend(); ++text)
        (*exif)[exifKeyOf(text.key())] = text.value().toStdString();
    if (data.redEyeCorrectionUsed())
        (*xmp)[Exiv2::XmpKey(KXExiv2Setup::xmpPrefix(), "RedEyeCorrected").key()] = std::string("True");
}
}

bool KXExiv2MetaDataWriter::write(const KXMetaData& data, const QSize& pixelSize, QByteArray* encoded)
{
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
        image->setExifData(exif);
        image->setXmpData(xmp);
        image->writeMetadata();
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

extern "C" bool kxWriteMetaData(const KXMetaData& data, const QSize& pixelSize, QByteArray* encoded)
{
    return KXExiv2MetaDataWriter::write(data, pixelSize, encoded);
}

static_assert(std::is_same_v<decltype(&kxWriteMetaData), KXMetaDataBackend::Write>,
              "the function KXMetaDataBackend looks up");
