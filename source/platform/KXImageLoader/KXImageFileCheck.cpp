/*
 * Sorts a photo file into a verdict, cheap tests first: the file's presence, its stated size, the
 * pixel bound and only then a decode. JPEGs go through libjpeg directly, because its warning count
 * tells damaged files from sound ones. Other formats are read through KXShownImageReader, where a
 * null image means unreadable.
 */
#include "KXImageFileCheck.h"

#include "KXShownImageReader.h"

#include <QFile>
#include <QFileInfo>

#include <csetjmp>
#include <cstdio>
#include <vector>

#include <jpeglib.h>

namespace {

// libjpeg reports fatal errors through error_exit, which must not return.
struct JpegErrors
{
    // Must stay the first member: leaveDecoding turns the pointer to it back into one to the whole
    // struct.
    jpeg_error_mgr manager;
    std::jmp_buf escape;
};

void leaveDecoding(j_common_ptr info)
{
    std::longjmp(reinterpret_cast<JpegErrors*>(info->err)->escape, 1);
}

// Warnings are counted by the library itself; nothing is printed.
void stayQuiet(j_common_ptr) {}

struct JpegFile
{
    explicit JpegFile(const QString& path) : handle(std::fopen(QFile::encodeName(path).constData(), "rb")) {}
    ~JpegFile()
    {
        if (handle)
            std::fclose(handle);
    }
    FILE* handle;
};

KXImageFileCheck::Verdict checkJpeg(const QString& path)
{
    JpegFile file(path);
    if (!file.handle)
        return KXImageFileCheck::Unreadable;
    jpeg_decompress_struct info;
    JpegErrors errors;
    info.err = jpeg_std_error(&errors.manager);
    errors.manager.error_exit = leaveDecoding;
    errors.manager.output_message = stayQuiet;
    jpeg_create_decompress(&info);
    // Declared ahead of setjmp, so that a jump back does not skip its destructor; the same holds
    // for the file.
    std::vector<JSAMPLE> line;
    // Gives 0 when first called and 1 when leaveDecoding jumps back here after a fatal error.
    if (setjmp(errors.escape)) {
        jpeg_destroy_decompress(&info);
        return KXImageFileCheck::Unreadable;
    }
    jpeg_stdio_src(&info, file.handle);
    jpeg_read_header(&info, TRUE);
    info.scale_num = 1;
    // A photo of 4000 x 3000 comes out as 500 x 375. The compressed data are still read to the
    // end, so damage anywhere in them can raise a warning.
    info.scale_denom = 8;
    info.dct_method = JDCT_IFAST;
    info.do_fancy_upsampling = FALSE;
    jpeg_start_decompress(&info);
    line.resize(size_t(info.output_width) * size_t(info.output_components));
    JSAMPROW row = line.data();
    while (info.output_scanline < info.output_height)
        jpeg_read_scanlines(&info, &row, 1);
    jpeg_finish_decompress(&info);
    const bool warned = errors.manager.num_warnings > 0;
    jpeg_destroy_decompress(&info);
    return warned ? KXImageFileCheck::Damaged : KXImageFileCheck::Sound;
}

}

KXImageFileCheck::Verdict KXImageFileCheck::check(const QString& path)
{
    const QFileInfo file(path);
    if (!file.isFile() || file.size() == 0)
        return Unreadable;
    KXShownImageReader reader(path);
    if (!reader.storedSize().isValid() || reader.storedSize().isEmpty())
        return Unreadable;
    if (reader.isTooLarge())
        return TooLarge;
    if (reader.format() == "jpeg" || reader.format() == "jpg")
        return checkJpeg(path);
    // 4000 x 3000 becomes 64 x 48. A strip of 10000 x 50 would become 64 x 0, which expandedTo
    // raises to 64 x 1.
    const QSize small = reader.shownSize().scaled(64, 64, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
    return reader.read(small).isNull() ? Unreadable : Sound;
}
