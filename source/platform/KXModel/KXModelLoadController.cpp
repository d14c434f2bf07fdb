/*
 * Reads project files into products and writes products back, as project files, copies beside them
 * and autosave copies. Loading goes in stages: the bytes are checked and parsed, on a reader
 * thread when the GUI thread asks, createProduct() builds the product from the root,
 * readDoublePage() adds one scene after another, and finishLoading() sets file and modified state.
 * A KXResponsiveWait carries the user's cancelling through these stages, and a load cancelled on
 * the way yields no product. Saving through saveToFile() can also remove the autosave copies,
 * whose names autoRestoreFile() derives from the product's file.
 */
#include "KXModelLoadController.h"

#include "KXProjectRegistry.h"

#include "KXAreaAbstract.h"
#include "KXAreaBackground.h"
#include "KXCalendarOwnEntriesFile.h"
#include "KXFileHandler.h"
#include "KXModel.h"
#include "KXModelCalendar.h"
#include "KXOnlineProjectManager.h"
#include "KXOwnThreadPool.h"
#include "KXPage.h"
#include "KXScene.h"
#include "KXTemplateRegistry.h"

#include "KXDirectoryConfig.h"
#include "KXDoublePageReading.h"
#include "KXErrorHistory.h"
#include "KXFileErrorText.h"
#include "KXModelSaver.h"
#include "KXProjectFileCheck.h"
#include "KXProjectFileContent.h"
#include "KXResponsiveWait.h"
#include "KXDiskAccessSettings.h"
#include "KXModelFactory.h"
#include "KXModelFotoBook.h"
#include "KXModelSlipcase.h"
#include "KXRequestDiskAccess.h"
#include "KXUniqueFilenameMaker.h"
#include "KXArticle.h"
#include <QRegularExpression>
#include <QStandardPaths>

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QDomDocument>
#include <QEventLoop>
#include <QFile>
#include <QFutureWatcher>
#include <QSaveFile>
#include <QThread>
#include <QThreadPool>
#include <QtConcurrent>

#include <memory>
#include <optional>

namespace {
// What reading a project file gave, before anything is said about it: the
// reading may run on a worker thread, the warnings go out on the caller's.
struct ReadProjectFile
{
    KXProjectFileCheck::Verdict verdict = KXProjectFileCheck::Acceptable;
    QDomDocument document;
};

ReadProjectFile readProjectFile(const QString& path)
{
    ReadProjectFile result;
    QFile input(path);
    // A file that is missing or cannot be opened keeps the verdict Acceptable with an empty
    // document, so callers get a null root and logRefusal() writes nothing.
    if (!QFileInfo(path).isFile() || !input.open(QIODevice::ReadOnly))
        return result;
    result.verdict = KXProjectFileCheck::checkSize(input.size());
    if (result.verdict != KXProjectFileCheck::Acceptable)
        return result;
    // Read once and checked as read: the document is built from exactly the
    // bytes that passed, even when the file changes meanwhile.
    const QByteArray content = input.read(KXProjectFileCheck::MAX_FILE_SIZE + 1);
    // The read above takes one byte more than the limit, so a file that grew since the size check
    // arrives too long instead of being cut to a length that fits.
    result.verdict = KXProjectFileCheck::checkContent(content);
    if (result.verdict == KXProjectFileCheck::Acceptable)
        result.document.setContent(content);
    return result;
}

void logRefusal(KXProjectFileCheck::Verdict verdict, const QFileInfo& file)
{
    if (verdict == KXProjectFileCheck::Cancelled)
        qWarning().noquote() << "project file reading cancelled:" << file.absoluteFilePath();
    else if (verdict != KXProjectFileCheck::Acceptable)
        qWarning().noquote() << "project file refused:" << file.absoluteFilePath()
                             << KXProjectFileCheck::describe(verdict);
}

QDomElement rootOf(const ReadProjectFile& read, const QFileInfo& file)
{
    logRefusal(read.verdict, file);
    return read.verdict == KXProjectFileCheck::Acceptable ? read.document.documentElement() : QDomElement();
}

// One thread of its own, so that the opening never queues behind
// background work on the shared pool.
QThreadPool& projectReaders()
{
    // Created at the first call and shared by all readings started here. With its single thread
    // they run one after another, so a reading given up still holds up the next one until it ends.
    static KXOwnThreadPool pool(1);
    return pool;
}
}

