#pragma once

#include <QString>

// Where the program keeps its files. Everything the program writes for the
// user lies below one data folder: the settings file, the log file and the
// temporary folders. TAV_DATA_HOME overrides it (the tests point it at a
// temporary folder); otherwise it is the user's generic data folder + "/tav".
// Bundled resources (catalogue, templates, default.xml) come from
// TAV_RESOURCE_DIR, the folder "data" beside or above the executable, or
// the source tree's data folder.
class KXDirectoryConfig
{
public:
    static QString dataHome();
    static QString logDirectory();
    static QString temporaryDirectory();
    // Folder of the cart file and the cart's project copies.
    static QString shopCartPath();
    // Folder of the photo copies of photo print orders.
    static QString fotoOrderPath();
    static QString resourceDirectory();
    static QString resource(const QString& name, bool writable = false);
    static void setUseWriteableResourceDir(bool use);
    // A category file of the editor (the user's own layouts, for example):
    // with writable in the data folder's "categories", else among the
    // bundled resources.
    static QString photoFunCategorieFile(const QString& name, bool writable);
    // Tries to write a file into the data folder and its temporary folder,
    // which autosave, crash recovery and the settings need. Empty when both
    // take a file; otherwise the folder that refused, and in reason why.
    static QString unwritableFolder(QString* reason = nullptr);
    static bool useWriteableResourceDir();
};
