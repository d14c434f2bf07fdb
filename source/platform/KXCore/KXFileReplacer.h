#pragma once

#include <QString>

// Puts a copy of one file in place of another without a moment in which the
// target is missing: the copy is written beside the target and renamed over
// it (POSIX rename, atomic within a folder). On any failure the target and
// the source are as they were and nothing of the attempt is left behind; a
// copy left by a replace that was cut off is removed by the next one.
class KXFileReplacer
{
public:
    // The file operations used; exchangeable so that tests can make one of
    // them fail. Both follow the system's conventions: copy answers whether
    // it wrote the whole file, rename answers 0 on success.
    using CopyFunction = bool (*)(const QString& from, const QString& to);
    using RenameFunction = int (*)(const char* from, const char* to);

    // Replaces target by a copy of source. With keepOldAs the old target
    // stays under that name (a new file; an existing one is not touched).
    static bool replaceWithCopy(const QString& source, const QString& target, const QString& keepOldAs = QString());
    // Beside the target while it is replaced: "<target>.replacing".
    static constexpr const char* REPLACING_TAG = ".replacing";
    // Removes the copies a cut-off replace of the target left beside it.
    static void removeLeftovers(const QString& target);
    // A name beside the file that is still free: "<file><tag>", else
    // "<file><tag>2", "<file><tag>3", ...
    static QString freeNameBeside(const QString& file, const QString& tag);

    // Null restores the system's own operations.
    static void setFileOperations(CopyFunction copy, RenameFunction rename);
};
