/*
 * Collects what one photo file says about itself: capture time, zoom, rating, orientation,
 * position, flash, software and red-eye correction, and on request the encoded Exif and XMP
 * blocks. Exiv2 opens the file and supplies both kinds of data; if it finds no Exif data in a
 * container of the HEIF family, libheif fetches the block and Exiv2 decodes it. The helpers turn a
 * missing or unusable tag into a neutral value, so one absent tag does not stop the rest. An
 * exception discards everything, and a C function hands the result to the backend.
 */
#include "KXExiv2MetaDataReader.h"

#include "KXExiv2Setup.h"
#include "KXMetaDataBackend.h"

#include <QFile>

#include <libheif/heif.h>

#include <memory>
#include <type_traits>
#include <vector>

// Exiv2 0.27 hands out std::auto_ptr, deprecated in C++17.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
#include <exiv2/exiv2.hpp>

namespace {
// Gives an invalid date when the tag is missing or its text departs from the fixed Exif pattern,
// as in "2021:07:04 12:30:00".
QDateTime exifDate(const Exiv2::ExifData& exif, const char* key)
{
    const auto found = exif.findKey(Exiv2::ExifKey(key));
    if (found == exif.end())
        return QDateTime();
    return QDateTime::fromString(QString::fromStdString(found->toString()).trimmed(),
                                 QStringLiteral("yyyy:MM:dd HH:mm:ss"));
}

// Returns 0.0 for a missing tag and for a zero denominator, so callers cannot tell these from a
// stored zero. A stored 150/100 gives 1.5.
double exifRational(const Exiv2::ExifData& exif, const char* key)
{
    const auto found = exif.findKey(Exiv2::ExifKey(key));
    if (found == exif.end() || found->count() == 0)
        return 0.0;
    const Exiv2::Rational value = found->toRational(0);
    return value.second == 0 ? 0.0 : double(value.first) / value.second;
}

// Degrees, minutes and seconds as three rationals; negative when the
// reference names the south or the west. False when a part is missing.
bool exifCoordinate(const Exiv2::ExifData& exif, const char* key, const char* referenceKey, double* degrees)
{
    const auto found = exif.findKey(Exiv2::ExifKey(key));
    if (found == exif.end() || found->count() < 3)
        return false;
    double value = 0.0;
    double unit = 1.0;
    for (long i = 0; i < 3; ++i) {
        const Exiv2::Rational part = found->toRational(i);
        if (part.second == 0)
            return false;
        // The divisor grows from 1 to 60 to 3600: 48, 30 and 36 give 48 + 0.5 + 0.01 = 48.51
        // degrees.
        value += double(part.first) / part.second / unit;
        unit *= 60.0;
    }
    const auto reference = exif.findKey(Exiv2::ExifKey(referenceKey));
    // Without a reference tag the value stays positive, that is north or east.
    const QString side = reference == exif.end() ? QString() : QString::fromStdString(reference->toString()).trimmed();
    if (side == QLatin1String("S") || side == QLatin1String("W"))
        value = -value;
    *degrees = value;
    return true;
}

// The XMP rating wins whenever it is present, even if it is 0; the Exif tag is only the fallback.
int starRating(const Exiv2::ExifData& exif, const Exiv2::XmpData& xmp)
{
    long value = 0;
    const auto fromXmp = xmp.findKey(Exiv2::XmpKey("Xmp.xmp.Rating"));
    if (fromXmp != xmp.end() && fromXmp->count() > 0) {
        value = fromXmp->toLong(0);
    } else {
        const auto fromExif = exif.findKey(Exiv2::ExifKey("Exif.Image.Rating"));
        if (fromExif != exif.end() && fromExif->count() > 0)
            value = fromExif->toLong(0);
    }
    // Forces foreign values into the range of 0 to 5 stars: -1 becomes 0 and 99 becomes 5.
    return int(qBound(0L, value, 5L));
}

// The Exif data of a HEIF or AVIF file, which Exiv2 0.27 does not find in
// the files phones write: the block is taken through libheif. Its first
// four bytes give the offset of the TIFF header behind them.
Exiv2::ExifData heifExif(const QString& path)
{
    Exiv2::ExifData exif;
    // The smart pointer frees the context on each of the early returns below.
    const std::unique_ptr<heif_context, void (*)(heif_context*)> context(heif_context_alloc(), heif_context_free);
    if (!context || heif_context_read_from_file(context.get(), QFile::encodeName(path).constData(), nullptr).code
                        != heif_error_Ok)
        return exif;
    heif_image_handle* primary = nullptr;
    if (heif_context_get_primary_image_handle(context.get(), &primary).code != heif_error_Ok)
        return exif;
    // Declared after the context, so it is released before the context is freed.
    const std::unique_ptr<heif_image_handle, void (*)(const heif_image_handle*)> handle(primary,
                                                                                         heif_image_handle_release);
    heif_item_id block = 0;
    // Room for one ID only, so at most the first Exif block is used.
    if (heif_image_handle_get_list_of_metadata_block_IDs(primary, "Exif", &block, 1) < 1)
        return exif;
    std::vector<uint8_t> bytes(heif_image_handle_get_metadata_size(primary, block));
    // Four bytes are needed for the offset, and this check also keeps the unsigned subtraction
    // below from wrapping around.
    if (bytes.size() < 4 || heif_image_handle_get_metadata(primary, block, bytes.data()).code != heif_error_Ok)
        return exif;
    // Stored with the highest byte first: 0, 0, 0, 6 gives 6, and decoding then starts at byte 10,
    // four for the offset field and six skipped.
    const size_t offset = (size_t(bytes[0]) << 24) | (size_t(bytes[1]) << 16) | (size_t(bytes[2]) << 8) | bytes[3];
    if (offset > bytes.size() - 4)
        return exif;
    Exiv2::ExifParser::decode(exif, bytes.data() + 4 + offset, long(bytes.size() - 4 - offset));
    return exif;
}

QByteArray encodedExif(const Exiv2::ExifData& exif)
{
    if (exif.empty())
        return QByteArray();
    Exiv2::Blob blob;
    Exiv2::ExifParser::encode(blob, Exiv2::littleEndian, exif);
    // Copies the bytes, so the result outlives the local blob.
    return QByteArray(reinterpret_cast<const char*>(blob.data()), int(blob.size()));
}

QByteArray encodedXmp(const Exiv2::XmpData& xmp)
{
    std::string packet;
    // The packet is encoded without its surrounding wrapper. A failed encoding counts as no XMP
    // data.
    if (xmp.empty() || Exiv2::XmpParser::encode(packet, xmp, Exiv2::XmpParser::omitPacketWrapper) != 0)
        return QByteArray();
    return QByteArray::fromStdString(packet);
}

// Files of the ISO base media format carry "ftyp" at bytes 4 to 7, behind the size of the first
// box. That also fits videos of this family, so a match only means that libheif is worth asking. A
// shorter file does not match.
bool isHeifContainer(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray head = file.read(12);
    return head.mid(4, 4) == "ftyp";
}

}