QDomElement KXModelLoadController::parseVbkFile(const QFileInfo& file)
{
    return rootOf(readProjectFile(file.absoluteFilePath()), file);
}

// Gives the same root as parseVbkFile(), but keeps the GUI thread's event loop running meanwhile.
// Without an application object, or on another thread, there is no window to keep alive and the
// file is read directly.
QDomElement KXModelLoadController::parseVbkFileAside(const QFileInfo& file)
{
    QCoreApplication* application = QCoreApplication::instance();
    if (!application || QThread::currentThread() != application->thread())
        return parseVbkFile(file);
    QFutureWatcher<ReadProjectFile> reading;
    QEventLoop waiting;
    // Connected before setFuture(), so that the end of a very quick reading is not missed.
    QObject::connect(&reading, &QFutureWatcherBase::finished, &waiting, &QEventLoop::quit);
    reading.setFuture(QtConcurrent::run(&projectReaders(), readProjectFile, file.absoluteFilePath()));
    // The window keeps drawing and its timers run; what the user does waits,
    // so that nothing starts anew in the middle of the opening.
    if (!reading.isFinished())
        waiting.exec(QEventLoop::ExcludeUserInputEvents);
    return rootOf(reading.result(), file);
}

// Without a wait, or off the GUI thread, the reading runs in place; otherwise it goes to the
// reader thread while the wait answers the window. The returned content carries the verdict in
// either case, a cancelled reading included.
KXProjectFileContent KXModelLoadController::readProjectFileAside(const QFileInfo& file, KXResponsiveWait* wait)
{
    const QString path = file.absoluteFilePath();
    KXProjectFileContent content;
    if (!wait || !KXResponsiveWait::onGuiThread()) {
        content = KXProjectFileContent::read(path, wait ? wait->stopFlag().get() : nullptr);
    } else {
        // The lambda holds its own share of the flag and a copy of the path, because a reading
        // given up may outlive this call and the wait object.
        const std::shared_ptr<std::atomic<bool>> stop = wait->stopFlag();
        const QFuture<KXProjectFileContent> reading =
            QtConcurrent::run(&projectReaders(), [path, stop] { return KXProjectFileContent::read(path, stop.get()); });
        // Given up: the reading ends on its own soon after, unseen.
        content = wait->waitFor(reading) ? reading.result() : KXProjectFileContent::cancelledReading();
    }
    logRefusal(content.verdict(), file);
    return content;
}

// Builds a product from a root already parsed, with the scenes as its children. Without a wait
// readDoublePage() cannot be cancelled, so its result needs no check here. Null when
// createProduct() does not accept the root.
KXModel* KXModelLoadController::createModel(const QDomElement& root, QObject* parent, const QString& projectFolder)
{
    KXAreaFileContext context;
    context.projectFolder = projectFolder;
    KXModel* model = createProduct(root, parent);
    if (!model)
        return nullptr;
    for (QDomElement sceneElement = root.firstChildElement(QStringLiteral("scene")); !sceneElement.isNull();
         sceneElement = sceneElement.nextSiblingElement(QStringLiteral("scene")))
        readDoublePage(model, sceneElement, context, nullptr);
    // Reading set what the file holds (a calendar's holidays among it):
    // nothing the user changed, nothing to save.
    model->setModified(false);
    return model;
}

