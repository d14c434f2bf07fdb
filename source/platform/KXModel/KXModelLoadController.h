#pragma once

#include "KXModelLoadMode.h"
#include "KXSingleton.h"

#include <QDomElement>
#include <QFileInfo>
#include <QObject>

class KXErrorHistory;
class KXModel;
class KXOnlineProjectManager;

// Reads project files, and announces every project loaded or saved.
class KXModelLoadController : public QObject, public KXSingleton<KXModelLoadController>
{
    Q_OBJECT
    friend class KXSingleton<KXModelLoadController>;

public:
    // The root element of the file; a null element when it cannot be read
    // or goes beyond what a project file can be (KXProjectFileCheck).
    static QDomElement parseVbkFile(const QFileInfo& file);
    // Builds a product from a root element written by KXModelSaver; null
    // when the element is no product. Relative photo paths (as a bundle
    // folder holds them) lie in the project's folder.
    static KXModel* createModel(const QDomElement& root, QObject* parent = nullptr,
                                const QString& projectFolder = QString());
    static KXOnlineProjectManager* onlineProjectManager();
    // Reads the product of a parsed project file and announces the file;
    // none when the element holds no product.
    KXModel* loadComplexProduct(const QFileInfo& file, const QDomElement& root, KXModelLoadMode mode, bool announce);
    void announce(const QFileInfo& file) { emit registerRecentFile(file); }
    // Where the product's auto-restore copy goes: the safe region of this
    // run in the temporary folder ("SafeRegion_<pid>"), so that the crash
    // recovery finds it after a crash and leaves it alone while this run
    // lives.
    static QString autoRestoreFile(const KXModel& model);
    // Writes the product's auto-restore copy; on failure the reason is
    // appended to the error history (when one is given).
    static bool saveAsAutoRestore(KXModel* model, QStringList* errorHistory);
    // Writes the product to the file. Save mode 1 writes a copy (the cart's
    // copy of a project): the product keeps its own file and state.
    // Any other mode makes the file the product's own. On failure the
    // reason goes into the history (when one is given).
    static bool saveToFile(KXModel* model, const QFileInfo& file, int saveMode, KXErrorHistory* history);
    // The same for a copy already taken as file content.
    static bool saveAsAutoRestore(const QByteArray& content, const QString& path, QStringList* errorHistory);

signals:
    void registerRecentFile(QFileInfo file);

private:
    KXModelLoadController() = default;
};
