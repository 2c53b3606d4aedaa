// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer's entry for the board picture's decoder: every input must give
// either a picture within the size bound or a reason, never both, never
// neither, and never a crash, a leak or an allocation beyond the bound.
#include "JpegDecoder.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const JpegDecodeResult result =
        DecodeJpeg(QByteArrayView(reinterpret_cast<const char *>(data), qsizetype(size)));
    if (result.image.isNull() == result.error.isEmpty())
        std::abort();
    if (!result.image.isNull() &&
        (unsigned(result.image.width()) > MaxJpegSide ||
         unsigned(result.image.height()) > MaxJpegSide ||
         static_cast<unsigned long long>(result.image.width()) * result.image.height() >
             MaxJpegPixels))
        std::abort();
    return 0;
}