KXModel* KXModelLoadController::createModel(const KXProjectFileContent& content, QObject* parent,
                                            const QString& projectFolder, KXResponsiveWait* wait)
{
    KXAreaFileContext context;
    context.projectFolder = projectFolder;
    const QDomElement root = content.root();
    // Owned here until release(), so that each early return after cancelling deletes the
    // half-built product, even when it has a parent.
    std::unique_ptr<KXModel> model(createProduct(root, parent));
    if (!model)
        return nullptr;
    // Scenes in the root's own tree come first, then the double pages that the content holds as
    // text. Each of those is parsed only when its turn comes, and its tree is dropped before the
    // next one.
    for (QDomElement sceneElement = root.firstChildElement(QStringLiteral("scene")); !sceneElement.isNull();
         sceneElement = sceneElement.nextSiblingElement(QStringLiteral("scene"))) {
        if (!readDoublePage(model.get(), sceneElement, context, wait))
            return nullptr;
    }
    for (int i = 0; i < content.doublePageCount(); ++i) {
        const std::optional<KXDoublePageReading> page = readDoublePageAside(content, i, wait);
        if (!page)
            return nullptr;
        // A fresh copy for each double page, so the tracks read with one page are not offered to
        // the next.
        KXAreaFileContext pageContext = context;
        pageContext.tracksReadAside = page->tracks();
        if (!readDoublePage(model.get(), page->element(), pageContext, wait))
            return nullptr;
    }
    model->setModified(false);
    return model.release();
}

// Parses one double page, in place or on the reader thread by the same rule as
// readProjectFileAside(). An empty optional means that the wait was given up, and the caller then
// abandons the product.
std::optional<KXDoublePageReading> KXModelLoadController::readDoublePageAside(const KXProjectFileContent& content,
                                                                             int index, KXResponsiveWait* wait)
{
    if (!wait || !KXResponsiveWait::onGuiThread())
        return KXDoublePageReading::read(content.doublePageText(index));
    // A double page of long tracks takes seconds to parse: beside the
    // window, which the user may give the opening up from. Even taking its
    // text out of the file's takes a while for tens of megabytes.
    const std::shared_ptr<std::atomic<bool>> stop = wait->stopFlag();
    // The content is captured by value, since the worker may still be using it after this call has
    // returned.
    const QFuture<KXDoublePageReading> reading = QtConcurrent::run(&projectReaders(), [content, index, stop] {
        return KXDoublePageReading::read(content.doublePageText(index), stop.get());
    });
    if (!wait->waitFor(reading))
        return std::nullopt;
    return reading.result();
}

// Builds the product without its double pages, from the attributes and the other children of the
// root. The article id picks the class, so it is read first; a missing or unreadable id becomes 0.
// Both createModel() forms call this before adding scenes and clear the modified flag at the end.
KXModel* KXModelLoadController::createProduct(const QDomElement& root, QObject* parent)
{
    // Ready-made projects name their root "fotobook".
    if (root.isNull() || (root.tagName() != QLatin1String("product") && root.tagName() != QLatin1String("fotobook")))
        return nullptr;
    const int articleId = root.attribute(QStringLiteral("articleid")).toInt();
    KXModel* model = KXModelFactory::createEmptyModel(KXArticle::createFromArticleId(articleId), parent);
    model->setArticleId(articleId);
    if (auto* calendar = qobject_cast<KXModelCalendar*>(model)) {
        // Calendars of earlier files mark the default holidays.
        if (root.hasAttribute(QStringLiteral("holidays")))
            calendar->setHolidayConfig(KXCalendariumHolidayConfig::fromString(root.attribute(QStringLiteral("holidays"))));
    }
    if (auto* slipcase = qobject_cast<KXModelSlipcase*>(model)) {
        slipcase->setPageCountOfBundledBook(root.attribute(QStringLiteral("bundledbookpages")).toInt());
        slipcase->setBookCoverImage(root.attribute(QStringLiteral("bookcoverimage")));
    }
    // Which double pages allow a spot colour, and whether the product may
    // hold maps, follow from the article, not the file.
    model->setSpotColorFeatureAvailable(model->article().spotColorFeatureAvailable());
    model->setGeoMapsAllowed(model->article().findMapAddOn().isValid());
    if (auto* book = qobject_cast<KXModelFotoBook*>(model))
        book->takePageBoundsFrom(model->article());
    model->setTitle(root.attribute(QStringLiteral("title")));
    model->setProjectId(root.attribute(QStringLiteral("projectid")));
    model->setExternalProjectId(root.attribute(QStringLiteral("externalprojectid")));
    model->setStartDate(QDate::fromString(root.attribute(QStringLiteral("startdate")), Qt::ISODate));
    const QString partner = root.attribute(QStringLiteral("bundledprojectid"));
    if (!partner.isEmpty()) {
        // The partner is known by its id alone at this point, hence the null model.
        model->setBundledProjectIdentifier(KXProjectIdentifier(partner), nullptr);
        model->setModified(false);
    }
    model->setSpotColor(KXSpotColor(root.attribute(QStringLiteral("spotcolor"))));
    if (root.attribute(QStringLiteral("spotcolortexts")) == QLatin1String("1"))
        model->activateSpotColorOnTextAreas();
    // Set while the product has no pages yet, so a KXModelGift finds no templates to take off
    // although keepTemplates is false; readDoublePage() adds the saved ones afterwards.
    model->setProductVariant(KXArticleVariants(root.attribute(QStringLiteral("variant"))), false, true);
    if (!root.attribute(QStringLiteral("designelement")).isEmpty())
        model->applyDesignElementId(KXDesignElementID(root.attribute(QStringLiteral("designelement"))),
                                    root.attribute(QStringLiteral("designcolor")));
    model->addOnsRef().fromVbk(root);
    const QDomElement pageNumbers = root.firstChildElement(QStringLiteral("pagenumbers"));
    if (!pageNumbers.isNull())
        model->applyPageNumberConfig(KXPageNumberConfig::readFrom(pageNumbers));
    // For a product that is no calendar the cast hands over null.
    KXCalendarOwnEntriesFile::read(qobject_cast<KXModelCalendar*>(model), root);
    return model;
}

