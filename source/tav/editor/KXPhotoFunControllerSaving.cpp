/*
 * Writes the open product to its project file and keeps the project registry in step with it; the
 * same code hands the product to the cloud store and converts it to another article. save()
 * chooses between writing over the known file and asking for a place, and completeSave() then does
 * the bookkeeping: identifier, registry entry and dirty state. Whether a write runs in the
 * background travels in a member flag, not in a parameter. A product that belongs to a bundle
 * draws its partner's file along when the registry knows of none.
 */
#include "KXPhotoFunController.h"

#include "KXActionStateController.h"
#include "KXCloudLoginController.h"
#include "KXUndoController.h"
#include "KXUniqueFilenameMaker.h"
#include "KXPageNavigationController.h"
#include "KXMainWindow.h"
#include "KXRequestDiskAccess.h"
#include "KXApplicationController.h"
#include "KXRequest.h"
#include "KXEditorOverlayHint.h"
#include "KXDiskSpaceChecker.h"
#include "KXErrorHistory.h"
#include "KXItemPrintFun.h"
#include "KXModelLoadController.h"
#include "KXOrderGroup.h"
#include "KXOrderItem.h"
#include "KXProjectRegistry.h"
#include "KXProjectWriteInBackground.h"
#include "KXProjectIdentifierRegistry.h"
#include "KXBasisSettings.h"
#include "KXDiskAccessSettings.h"
#include "KXFotoSettings.h"
#include "KXModelSlipcase.h"
#include "KXPlatformIndependent.h"
#include "KXScene.h"
#include "KXSettingsBatch.h"

#include <QGuiApplication>
#include <QDebug>
#include <QDir>
#include <QStandardPaths>

// ---- saving, the online projects and conversion

bool KXPhotoFunController::save()
{
    // completeSave() has to come after a successful write: on failure the product stays dirty and
    // its registry entry is left as it was.
    if (!hasProduct() || !savePhotoFunProduct())
        return false;
    completeSave();
    return true;
}

// The flag is read deep down in savePhotoFunProductWhenFileExists(), so it is raised just around
// save() and lowered again before the result goes out. True then says that the write was started,
// not that it has ended. A save that turns into savePhotoFunProductAs() takes no notice of the
// flag.
bool KXPhotoFunController::saveInBackground()
{
    myWriteInBackground = true;
    const bool saved = save();
    myWriteInBackground = false;
    return saved;
}

bool KXPhotoFunController::saveAs()
{
    return hasProduct() && savePhotoFunProductAs();
}

// An empty function is allowed: savePhotoFunProduct() then asks Qt for the keys held down.
void KXPhotoFunController::setKeyboardModifierSource(std::function<Qt::KeyboardModifiers()> source)
{
    myKeyboardModifiers = std::move(source);
}

void KXPhotoFunController::completeSave()
{
    // The registry's entries of the save reach the settings file in one
    // write: each write waits for the disk on the GUI thread.
    const KXSettingsBatch oneWrite;
    KXModel* product = model();
    // The registry files its entries under this identifier, so a product without a valid one gets
    // it here, before the copy below is taken and used as the key.
    if (!product->projectIdentifier().isValid())
        product->setProjectIdentifier(KXProjectIdentifier::create());
    const KXProjectIdentifier id = product->projectIdentifier();
    KXProjectIdentifierRegistry* ids = KXProjectIdentifierRegistry::instance();
    // An identifier is made final once; later saves of the same project skip this and just refresh
    // the entry.
    if (!ids->isFinal(id)) {
        ids->finalize(id);
        id.log(QStringLiteral("makeIdFinal"));
    }
    updateRegistry(id);
    product->logFillLevel();
    setModelDirty(false);
}

