#pragma once

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QString>

#include <libheif/heif.h>

// A HEIC photo as a phone stores one held on its side: the pixels as the
// sensor took them and the turn in the container (irot/imir, from the Exif
// orientation value given), made with libheif. Its absolute path, or an
// empty text when encoding failed. A test program using this links
// PkgConfig::HEIF.
namespace KXHeifPhotos {

inline QString writeTurnedHeic(const QString& path, const QImage& stored, heif_orientation orientation)
{
    const QImage pixels = stored.convertToFormat(QImage::Format_RGB888);
    // Others (Qt's image plugin) may have ended their use of the library,
    // and its encoders with it: this use is counted on its own.
    heif_init(nullptr);
    heif_context* context = heif_context_alloc();
    heif_encoder* encoder = nullptr;
    heif_image* image = nullptr;
    heif_encoding_options* options = heif_encoding_options_alloc();
    bool written = heif_context_get_encoder_for_format(context, heif_compression_HEVC, &encoder).code == heif_error_Ok
                   && heif_image_create(pixels.width(), pixels.height(), heif_colorspace_RGB,
                                        heif_chroma_interleaved_RGB, &image).code == heif_error_Ok
                   && heif_image_add_plane(image, heif_channel_interleaved, pixels.width(), pixels.height(), 8).code
                          == heif_error_Ok;
    if (written) {
        int stride = 0;
        uint8_t* plane = heif_image_get_plane(image, heif_channel_interleaved, &stride);
        for (int y = 0; y < pixels.height(); ++y)
            memcpy(plane + y * stride, pixels.constScanLine(y), size_t(pixels.width()) * 3);
        heif_encoder_set_lossy_quality(encoder, 90);
        options->image_orientation = orientation;
        written = heif_context_encode_image(context, image, encoder, options, nullptr).code == heif_error_Ok
                  && heif_context_write_to_file(context, QFile::encodeName(path).constData()).code == heif_error_Ok;
    }
    heif_encoding_options_free(options);
    if (image)
        heif_image_release(image);
    if (encoder)
        heif_encoder_release(encoder);
    heif_context_free(context);
    heif_deinit();
    return written ? QFileInfo(path).absoluteFilePath() : QString();
}

}