// Appends one scene with its pages, templates, frame parts, areas and backgrounds to the model.
// False means that the wait was given up, and may leave the last scene half filled, so the caller
// must then discard the model.
bool KXModelLoadController::readDoublePage(KXModel* model, const QDomElement& sceneElement,
                                           const KXAreaFileContext& context, KXResponsiveWait* wait)
{
    if (wait && !wait->keepAnswering())
        return false;
    KXScene* scene = model->addScene();
    scene->setTilted(sceneElement.attribute(QStringLiteral("tilted")) == QLatin1String("1"));
    scene->setTiltAngle(sceneElement.attribute(QStringLiteral("tiltangle")).toInt());
    scene->setSpotColorOnly(sceneElement.attribute(QStringLiteral("spotcoloronly")) == QLatin1String("1"));
    for (QDomElement pageElement = sceneElement.firstChildElement(QStringLiteral("page")); !pageElement.isNull();
         pageElement = pageElement.nextSiblingElement(QStringLiteral("page"))) {
        KXPage* page = scene->addPage(pageElement.attribute(QStringLiteral("type")).toInt());
        // Files of earlier versions give no size: the page keeps its default.
        if (pageElement.hasAttribute(QStringLiteral("width")) && pageElement.hasAttribute(QStringLiteral("height")))
            page->setSize(QSizeF(pageElement.attribute(QStringLiteral("width")).toDouble(),
                                 pageElement.attribute(QStringLiteral("height")).toDouble()));
        if (pageElement.hasAttribute(QStringLiteral("designstyle")))
            page->setDesignStyleID(KXDesignElementID(pageElement.attribute(QStringLiteral("designstyle"))));
        for (QDomElement templateElement = pageElement.firstChildElement(QStringLiteral("template"));
             !templateElement.isNull(); templateElement = templateElement.nextSiblingElement(QStringLiteral("template")))
            page->setCurrentTemplate(readTemplate(templateElement), templateElement.attribute(QStringLiteral("layer")).toInt());
        for (QDomElement partElement = pageElement.firstChildElement(QStringLiteral("framepart"));
             !partElement.isNull(); partElement = partElement.nextSiblingElement(QStringLiteral("framepart")))
            page->setFrameConstructionPart(partElement.attribute(QStringLiteral("jig")).toInt(), readTemplate(partElement));
        for (QDomElement areaElement = pageElement.firstChildElement(QStringLiteral("area")); !areaElement.isNull();
             areaElement = areaElement.nextSiblingElement(QStringLiteral("area"))) {
            // Asked again for each area, because a double page with many of them would otherwise
            // keep the window from answering until its end.
            if (wait && !wait->keepAnswering())
                return false;
            // An area of a kind this version does not know is left out, and said so.
            const int type = areaElement.attribute(QStringLiteral("type")).toInt();
            // The area is created without a parent and handed to the page. For an unknown type
            // createArea() gives null; the other areas of the page are still read.
            if (KXAreaAbstract* area = page->addPreparedArea(KXModelFactory::createArea(areaElement)))
                area->readElement(areaElement, context);
            else
                qWarning().noquote() << "project file: an area of unknown kind" << type << "is left out";
        }
        const QDomElement backgroundElement = pageElement.firstChildElement(QStringLiteral("background"));
        // Missing attributes give rotation and position 0 and alignment 2. The text of the element
        // is the photo's path as stored, which goes through the context's photoPathFromStore().
        if (!backgroundElement.isNull()) {
            KXAreaBackground* background = page->backgroundArea();
            background->setBackgroundRotation(backgroundElement.attribute(QStringLiteral("rotation")).toInt());
            background->setAlignment(backgroundElement.attribute(QStringLiteral("alignment"), QStringLiteral("2")).toInt());
            background->setTemplateId(backgroundElement.attribute(QStringLiteral("template")));
            background->setFoto(KXFoto(context.photoPathFromStore(backgroundElement.text())),
                                backgroundElement.attribute(QStringLiteral("position")).toInt());
        }
    }
    return true;
}

