#pragma once

#include "KXRequest.h"
#include "KXSingleton.h"

#include <functional>

// Prompts around files and folders.
class KXRequestDiskAccess : public KXRequest, public KXSingleton<KXRequestDiskAccess>
{
    Q_OBJECT
    friend class KXSingleton<KXRequestDiskAccess>;

public:
    // Asks for a file to open; empty when cancelled. Mode 2 opens projects.
    QString getOpenFileName(int mode, const QString& proposedName, const QString& caption, const QString& filter);
    // Asks for a file to save to; empty when cancelled.
    QString getSaveFileName(int mode, const QString& filter, const QString& caption, const QString& proposed);
    // Asks for a folder, starting at the given one; empty when cancelled.
    QString getExistingDirectory(const QString& start, bool showDirsOnly, const QString& caption,
                                 QWidget* parent = nullptr);
    void warnFotoVBK();
    void warnMemoryIsFragmented();

private:
    KXRequestDiskAccess() = default;
    // Runs a file dialog through the prompt routing; empty when cancelled.
    QString askForFile(const QString& objectName, const QString& caption, const QString& proposed,
                       const std::function<QString()>& fileDialog);
};