// Decides between the known file and a new place. The static flag is shared by all controllers and
// turns away a save that arrives while another is still going on, with false as the answer. There
// is no return between setting and clearing it, and a new one would have to clear it first, or no
// later save would get through.
bool KXPhotoFunController::savePhotoFunProduct()
{
    static bool thisMethodIsAlreadyRunning = false;
    if (thisMethodIsAlreadyRunning || !hasProduct())
        return false;
    thisMethodIsAlreadyRunning = true;
    const Qt::KeyboardModifiers modifiers =
        myKeyboardModifiers ? myKeyboardModifiers() : QGuiApplication::queryKeyboardModifiers();
    bool saved;
    // The known file is written when it exists, lies outside the temporary directory and Shift is
    // not held. The modifiers are compared as a whole: Shift alone leads to the other branch,
    // Ctrl+Shift does not. A product without a file fails the first test and so gets asked for a
    // place.
    if (QFileInfo::exists(model()->file()) && modifiers != Qt::ShiftModifier && !modelFileInTemporaryDirectory())
        saved = savePhotoFunProductWhenFileExists();
    else
        saved = savePhotoFunProductAs();
    thisMethodIsAlreadyRunning = false;
    return saved;
}

// Needs a product: saveAs() and savePhotoFunProduct() check that before they call. It sets the
// title, the registry and the dirty state itself, because saveAs() does not go through
// completeSave().
bool KXPhotoFunController::savePhotoFunProductAs()
{
    KXModel* product = model();
    // Read before the call, since the product may come back from saveProjectAs() with another
    // identifier, and the two are compared below.
    const KXProjectIdentifier oldId = product->projectIdentifier();
    const bool written = KXModelLoadController::instance()->saveProjectAs(product);
    KXProjectRegistry* registry = KXProjectRegistry::instance();
    if (written) {
        if (KXMainWindow::exists())
            KXMainWindow::instance()->updateWindowTitle(product->windowTitle());
        setModelDirty(false);
        const KXFotoSettings* fotoSettings = KXFotoSettings::instance();
        registry->setExternalProject(oldId, fotoSettings->externalProjectID(), QUrl(fotoSettings->dedurExportPath()));
        // The same identifier means the project has just moved to another file, so its entry is
        // updated. A different one means a second project, whose entry is cloned from the old one
        // and given the new path.
        const KXProjectIdentifier newId = product->projectIdentifier();
        if (newId == oldId)
            updateRegistry(newId);
        else
            registry->cloneEntry(oldId, newId, QFileInfo(product->file()).absoluteFilePath());
        product->markValid(true);
        myActionStateController->checkSaveFunction();
    }
    // The partner is written just when the registry knows no file for it, so an existing partner
    // file is not overwritten from here.
    if (product->belongsToBundle() && !registry->projectFileExists(product->bundledProjectIdentifier()))
        savePhotoFunBundledProject();
    return written;
}

// Writes over the product's present file, at once or in the background. It returns false without
// an attempt when canWeSaveNow() refuses, and it falls back to savePhotoFunProductAs() when the
// folder has too little room for the product.
bool KXPhotoFunController::savePhotoFunProductWhenFileExists()
{
    if (!canWeSaveNow())
        return false;
    KXModel* product = model();
    const QDir folder = QFileInfo(product->file()).absoluteDir();
    bool saved;
    const qint64 neededKB = KXModelLoadController::occupiedDiskSpaceInKB(product);
    if (KXDiskSpaceChecker().check(folder, 0, neededKB)) {
        KXErrorHistory errors;
        // In the background, a failed write is reported when it ends.
        if (myWriteInBackground)
            saved = KXProjectWriteInBackground::instance()->start(product);
        else
            saved = KXModelLoadController::saveToFile(product, &errors);
        // The error list is filled by the direct write alone; start() gets none, so a background
        // save has nothing to show at this point.
        if (!saved && !myWriteInBackground) {
            // Qt's reasons are English and technical: they go to the log and the details.
            qWarning().noquote() << "saving the project failed:" << product->file() << errors.toString();
            KXRequestDiskAccess::instance()->saveFailed(errors, product->file());
        }
        else if (KXMainWindow::exists())
            KXMainWindow::instance()->updateWindowTitle(product->windowTitle());
    } else {
        qWarning().noquote() << "saving the project stopped by the free-space check:" << product->file() << "needs"
                             << neededKB << "kB in" << folder.absolutePath() << "- asking for another place";
        saved = savePhotoFunProductAs();
    }
    // Also reached after the detour through savePhotoFunProductAs(), which may have written the
    // partner already; the registry test then keeps it from being written twice.
    if (saved && product->belongsToBundle()
        && !KXProjectRegistry::instance()->projectFileExists(product->bundledProjectIdentifier()))
        savePhotoFunBundledProject();
    return saved;
}