// Looks the id up as a design element id first, then as a template name. Failing both, it builds a
// template from the element's own attributes, so a page keeps its entry even when the registry has
// no match.
KXConfiguredTemplate KXModelLoadController::readTemplate(const QDomElement& element)
{
    const QString id = element.attribute(QStringLiteral("id"));
    const KXTemplateConfiguration configuration(element.attribute(QStringLiteral("css")));
    KXTemplateRegistry* registry = KXTemplateRegistry::instance();
    KXConfiguredTemplate known = registry->findTemplateByDesignElementId(KXDesignElementID(id));
    if (known.isValid()) {
        // The registry supplies the template, the file the configuration it had on this page.
        known.setConfiguration(configuration);
        return known;
    }
    const KXConfiguredTemplate named = registry->findTemplateByName(id);
    if (named.isValid())
        return named;
    // A template the registry does not hold (any more) stays what the file says of it.
    KXUnconfiguredTemplate kept = KXUnconfiguredTemplate::create(element.attribute(QStringLiteral("jig"), QStringLiteral("8")).toInt());
    kept.setDesignElementID(KXDesignElementID(id));
    // The id doubles as the name when the file gives none; a missing jig becomes 8 and a missing
    // layer 0.
    kept.setName(element.attribute(QStringLiteral("name"), id));
    kept.setTemplateLayerType(element.attribute(QStringLiteral("layer")).toInt());
    return KXConfiguredTemplate(kept, configuration);
}

// Copies by writing the product to a document and reading that back, so the copy holds what passes
// through the project format. The folder of the original's file goes along as the project folder
// for stored paths. The copy has no parent, belongs to the caller and counts as unmodified even
// when the original is not.
KXModel* KXModelLoadController::copyProduct(const KXModel& model)
{
    KXModel* copy = createModel(KXModelSaver::toDocument(model).documentElement(), nullptr,
                                QFileInfo(model.file()).absolutePath());
    if (!copy)
        return nullptr;
    copy->setFile(model.file());
    // createModel() cleared the flag before setFile() was called, so it is cleared once more.
    copy->setModified(false);
    return copy;
}

KXOnlineProjectManager* KXModelLoadController::onlineProjectManager()
{
    return KXOnlineProjectManager::instance();
}

KXModel* KXModelLoadController::loadComplexProduct(const QFileInfo& file, const QDomElement& root, KXModelLoadMode mode,
                                                   bool announceFile)
{
    return finishLoading(createModel(root, nullptr, file.absolutePath()), file, mode, announceFile);
}

KXModel* KXModelLoadController::loadComplexProduct(const QFileInfo& file, const KXProjectFileContent& content,
                                                   KXModelLoadMode mode, bool announceFile, KXResponsiveWait* wait)
{
    return finishLoading(createModel(content, nullptr, file.absolutePath(), wait), file, mode, announceFile);
}

