#include "KXImageLoaderInfo.h"

#include <QtGlobal>

// The list is built anew with each call, and its order is the order of the lines below. Long
// entries are split into neighbouring literals that the compiler joins; a comma between two such
// parts would make them separate entries. QT_VERSION_STR is joined in the same way, so the line
// names the Qt version compiled against, which need not be the one loaded at run time. The texts
// are partly German because they are shown to the user.
QStringList KXImageLoaderInfo::copyrights() const
{
    // Kept in step with the link lines of the build (CMakeLists.txt of the
    // libraries, of tav, of libtessel and of the importer). Hunspell's line
    // comes from the spell checker.
    return {
        QStringLiteral("Qt " QT_VERSION_STR ", Copyright (C) The Qt Company Ltd. and other contributors (LGPL 3)"),
        QStringLiteral("Qt WebEngine mit Chromium, Copyright (C) The Qt Company Ltd. and The Chromium Authors "
                       "(LGPL 3; Chromium: BSD-3-Clause und weitere freie Lizenzen)"),
        QStringLiteral("Exiv2, Copyright (C) Andreas Huggel and the Exiv2 authors (GPL 2)"),
        QStringLiteral("libheif, Copyright (C) struktur AG (LGPL 3)"),
        QStringLiteral("libjpeg-turbo, Copyright (C) The libjpeg-turbo Project and the Independent JPEG Group "
                       "(IJG-Lizenz, BSD-3-Clause, zlib-Lizenz)"),
        QStringLiteral("QuaZip, Copyright (C) Sergey A. Tachenov and contributors (LGPL 2.1 mit statischer Ausnahme)"),
        QStringLiteral("zlib, Copyright (C) Jean-loup Gailly and Mark Adler (zlib-Lizenz)"),
        QStringLiteral("OpenCV, Copyright (C) OpenCV team and contributors (Apache 2.0; vor Version 4.5: "
                       "BSD-3-Clause)"),
        QStringLiteral("QtKeychain, Copyright (C) Frank Osterfeld and contributors (BSD-3-Clause)"),
        QStringLiteral("OpenSSL, Copyright (C) The OpenSSL Project Authors (Apache 2.0; vor Version 3: OpenSSL- "
                       "und SSLeay-Lizenz)"),
        QStringLiteral("xxHash, Copyright (C) Yann Collet (BSD-2-Clause)"),
        QStringLiteral("libgphoto2, Copyright (C) The gPhoto2 Team and contributors (LGPL 2.1 oder neuer)"),
        QStringLiteral("FFmpeg, als eigenes Programm gestartet, Copyright (C) the FFmpeg developers "
                       "(LGPL 2.1 oder neuer; je nach Bau GPL 2 oder neuer)"),
    };
}
