#pragma once

#include "KXFotoProblems.h"
#include "KXRequest.h"
#include "KXSingleton.h"

#include <functional>

class KXErrorHistory;

// Prompts around files and folders.
class KXRequestDiskAccess : public KXRequest, public KXSingleton<KXRequestDiskAccess>
{
    Q_OBJECT
    friend class KXSingleton<KXRequestDiskAccess>;

public:
    // Photos named by path in a message; more are counted.
    static constexpr int MAX_LISTED_FOTOS = 10;

    // Asks for a file to open; empty when cancelled. Mode 2 opens projects.
    QString getOpenFileName(int mode, const QString& proposedName, const QString& caption, const QString& filter);
    // Asks for a file to save to; empty when cancelled. The dialog starts
    // in the proposed file's folder when it exists, else in the last folder
    // of the mode, the documents folder or the home folder, whichever exists
    // first (startPath).
    QString getSaveFileName(int mode, const QString& filter, const QString& caption, const QString& proposed);
    static QString startPath(int mode, const QString& proposed);
    // Unsaved changes before the program ends (or the editor is left): true
    // to save them; *leave tells whether to go on at all. An invalid product
    // cannot be saved, only given up.
    bool askSave(bool productValid, bool* leave);
    // The same question in the friendlier words for finished products.
    bool askSavePretty(bool* leave);
    // Asks for a folder, starting at the given one; empty when cancelled.
    QString getExistingDirectory(const QString& start, bool showDirsOnly, const QString& caption,
                                 QWidget* parent = nullptr);
    void warnFotoVBK();
    void warnMemoryIsFragmented();
    // The project could not be written (to the file, when given); the
    // collected reasons as details.
    void saveFailed(const KXErrorHistory& history, const QString& file = QString());
    // The cart's copy of a project could not be written.
    void saveForShopCartFailed(const KXErrorHistory& history);
    // The user's own layouts could not be written to the file.
    void saveUserlayoutsFailed(const QString& path);
    // A file could not be written or copied to the path; an empty path
    // means the product has no project file beside which it could go.
    void writeFileFailed(const QString& path);
    // Nothing could be written into the folder.
    void writeIntoDirFailed(const QString& path);
    // A track file (GPX, KML, KMZ) could not be read; the reason (German)
    // says why, when it is more than that the file is no track file.
    void readGPXFileFailed(const QString& path, const QString& reason = QString());
    // The automatic copy of the edited project could not be written (the
    // reason in German). lastCopy is the time of the copy that stays, null
    // when there is none: then the user is offered to save the project
    // now, and true means the user wants to.
    bool autosaveFailed(const QString& reason, const QDateTime& lastCopy);
    // The product went beyond a bound of project files (the reason in
    // German) and no copy without a part of it keeps within the bound: the
    // copy is not renewed; lastCopy is the time of the one that stays and
    // is offered after a crash, null when there is none.
    void autosaveBeyondBounds(const QString& reason, const QDateTime& lastCopy);
    // The product went beyond a bound of project files: its copy is
    // renewed without the parts named (in German), which a restore after a
    // crash does not bring back.
    void autosaveWithout(const QString& reason, const QStringList& leftOut);
    // The cart did not take a project (its copy was written).
    void fileCopyFailedNoMedium();
    // Photos chosen or dropped that were left out as unusable, and damaged
    // ones that were taken all the same; nothing when there are none.
    void warnFotosNotAdded(const KXFotoProblems& problems);
    // The message text of the problems: each intro followed by its photos,
    // one a line; a photo too large says so.
    static QString describeFotoProblems(const KXFotoProblems& problems, const QString& unusableIntro,
                                        const QString& damagedIntro);
    // Lines of a message, one a line: the first MAX_LISTED_FOTOS, then how
    // many more there are.
    static QString listedLines(const QStringList& lines)
    {
        return listedLines(lines.mid(0, MAX_LISTED_FOTOS), lines.size());
    }
    // The same for lines of which only those shown were made, of total.
    static QString listedLines(QStringList shown, int total);

private:
    KXRequestDiskAccess() = default;
    // Runs a file dialog through the prompt routing; empty when cancelled.
    QString askForFile(const QString& objectName, const QString& caption, const QString& proposed,
                       const std::function<QString()>& fileDialog);
};
