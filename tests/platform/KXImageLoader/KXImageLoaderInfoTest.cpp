// The copyright notes name every library the build links, each with its
// licence: the libraries are taken from the build's own CMake files, so a
// library added there without a note is found here.
#include "KXImageLoaderInfo.h"
#include "KXTestPaths.h"

#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {
// What the CMake files look for, and what its note starts with. Empty:
// no library of the program (build tools, the test framework, the spell
// checker's library, whose note the spell checker gives itself).
const QHash<QString, QString> NOTE_OF = {
    {QStringLiteral("Qt5"), QStringLiteral("Qt " QT_VERSION_STR ",")},
    {QStringLiteral("WebEngineWidgets"), QStringLiteral("Qt WebEngine ")},
    {QStringLiteral("exiv2"), QStringLiteral("Exiv2")},
    {QStringLiteral("libheif"), QStringLiteral("libheif")},
    {QStringLiteral("JPEG"), QStringLiteral("libjpeg-turbo")},
    {QStringLiteral("QuaZip-Qt5"), QStringLiteral("QuaZip")},
    {QStringLiteral("ZLIB"), QStringLiteral("zlib")},
    {QStringLiteral("opencv"), QStringLiteral("OpenCV")},
    {QStringLiteral("Qt5Keychain"), QStringLiteral("QtKeychain")},
    {QStringLiteral("OpenSSL"), QStringLiteral("OpenSSL")},
    {QStringLiteral("libxxhash"), QStringLiteral("xxHash")},
    {QStringLiteral("libgphoto2"), QStringLiteral("libgphoto2")},
    {QStringLiteral("hunspell"), QString()},
    {QStringLiteral("PkgConfig"), QString()},
    {QStringLiteral("GTest"), QString()},
    {QStringLiteral("Threads"), QString()},
};

// The packages and libraries the CMake files of the program's sources
// look for (find_package, pkg_check_modules, find_library), with the Qt
// modules named apart.
QSet<QString> lookedFor()
{
    const QRegularExpression findPackage(QStringLiteral(R"(find_package\((\w[\w-]*)([^)]*)\))"));
    const QRegularExpression pkgConfig(QStringLiteral(R"(pkg_check_modules\(\w+ [^)]*?([\w-]+)\))"));
    const QRegularExpression findLibrary(QStringLiteral(R"(find_library\(\S+ (\w+?)_)"));
    QSet<QString> names;
    for (const QString& folder : {QStringLiteral("CMakeLists.txt"), QStringLiteral("source"), QStringLiteral("tessel")}) {
        QStringList files;
        if (folder.endsWith(QLatin1String(".txt")))
            files << KXTestPaths::source(folder);
        QDirIterator found(KXTestPaths::source(folder), {QStringLiteral("CMakeLists.txt")}, QDir::Files,
                           QDirIterator::Subdirectories);
        while (found.hasNext())
            files << found.next();
        for (const QString& path : files) {
            QFile file(path);
            if (!file.open(QIODevice::ReadOnly))
                continue;
            const QString text = QString::fromUtf8(file.readAll());
            for (auto match = findPackage.globalMatch(text); match.hasNext();) {
                const QRegularExpressionMatch one = match.next();
                names << one.captured(1);
                if (one.captured(1) == QLatin1String("Qt5") && one.captured(2).contains(QLatin1String("WebEngineWidgets")))
                    names << QStringLiteral("WebEngineWidgets");
            }
            for (auto match = pkgConfig.globalMatch(text); match.hasNext();)
                names << match.next().captured(1);
            for (auto match = findLibrary.globalMatch(text); match.hasNext();)
                names << match.next().captured(1);
        }
    }
    return names;
}
}

TEST(CopyrightNotes, NameEveryLinkedLibraryWithItsLicence)
{
    const QStringList notes = KXImageLoaderInfo().copyrights();
    const QSet<QString> names = lookedFor();
    ASSERT_TRUE(names.contains(QStringLiteral("ZLIB")));
    ASSERT_TRUE(names.contains(QStringLiteral("WebEngineWidgets")));

    for (const QString& name : names) {
        ASSERT_TRUE(NOTE_OF.contains(name)) << "no note known for " << name.toStdString();
        const QString start = NOTE_OF.value(name);
        if (start.isEmpty())
            continue;
        int found = 0;
        for (const QString& note : notes)
            found += note.startsWith(start) ? 1 : 0;
        EXPECT_EQ(found, 1) << start.toStdString();
    }
    // Name, holders, and the licence in parentheses at the end.
    const QRegularExpression noteForm(QStringLiteral(R"(^\S.*, Copyright \(C\) \S.* \([^()]*\w[^()]*\)$)"));
    for (const QString& note : notes)
        EXPECT_TRUE(noteForm.match(note).hasMatch()) << note.toStdString();
}