KXMetaData KXExiv2MetaDataReader::read(const KXMediaDescriptor& media, bool withBlocks)
{
    KXMetaData data;
    const QString path = media.fileInfo().absoluteFilePath();
    if (!media.fileInfo().isFile())
        return data;
    KXExiv2Setup::prepareOnce();
    // Exiv2 reports unreadable or foreign files by throwing; here that only
    // means the file tells nothing.
    try {
        // Holds a std::auto_ptr: copying it would move the ownership away and leave this one
        // empty.
        auto image = Exiv2::ImageFactory::open(QFile::encodeName(path).toStdString());
        if (!image.get())
            return data;
        image->readMetadata();
        // A copy of its own, as it may be replaced by the block from libheif; all Exif lookups
        // below and the encoded block use it.
        Exiv2::ExifData exif = image->exifData();
        if (exif.empty() && isHeifContainer(path))
            exif = heifExif(path);
        data.myCaptureTime = exifDate(exif, "Exif.Photo.DateTimeOriginal");
        // Falls back to the general date tag when the original capture time is missing or
        // malformed.
        if (!data.myCaptureTime.isValid())
            data.myCaptureTime = exifDate(exif, "Exif.Image.DateTime");
        data.myDigitalZoomRatio = exifRational(exif, "Exif.Photo.DigitalZoomRatio");
        data.myRating = starRating(exif, image->xmpData());
        const auto orientation = exif.findKey(Exiv2::ExifKey("Exif.Image.Orientation"));
        // Exif defines the orientations 1 to 8; for anything else the field keeps its default.
        if (orientation != exif.end() && orientation->count() > 0 && orientation->toLong(0) >= 1
            && orientation->toLong(0) <= 8)
            data.myOrientation = int(orientation->toLong(0));
        // Both parts must succeed. If only the longitude fails, myGpsLatitude has already been
        // written, so the coordinates count only when this flag is true.
        data.myHasGpsPosition =
            exifCoordinate(exif, "Exif.GPSInfo.GPSLatitude", "Exif.GPSInfo.GPSLatitudeRef", &data.myGpsLatitude)
            && exifCoordinate(exif, "Exif.GPSInfo.GPSLongitude", "Exif.GPSInfo.GPSLongitudeRef", &data.myGpsLongitude);
        const auto flash = exif.findKey(Exiv2::ExifKey("Exif.Photo.Flash"));
        // The lowest bit says whether the flash fired; the others describe its mode. So 25 means
        // fired and 16 means not fired.
        data.myFlashFired = flash != exif.end() && flash->count() > 0 && (flash->toLong(0) & 1) != 0;
        const auto software = exif.findKey(Exiv2::ExifKey("Exif.Image.Software"));
        // Removes NUL characters, which may pad the text, before trimming the blanks.
        if (software != exif.end())
            data.mySoftware = QString::fromStdString(software->toString()).remove(QChar(0)).trimmed();
        const Exiv2::XmpData& xmp = image->xmpData();
        const auto redEye = xmp.findKey(Exiv2::XmpKey(KXExiv2Setup::xmpPrefix(), "RedEyeCorrected"));
        data.myRedEyeCorrectionUsed =
            redEye != xmp.end()
            && QString::fromStdString(redEye->toString()).compare(QLatin1String("True"), Qt::CaseInsensitive) == 0;
        if (withBlocks) {
            data.myExifBlock = encodedExif(exif);
            data.myXmpPacket = encodedXmp(xmp);
        }
    } catch (const std::exception&) {
        // Returns a fresh object, so fields filled before the exception do not leak out as a
        // partial result.
        return KXMetaData();
    }
    return data;
}

#pragma GCC diagnostic pop

// C linkage keeps the symbol name plain, so that it can be looked up by name. The caller owns the
// target, which must not be null.
extern "C" void kxReadMetaData(const KXMediaDescriptor& media, bool withBlocks, KXMetaData* read)
{
    *read = KXExiv2MetaDataReader::read(media, withBlocks);
}

// A lookup by name checks no types, so a changed signature on either side is made to fail the
// build here.
static_assert(std::is_same_v<decltype(&kxReadMetaData), KXMetaDataBackend::Read>,
              "the function KXMetaDataBackend looks up");