// Settles which file the product belongs to and whether it counts as modified. createModel()
// leaves the flag clear, so only the two cases that still need saving set it: a ready-made
// project, which also gets no file, and a restored one. Null passes through.
KXModel* KXModelLoadController::finishLoading(KXModel* model, const QFileInfo& file, KXModelLoadMode mode,
                                              bool announceFile)
{
    if (!model)
        return nullptr;
    if (mode == KXModelLoadReadyMade) {
        // The bundled file stays as it is: the user saves a project of his own.
        model->setModified(true);
        return model;
    }
    model->setFile(file.absoluteFilePath());
    if (mode == KXModelLoadRestored)
        model->setModified(true);
    // Not reached for ready-made projects, which return above, so their bundled files are not
    // announced as recent.
    if (announceFile)
        emit registerRecentFile(file);
    return model;
}

// Names the autosave copy of a product: the process id in the folder keeps running instances
// apart, and the name follows the file, then the project id, then "unsaved". For Album.vbk in
// process 4711 it is SafeRegion_4711/Album.vbk in the temporary directory. Since the name depends
// on the file, setFile() can change it.
QString KXModelLoadController::autoRestoreFile(const KXModel& model)
{
    const QString folder = QDir(KXDirectoryConfig::temporaryDirectory())
                               .filePath(QStringLiteral("SafeRegion_%1").arg(QCoreApplication::applicationPid()));
    QString name = QFileInfo(model.file()).completeBaseName();
    if (name.isEmpty())
        name = model.projectId().isEmpty() ? QStringLiteral("unsaved") : model.projectId();
    return QDir(folder).filePath(name + QStringLiteral(".vbk"));
}

bool KXModelLoadController::saveAsAutoRestore(KXModel* model, QStringList* errorHistory)
{
    if (!model)
        return false;
    return saveAsAutoRestore(KXModelSaver::toDocument(*model).toByteArray(), autoRestoreFile(*model), errorHistory);
}

// Needs only bytes and a path, no product. Content check, folder and file follow in this order,
// and each failure returns before the previous copy is replaced. errorHistory and verdict may both
// be null; a given verdict is set on success too.
bool KXModelLoadController::saveAsAutoRestore(const QByteArray& content, const QString& path,
                                              QStringList* errorHistory, KXProjectFileCheck::Verdict* verdict)
{
    const auto fail = [errorHistory](const QString& reason) {
        if (errorHistory)
            errorHistory->append(reason);
        return false;
    };
    // The bounds of saving: a copy beyond them could not be restored, and
    // would replace the last one that can.
    const KXProjectFileCheck::Verdict checked = KXProjectFileCheck::checkContent(content);
    if (verdict)
        *verdict = checked;
    if (checked != KXProjectFileCheck::Acceptable)
        return fail(KXProjectFileCheck::describeForUser(checked));
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return fail(QCoreApplication::translate("KXModelLoadController",
                                                "Der Ordner der Sicherungskopie konnte nicht angelegt werden."));
    // Written aside and renamed, so a crash during the write keeps the last copy.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return fail(KXFileErrorText::of(file));
    int systemError = 0;
    // Leaving before commit() makes QSaveFile drop its temporary file, and the copy at the path
    // stays as it was.
    if (!KXFileHandler::writeAll(file, content, &systemError))
        return fail(KXFileErrorText::of(file, systemError));
    if (!file.commit())
        return fail(KXFileErrorText::of(file));
    return true;
}

// Callers may pass no history; the failure then shows only in their return value.
void KXModelLoadController::noteSaveFailed(KXErrorHistory* history, const QString& path, const QString& reason)
{
    if (history)
        history->append(KXErrorType(256), QCoreApplication::translate("KXModelLoadController",
                                                                      "Das Projekt konnte nicht nach %1 gespeichert werden. %2")
                                               .arg(path, reason));
}

