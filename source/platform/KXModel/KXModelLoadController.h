#pragma once

#include "KXCloudProjectStore.h"
#include "KXConfiguredTemplate.h"
#include "KXDoublePageReading.h"
#include "KXModelLoadMode.h"
#include "KXProjectFileCheck.h"
#include "KXSingleton.h"

#include <QDomElement>
#include <QFileInfo>
#include <QObject>

#include <optional>

class KXAreaFileContext;
class KXErrorHistory;
class KXModel;
class KXOnlineProjectManager;
class KXProjectFileContent;
class KXResponsiveWait;

// Reads project files, and announces every project loaded or saved.
class KXModelLoadController : public QObject, public KXSingleton<KXModelLoadController>
{
    Q_OBJECT
    friend class KXSingleton<KXModelLoadController>;

public:
    // The root element of the file; a null element when it cannot be read
    // or goes beyond what a project file can be (KXProjectFileCheck). The
    // element and what it holds stay readable, but the document it was
    // parsed into is gone: never ask it or its children for ownerDocument().
    static QDomElement parseVbkFile(const QFileInfo& file);
    // The same, read and parsed on a worker thread while the GUI thread
    // keeps drawing and running its timers (user input waits): opening a
    // big product does not block the window.
    static QDomElement parseVbkFileAside(const QFileInfo& file);
    // Reads and checks the file on a worker thread while the window keeps
    // answering; the wait's dialog lets the user give the reading up (the
    // verdict is then Cancelled). Refusals are logged. Without a wait it
    // reads on the calling thread.
    static KXProjectFileContent readProjectFileAside(const QFileInfo& file, KXResponsiveWait* wait);
    // Builds a product from a root element written by KXModelSaver; null
    // when the element is no product. Relative photo paths (as a bundle
    // folder holds them) lie in the project's folder.
    static KXModel* createModel(const QDomElement& root, QObject* parent = nullptr,
                                const QString& projectFolder = QString());
    // The same from a file read in parts: the double pages are parsed one
    // by one, and with a wait the window keeps answering between areas.
    // Null also when the user cancelled the wait.
    static KXModel* createModel(const KXProjectFileContent& content, QObject* parent, const QString& projectFolder,
                                KXResponsiveWait* wait);
    // A product of its own with the product's content, as loading its
    // project file would give it (same project id and file, not modified).
    static KXModel* copyProduct(const KXModel& model);
    // A page's template as the file names it: the registry's template of
    // that id in the saved style sheet; one the registry does not hold
    // keeps its id, name, kind and layer.
    static KXConfiguredTemplate readTemplate(const QDomElement& element);
    // Reads a project file and builds its product while the window keeps
    // answering; a reading that lasts shows "Das Projekt wird gelesen …"
    // with "Abbrechen". Null when the file holds no product or the user
    // gave the reading up (*cancelled tells, when asked); the file is only
    // read.
    KXModel* loadProjectFromFile(const QFileInfo& file, KXModelLoadMode mode, bool announce,
                                 bool* cancelled = nullptr);
    // Asks where to save the product (through the prompt layer) and saves
    // it there; a file other than its own gives it a new project id. False
    // when cancelled or not written (the failure was shown).
    virtual bool saveProjectAs(KXModel* model);
    // The same for a product with its companion (a book with its slipcase):
    // the product first, where the user says; then the companion beside it
    // (extendedFilePathForBundledProjects), linked to the product's id as
    // it is after the save - a new file gives the product a new id. False
    // when the product was not saved, or the companion could not be
    // written (told).
    bool saveProjectAs(KXModel* model, KXModel* companion);
    // Writes the product to its own file.
    static bool saveToFile(KXModel* model, KXErrorHistory* history);
    // A file name for the product made from its title, without folder.
    static QString guessSaveName(const KXModel* model);
    // Where the partner of a bundle is saved beside the product's file
    // "<name>.vbk": "<name>_bundle.vbk", in a bundle folder of its own for
    // a product in one. An optional partner's file is the same.
    static QString extendedFilePathForBundledProjects(const QString& productFile, bool optionalPartner);
    // Transfers with the cloud photo store (KXCloudProjectStore). They
    // run in the background with a progress dialog; the result is told
    // when they end, a failed upload with the offer to send the missing
    // files again. False when the transfer could not start (told).
    bool uploadProject(KXModel* model, bool update);
    // Lets the user choose one of the store's projects and opens it from
    // its new local folder (below cloudProjectsFolder()) once it arrived.
    bool downloadProject();
    // Shows the names of the store's projects.
    bool showOnlineProjects(const KXModel* current);
    static QString cloudProjectsFolder();
    static KXOnlineProjectManager* onlineProjectManager();
    // Reads the product of a parsed project file and announces the file;
    // none when the element holds no product.
    KXModel* loadComplexProduct(const QFileInfo& file, const QDomElement& root, KXModelLoadMode mode, bool announce);
    KXModel* loadComplexProduct(const QFileInfo& file, const KXProjectFileContent& content, KXModelLoadMode mode,
                                bool announce, KXResponsiveWait* wait);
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
    // Puts a failed save of the project to the path into the history, with
    // the reason given, as every way of saving reports it.
    static void noteSaveFailed(KXErrorHistory* history, const QString& path, const QString& reason);
    // What the product's project file takes on disk, as far as known
    // beforehand: its last written size, else an estimate per double page.
    static qint64 occupiedDiskSpaceInKB(const KXModel* model);
    // The same for a copy already taken as file content. A copy beyond the
    // bounds of a project file (KXProjectFileCheck) is not written: the last
    // one stays; the verdict tells (when asked for).
    static bool saveAsAutoRestore(const QByteArray& content, const QString& path, QStringList* errorHistory,
                                  KXProjectFileCheck::Verdict* verdict = nullptr);

signals:
    void registerRecentFile(QFileInfo file);

private:
    KXModelLoadController() = default;
    // The product of a root element with what the root itself says; no
    // double pages yet.
    static KXModel* createProduct(const QDomElement& root, QObject* parent);
    // The double page of the file parsed and its tracks read, beside the
    // window when there is a wait; none when the user gave the wait up.
    static std::optional<KXDoublePageReading> readDoublePageAside(const KXProjectFileContent& content, int index,
                                                                  KXResponsiveWait* wait);
    // False when the wait was cancelled (the double page is then partial).
    static bool readDoublePage(KXModel* model, const QDomElement& sceneElement, const KXAreaFileContext& context,
                               KXResponsiveWait* wait);
    KXModel* finishLoading(KXModel* model, const QFileInfo& file, KXModelLoadMode mode, bool announce);
    void followProjectUpload();
    void chooseAndFetch(const QList<KXCloudProjectStore::Project>& projects);
};