// More than a query: during a running zoom animation it starts the saving delay and refuses. While
// that delay is active further attempts are refused too, without restarting it.
bool KXPhotoFunController::canWeSaveNow()
{
    if (myProductSavingDelay->isActive())
        return false;
    // A missing time line counts as no zoom going on.
    if (!myZoomTimeLine || myZoomTimeLine->state() != QTimeLine::Running)
        return true;
    myProductSavingDelay->start();
    return false;
}

// Writes the bundle partner's file next to this product's. The partner must be loaded as an item
// of the current order; otherwise, or when this product has no path yet, nothing is written and
// the result is false.
bool KXPhotoFunController::savePhotoFunBundledProject()
{
    KXModel* product = model();
    const bool required = product->bundledProjectRequired();
    const KXProjectIdentifier id = product->projectIdentifier();
    const KXProjectIdentifier partnerId = product->bundledProjectIdentifier();
    KXProjectRegistry* registry = KXProjectRegistry::instance();
    // The registered path comes first, and the product's own file is the fallback for a project
    // the registry has no path for.
    QString path = registry->path(id.projectID()).toLocalFile();
    if (path.isEmpty())
        path = product->file();
    // A product never saved has no place for its partner's file yet.
    if (path.isEmpty())
        return false;
    const QString bundlePath = KXModelLoadController::extendedFilePathForBundledProjects(path, !required);
    // Each step can end in null: no order item, an item of another kind, or an item without a
    // model. One test of the partner afterwards covers the three cases.
    const KXOrderItem* position = KXOrderGroup::instance()->findOrderItem(partnerId);
    const auto* item = position ? qobject_cast<KXItemPrintFun*>(position->orderedItem()) : nullptr;
    KXModel* partner = item ? item->model() : nullptr;
    if (!partner)
        return false;
    // The link back to this product is set before the write, so that it is part of what the
    // partner is saved with.
    partner->setBundledProjectIdentifier(id, product);
    KXErrorHistory errors;
    // The folder for the partner may not exist yet, and mkpath() creates the missing parents as
    // well.
    QDir().mkpath(QFileInfo(bundlePath).absolutePath());
    const bool saved = KXModelLoadController::saveToFile(partner, QFileInfo(bundlePath), 1, &errors);
    registry->setPath(partnerId.projectID(), QUrl::fromLocalFile(bundlePath));
    return saved;
}

// Canonical paths resolve links, so a folder reached through a link is compared by its real place.
// For a folder that does not exist Qt returns an empty string, and every string contains the empty
// one: without the isEmpty() tests a missing temporary directory would make each project count as
// temporary. A subfolder of the temporary directory counts too.
bool KXPhotoFunController::modelFileInTemporaryDirectory() const
{
    const QString folder = QFileInfo(model()->file()).absoluteDir().canonicalPath();
    const QString temporary = QDir(KXBasisSettings::instance()->temporaryDirectory()).canonicalPath();
    return !folder.isEmpty() && !temporary.isEmpty() && folder.contains(temporary);
}

