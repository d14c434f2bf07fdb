#pragma once

// The importer window on its first step, shared by the tests of its screens
// and of its sources.

#include "KXAlreadyImportedFotosRegistry.h"
#include "KXDiskSpaceChecker.h"
#include "KXExifPhotos.h"
#include "KXImporterController.h"
#include "KXImporterFactory.h"
#include "KXImporterMainWindow.h"
#include "KXImporterScreenConfigureClusters.h"
#include "KXImporterScreenSelectTarget.h"
#include "KXFotoListView.h"
#include "KXPromptScript.h"
#include "KXThumbnailCache.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QItemSelectionModel>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

// Lets queued work and worker results arrive until the condition holds
// (a generous bound only guards against a hang).
inline bool screensWaitFor(const std::function<bool()>& condition)
{
    QElapsedTimer clock;
    clock.start();
    while (!condition() && clock.elapsed() < 30000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return condition();
}

// The importer window on its first step, with a folder of photos.
class KXImporterScreensFixture
{
public:
    QTemporaryDir root;
    QDir source{root.filePath(QStringLiteral("card"))};
    QDir target{root.filePath(QStringLiteral("target"))};
    KXFotoList photos;
    std::unique_ptr<KXImporterController> controller{new KXImporterController};
    std::unique_ptr<KXImporterMainWindow> window{KXImporterFactory(controller.get()).createMainWindow()};
    KXImporterScreenSelectTarget* selectTarget = nullptr;

    KXImporterScreensFixture()
    {
        KXPromptScript::reset();
        KXDiskSpaceChecker::setFreeSpaceFunction([](const QDir&) { return qint64(1) << 40; });
        QDir().mkpath(source.path());
        window->show();
        selectTarget = qobject_cast<KXImporterScreenSelectTarget*>(window->currentScreen());
        selectTarget->setTargetDirectory(target);
    }
    ~KXImporterScreensFixture()
    {
        // The photo list's thumbnails are read on threads of their own.
        window.reset();
        if (KXThumbnailCache::exists())
            KXThumbnailCache::instance()->stopReading();
        KXAlreadyImportedFotosRegistry::instance()->unregisterFotos(photos);
        KXDiskSpaceChecker::setFreeSpaceFunction(nullptr);
        KXPromptScript::reset();
    }
    // Photos taken at the given times ("yyyy:MM:dd hh:mm:ss").
    void addPhotos(const QStringList& times)
    {
        for (const QString& taken : times) {
            const QString path = source.filePath(QStringLiteral("IMG_%1.JPG").arg(photos.size(), 4, 10, QLatin1Char('0')));
            KXExifPhotos::writeJpeg(path, QSize(32 + photos.size(), 24));
            KXExifPhotos::writeExif(path, "Exif.Photo.DateTimeOriginal", taken.toStdString().c_str());
            photos << KXFoto(path);
        }
    }
    void addPhotos(int count)
    {
        QStringList times;
        for (int i = 0; i < count; ++i)
            times << QStringLiteral("2023:06:01 10:%1:00").arg(i, 2, 10, QLatin1Char('0'));
        addPhotos(times);
    }
    void showSource()
    {
        selectTarget->setFotoSourceNode(KXFotoSourceNode(source));
        ASSERT_TRUE(screensWaitFor([this] { return !selectTarget->isLoading(); }));
    }
    void selectRows(int count)
    {
        KXFotoListView* view = selectTarget->fotoListView();
        for (int row = 0; row < count; ++row)
            view->selectionModel()->select(view->model()->index(row, 0), QItemSelectionModel::Select);
    }
    // Imports every shown photo and waits on step 2 until the copy is done.
    KXImporterScreenConfigureClusters* importAll()
    {
        selectTarget->fotoListView()->selectReallyAll();
        window->next();
        auto* clusters = qobject_cast<KXImporterScreenConfigureClusters*>(window->currentScreen());
        if (!clusters || !screensWaitFor([clusters] { return clusters->isImportComplete(); }))
            return nullptr;
        return clusters;
    }
    QStringList copiesIn(const QString& folder) const
    {
        return QDir(target.filePath(folder)).entryList({QStringLiteral("*.JPG")}, QDir::Files);
    }
    QPushButton* button(KXImporterMainWindow::NavigationBarButtons which) const
    {
        return window->navigationBarButton(which);
    }
};
