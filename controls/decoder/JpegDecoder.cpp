// SPDX-License-Identifier: GPL-3.0-or-later
#include "JpegDecoder.h"

#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>

namespace {

struct ErrorManager
{
    // Must stay the first member: libjpeg hands the handlers only a pointer to this part, and
    // failDecode casts it back to the whole struct.
    jpeg_error_mgr base;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

// libjpeg requires that error_exit does not return. The text is formatted first, while info still
// holds the error's code and parameters; the jump then lands in decodeInto, which frees the
// decompressor.
[[noreturn]] void failDecode(j_common_ptr info)
{
    auto *manager = reinterpret_cast<ErrorManager *>(info->err);
    manager->base.format_message(info, manager->message);
    std::longjmp(manager->jump, 1);
}

void emitMessage(j_common_ptr info, int level)
{
    // Level -1 is a warning about damaged data; higher levels are trace output.
    if (level < 0)
        failDecode(info);
}

// Replaces libjpeg's default, which prints to stderr; the text reaches the caller through
// ErrorManager instead.
void silentMessage(j_common_ptr) {}

// Only trivially destructible locals live in this frame, so the long jump back
// from libjpeg's error handler skips no destructor.
bool decodeInto(const unsigned char *bytes, unsigned long size, QImage &out, ErrorManager &errors)
{
    jpeg_decompress_struct info;
    info.err = jpeg_std_error(&errors.base);
    errors.base.error_exit = failDecode;
    errors.base.emit_message = emitMessage;
    errors.base.output_message = silentMessage;
    // Returns 0 when armed and 1 when failDecode jumps back, so it has to come before the libjpeg
    // calls below.
    if (setjmp(errors.jump)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, bytes, size);
    jpeg_read_header(&info, TRUE);
    // Both limits matter: 4096x4096 passes the side check, but its 16,777,216 pixels exceed
    // 16,000,000. The product is widened first so that it cannot wrap.
    if (info.image_width > MaxJpegSide || info.image_height > MaxJpegSide ||
        static_cast<unsigned long long>(info.image_width) * info.image_height > MaxJpegPixels) {
        std::snprintf(errors.message, sizeof errors.message,
                      "the picture is %ux%u pixels, larger than %u on a side or %llu in all",
                      info.image_width, info.image_height, MaxJpegSide, MaxJpegPixels);
        jpeg_destroy_decompress(&info);
        return false;
    }
    // Straight into Qt's 32-bit layout: no conversion pass before painting.
    info.out_color_space = JCS_EXT_BGRX;
    jpeg_start_decompress(&info);
    out = QImage(static_cast<int>(info.output_width), static_cast<int>(info.output_height),
                 QImage::Format_RGB32);
    if (out.isNull()) {
        std::snprintf(errors.message, sizeof errors.message, "no memory for %ux%u pixels",
                      info.output_width, info.output_height);
        jpeg_destroy_decompress(&info);
        return false;
    }
    // Each call decodes one row directly into the image and advances output_scanline, which ends
    // the loop.
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = out.scanLine(static_cast<int>(info.output_scanline));
        jpeg_read_scanlines(&info, &row, 1);
    }
    // A warning or error raised here still fails the decode, though every row is filled.
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return true;
}

} // namespace

JpegDecodeResult DecodeJpeg(QByteArrayView data)
{
    JpegDecodeResult result;
    if (data.isEmpty()) {
        result.error = QStringLiteral("no data");
        return result;
    }
    ErrorManager errors{};
    if (!decodeInto(reinterpret_cast<const unsigned char *>(data.data()),
                    static_cast<unsigned long>(data.size()), result.image, errors)) {
        // A jump can leave a partly filled image behind, and callers recognise failure by a null
        // one.
        result.image = QImage();
        result.error = QString::fromLocal8Bit(errors.message);
    }
    return result;
}