void KXPhotoFunController::updateRegistry(const KXProjectIdentifier& id)
{
    const KXModel* product = model();
    KXProjectRegistry* registry = KXProjectRegistry::instance();
    // The path is stored as an absolute one, so the entry does not depend on the working
    // directory.
    registry->setPath(id.projectID(), QUrl::fromLocalFile(QFileInfo(product->file()).absoluteFilePath()));
    registry->setLastPage(id.projectID(), myPageNavigation->currentIndex());
    registry->setProductName(id.projectID(), product->article().orderTxtName());
    registry->setTitle(id, product->title(), true);
    registry->increaseSavedCounter(id);
}

// Steps out of a bundle folder, so that a new project lands beside it and not inside.
// "/a/b/Book.xvbk" gives "/a/b", while "/a/b" comes back unchanged. The test is for the very end
// of the string, so a trailing slash would keep it from matching.
QString KXPhotoFunController::fixIfXvbk(const QString& folder)
{
    if (!folder.endsWith(QLatin1String(".xvbk")))
        return folder;
    return QFileInfo(folder).absolutePath();
}

// Storing and opening in the cloud photo store need a logged-in user: the
// login (or a registration) is offered first, and the store goes on after it.
void KXPhotoFunController::uploadProject()
{
    // The lambda asks for model() when it runs, so the product uploaded is the one open after the
    // login, not necessarily the one open at the click.
    KXCloudLoginController::instance()->loginThen(tr("Bitte melden Sie sich zuerst bei BRIX picVaults an."), [this] {
        KXModelLoadController::instance()->uploadProject(model(), false);
        myActionStateController->updateOnlineProjectActions(true);
    });
}

void KXPhotoFunController::updateOnlineProject()
{
    KXCloudLoginController::instance()->loginThen(tr("Bitte melden Sie sich zuerst bei BRIX picVaults an."), [this] {
        // Same way as uploadProject(); the flag true marks the upload as an update of the stored
        // project.
        KXModelLoadController::instance()->uploadProject(model(), true);
        myActionStateController->updateOnlineProjectActions(true);
    });
}

void KXPhotoFunController::downloadProject()
{
    KXCloudLoginController::instance()->loginThen(tr("Bitte melden Sie sich zuerst bei BRIX picVaults an."), [this] {
        KXModelLoadController::instance()->downloadProject();
        // Unlike after an upload, the editor need not be the current mode here, so the actions are
        // enabled according to the mode.
        myActionStateController->updateOnlineProjectActions(KXApplicationController::instance()->currentModeID()
                                                            == KXProgramModeEditor);
    });
}

void KXPhotoFunController::showOnlineProjects()
{
    KXModelLoadController::instance()->showOnlineProjects(model());
}

// Converts the open product in place and needs one to be open. A failed conversion leaves the undo
// stack alone and sends no signals; the caller learns of it from the result.
KXModelConversionResult KXPhotoFunController::convert(const KXConfiguredArticle& target, bool silently)
{
    const KXModelConversionResult result = model()->convertTo(target, myPageNavigation->currentScene(), silently);
    if (result.isSuccess()) {
        // The recorded commands belong to the product as it was before the conversion, so they
        // must not be undone on the new layout.
        currentUndoController()->clearUndoStack();
        myPageNavigation->emitLayoutAndBackgroundPageTypeChanged();
        emit priceMayHaveChanged();
    }
    return result;
}