// Writes the product and, unless saveMode is 1, makes the file its own: path set, modified flag
// cleared, autosave copies removed. With mode 1 the file is just a copy and the product keeps its
// path and flag, which saveProjectAs() uses for the companion. A failure leaves both as they were
// and adds an entry to the history.
bool KXModelLoadController::saveToFile(KXModel* model, const QFileInfo& file, int saveMode, KXErrorHistory* history)
{
    QString error;
    if (!model || !KXModelSaver::save(*model, file.absoluteFilePath(), &error)) {
        noteSaveFailed(history, file.absoluteFilePath(), error);
        return false;
    }
    if (saveMode != 1) {
        // Taken before setFile(), because the copy's name comes from the current file. A new
        // product first saved as Album.vbk may have a copy called unsaved.vbk, while the name
        // after setFile() is Album.vbk; both are removed.
        const QString copyBefore = autoRestoreFile(*model);
        model->setFile(file.absoluteFilePath());
        model->setModified(false);
        // The project file now holds everything: an autosave copy from
        // before would be offered after a crash as an unsaved project,
        // without the name it was saved under.
        QFile::remove(copyBefore);
        QFile::remove(autoRestoreFile(*model));
    }
    return true;
}

qint64 KXModelLoadController::occupiedDiskSpaceInKB(const KXModel* model)
{
    if (!model)
        return 0;
    const QFileInfo file(model->file());
    // Whole KB plus one, so even an empty file counts: 2048 bytes give 3, 1000 bytes give 1. A
    // product without a file is estimated instead: 13 scenes give 16 * 14 = 224.
    if (file.isFile())
        return file.size() / 1024 + 1;
    // About what a double page full of areas takes in the file.
    return 16 * (model->scenes().size() + 1);
}

// Runs the whole load, from reading to finishLoading(), under one wait, so that cancelling works
// at each stage. Null stands for an unreadable or refused file, an unknown root or a cancelled
// load; the cancelled argument, which may be null, tells the last one apart.
KXModel* KXModelLoadController::loadProjectFromFile(const QFileInfo& file, KXModelLoadMode mode, bool announceFile,
                                                    bool* cancelled)
{
    KXResponsiveWait wait(QCoreApplication::translate("KXModelLoadController", "Das Projekt wird gelesen …"));
    const KXProjectFileContent content = readProjectFileAside(file, &wait);
    KXModel* model = content.root().isNull() ? nullptr : loadComplexProduct(file, content, mode, announceFile, &wait);
    // Given up after the product was built: it was read all the same.
    if (cancelled)
        *cancelled = !model && wait.wasCancelled();
    return model;
}

// Asks for a path and saves there as the product's own file. False covers an empty path from the
// dialog as well as a failed save; only the latter is reported through saveFailed().
bool KXModelLoadController::saveProjectAs(KXModel* model)
{
    if (!model)
        return false;
    // A name from the title in the product's folder, else the last one used.
    QString folder = model->file().isEmpty() ? KXDiskAccessSettings::instance()->lastDirectory(2)
                                             : QFileInfo(model->file()).absolutePath();
    if (folder.isEmpty())
        folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString proposed = QDir(folder).filePath(guessSaveName(model));
    QString path = KXRequestDiskAccess::instance()->getSaveFileName(
        2, QCoreApplication::translate("KXModelLoadController", "Projekte (*.vbk)"),
        QCoreApplication::translate("KXModelLoadController", "Projekt speichern"), proposed);
    if (path.isEmpty())
        return false;
    // "Album.v2" becomes "Album.v2.vbk", while "Album.VBK" stays as typed.
    if (!path.endsWith(QLatin1String(".vbk"), Qt::CaseInsensitive))
        path += QStringLiteral(".vbk");
    const QFileInfo target(path);
    // Another file is another project; the old one keeps its id.
    const KXProjectIdentifier oldId = model->projectIdentifier();
    // Compared as absolute paths, so saving again onto the same file keeps a valid id. A product
    // without a file has no path to match and gets a new id.
    const bool otherFile = QFileInfo(model->file()).absoluteFilePath() != target.absoluteFilePath();
    if (otherFile || !oldId.isValid())
        model->setProjectIdentifier(KXProjectIdentifier::create());
    KXErrorHistory errors;
    if (!QDir().mkpath(target.absolutePath()) || !saveToFile(model, target, 0, &errors)) {
        // The new id had to be set before saving for the file to carry it, so a failure puts the
        // old one back.
        model->setProjectIdentifier(oldId);
        // saveToFile() adds an entry for each of its failures, so an empty history means that
        // mkpath() failed.
        if (errors.isEmpty())
            errors.appendCouldNotCreatePath(target.absolutePath());
        KXRequestDiskAccess::instance()->saveFailed(errors, target.absoluteFilePath());
        return false;
    }
    KXDiskAccessSettings::instance()->setLastDirectory(2, target.absolutePath());
    return true;
}