// Makes a converted copy in four steps: write theModel to a new file under another identifier,
// give theModel its old state back, load the new file, and convert what was loaded. theModel must
// outlive the loading, because its cover image is read at the very end.
void KXPhotoFunController::editCopy(KXModel* theModel, KXArticle theTargetArticle)
{
    if (!theModel)
        return;
    KXPlatformIndependent* platform = KXPlatformIndependent::instance();
    const QString name = KXModelLoadController::guessSaveName(theModel);
    QString folder = platform->documentsFolderIsDefaultProjectFolder()
                         ? QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)
                         : KXDiskAccessSettings::instance()->lastDirectory(2);
    folder = fixIfXvbk(folder);
    // simplified() trims the name and reduces inner runs of white space to one blank: "  My   book
    // " becomes "My book".
    QString path = QDir(folder).absoluteFilePath(name.simplified());
    if (platform->projectsAreBundleFolders())
        path.replace(QLatin1String(".vbk"), QLatin1String(".xvbk/data.vbk"));
    path = KXUniqueFilenameMaker::makeHumanCompatibleUniqueFileName(QFileInfo(path)).absoluteFilePath();
    if (!path.isEmpty() && platform->projectsAreBundleFolders()) {
        QDir().mkpath(path);
        platform->announceBundleFolder(QUrl::fromLocalFile(QDir(path).canonicalPath()));
        path += QStringLiteral("/data.vbk");
    }
    // The copy is written as a project of its own: for the time of the
    // write the product has another id and, without a required partner,
    // no link to it.
    const bool required = theModel->bundledProjectRequired();
    const KXProjectIdentifier partnerId = theModel->bundledProjectIdentifier();
    if (!required)
        theModel->removeBundledProjectIdentifier();
    // Identifier, file and modified state are noted here because the write below changes the
    // product itself; they are put back right after it.
    const KXProjectIdentifier oldId = theModel->projectIdentifier();
    const QString oldFile = theModel->file();
    const bool wasModified = theModel->isModified();
    theModel->setProjectIdentifier(KXProjectIdentifier::create());
    KXErrorHistory errors;
    KXModelLoadController::saveToFile(theModel, QFileInfo(path), 1, &errors);
    // Taken before the old identifier returns: the registry entry of the copy needs it further
    // down.
    const KXProjectIdentifier copyId = theModel->projectIdentifier();
    theModel->setFile(oldFile);
    theModel->setProjectIdentifier(oldId);
    if (!required)
        theModel->setBundledProjectIdentifier(partnerId, nullptr);
    // Comes last, since the setters above may themselves mark the product as modified. The whole
    // restoration stands before the error test, so a failed copy leaves the source as it was too.
    theModel->setModified(wasModified);
    if (errors.hasErrorsOfType(0xDFFFFF)) {
        KXRequest().warning(tr("Produkt konnte nicht konvertiert werden"),
                            tr("Die Konvertierung von %1 konnte nicht duchgeführt werden.")
                                .arg(QFileInfo(oldFile).baseName()),
                            errors.toString(), nullptr, QString());
        return;
    }
    // From here on model() is the loaded copy, while theModel still points to the source.
    KXApplicationController::instance()->loadProjectFromFile(QFileInfo(path));
    convert(KXConfiguredArticle(theTargetArticle, QSize(-1, -1)), false);
    if (!hasProduct())
        return;
    KXProjectRegistry::instance()->cloneEntry(oldId, copyId, QFileInfo(path).absoluteFilePath());
    // The cover image is carried over by hand, and just when source and copy are both slipcase
    // products and the copy's article has the class asked for.
    const auto* source = qobject_cast<KXModelSlipcase*>(theModel);
    auto* copy = qobject_cast<KXModelSlipcase*>(model());
    if (source && copy && model()->hasArticleClass(KXArticleClass(0x4000)))
        copy->setBookCoverImage(source->bookCoverImage());
}

// Two empty texts close the hint and two filled ones show it. With one of them empty the texts are
// set, but the hint is neither shown nor closed.
void KXPhotoFunController::notifyConvertionCompatibility(const QString& headline, const QString& text)
{
    KXEditorOverlayHint* hint = KXEditorOverlayHint::uncompatibleFrameNotification();
    hint->setText(headline, text);
    if (headline.isEmpty() && text.isEmpty())
        hint->close();
    else if (!headline.isEmpty() && !text.isEmpty())
        hint->showOnfulfilled(true, 15);
    // The unique connection keeps repeated calls from adding further ones for the same hint.
    connect(KXApplicationController::instance(), &KXApplicationController::programModeChanged, hint,
            &QWidget::close, Qt::UniqueConnection);
}