// Saves the product first, then writes the companion beside it. When only the companion fails, the
// result is false although the product is already saved under its new path.
bool KXModelLoadController::saveProjectAs(KXModel* model, KXModel* companion)
{
    if (!saveProjectAs(model))
        return false;
    if (!companion)
        return true;
    const QString productPath = QFileInfo(model->file()).absoluteFilePath();
    KXProjectRegistry* registry = KXProjectRegistry::instance();
    registry->setPath(model->projectId(), QUrl::fromLocalFile(productPath));
    // Linked before the companion is written, so that its file is made with the product's id as
    // saveProjectAs() has just settled it.
    companion->setBundledProjectIdentifier(model->projectIdentifier(), model);
    const QString companionPath = extendedFilePathForBundledProjects(productPath, !model->bundledProjectRequired());
    KXErrorHistory errors;
    // Written as a copy: the companion keeps its own file and state, as
    // when the editor saves a book with its partner.
    if (!QDir().mkpath(QFileInfo(companionPath).absolutePath()) ||
        !saveToFile(companion, QFileInfo(companionPath), 1, &errors)) {
        if (errors.isEmpty())
            errors.appendCouldNotCreatePath(QFileInfo(companionPath).absolutePath());
        KXRequestDiskAccess::instance()->saveFailed(errors, companionPath);
        return false;
    }
    // Entered only after the companion's file has been written, so a failed save registers no
    // path.
    registry->setPath(companion->projectId(), QUrl::fromLocalFile(companionPath));
    return true;
}

// Saves to the product's own file in mode 0. A null model returns false without an entry in the
// history.
bool KXModelLoadController::saveToFile(KXModel* model, KXErrorHistory* history)
{
    return model && saveToFile(model, QFileInfo(model->file()), 0, history);
}

// Tries the title, then the article's editor name, then a fixed word, and adds the extension.
// simplified() trims and joins runs of white space, so a title of blanks counts as empty.
// "Sommer/Herbst: 2020" becomes "Sommer_Herbst_ 2020.vbk".
QString KXModelLoadController::guessSaveName(const KXModel* model)
{
    QString name = model ? model->title().simplified() : QString();
    if (name.isEmpty() && model)
        name = model->article().editorName().simplified();
    if (name.isEmpty())
        name = QCoreApplication::translate("KXModelLoadController", "Projekt");
    // Characters that no file system takes in a name.
    name.replace(QRegularExpression(QStringLiteral("[/\\\\:*?\"<>|]")), QStringLiteral("_"));
    return name + QStringLiteral(".vbk");
}

// Places the partner beside the product in the same form. Album.vbk gives Album_bundle.vbk; a
// project kept as a folder, Album.xvbk/data.vbk, gives Album_bundle.xvbk/data.vbk, since there the
// folder and not the file carries the name.
QString KXModelLoadController::extendedFilePathForBundledProjects(const QString& productFile, bool optionalPartner)
{
    Q_UNUSED(optionalPartner)
    const QFileInfo file(productFile);
    if (file.fileName() == QLatin1String("data.vbk") && file.dir().dirName().endsWith(QLatin1String(".xvbk"))) {
        QDir parent = file.dir();
        QString bundle = parent.dirName();
        // Takes off the 5 characters of ".xvbk", which the condition above has made sure are
        // there.
        bundle.chop(5);
        parent.cdUp();
        return parent.filePath(bundle + QStringLiteral("_bundle.xvbk/data.vbk"));
    }
    return file.dir().filePath(file.completeBaseName() + QStringLiteral("_bundle.vbk"));
}

