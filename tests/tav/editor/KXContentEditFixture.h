#pragma once

#include "KXActionFactoryTAV.h"
#include "KXActionRegistry.h"
#include "KXApplicationFactory.h"
#include "KXEditorAreaFixture.h"
#include "KXEditorDockBuilder.h"
#include "KXFotoEditorInterface.h"
#include "KXFotoParentChildRelationshipRegistry.h"
#include "KXFotoStatusRegistry.h"
#include "KXTestVideo.h"
#include "KXTransitionWidget.h"

#include <QDir>
#include <QImage>
#include <QTemporaryDir>

// The editor fixture inside the program's main window, which holds the
// photo editor widget and the transition; pictures and videos are made
// in a temporary folder. The window is built once per process.
class KXContentEditFixture : public KXEditorAreaFixture
{
protected:
    void SetUp() override
    {
        static const bool windowBuilt = [] {
            KXActionRegistry* registry = KXActionRegistry::instance();
            if (!dynamic_cast<KXActionFactoryTAV*>(registry->factoryFor(5)))
                registry->addActionFactory(new KXActionFactoryTAV());
            KXApplicationFactory().createMainWindow();
            // As the program has it once its start page has been painted:
            // with the editor's docks.
            KXEditorDockBuilder::instance()->ensureBuilt();
            return true;
        }();
        Q_UNUSED(windowBuilt)
        KXTransitionWidget::setDuration(0);
        KXFotoParentChildRelationshipRegistry::instance()->removeAll();
        KXFotoStatusRegistry::instance()->clear();
        KXEditorAreaFixture::SetUp();
    }

    void TearDown() override
    {
        if (binding()->isEditing())
            binding()->exitEditorMode();
        KXEditorAreaFixture::TearDown();
    }

    KXFotoEditorInterface* binding() const { return KXFotoEditorInterface::instance(); }

    KXFoto picture(const QString& name, const QSize& size = QSize(300, 200)) const
    {
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        const QString path = QDir(folder.path()).filePath(name);
        image.save(path);
        return KXFoto(path);
    }

    KXFoto video(const QString& name) const
    {
        const QString path = KXTestVideo::make(QDir(folder.path()), name);
        EXPECT_FALSE(path.isEmpty()) << "ffmpeg made no test video";
        return KXFoto(path);
    }

    KXAreaFotoAbstract* photoArea(KXPage* page, const QRectF& rect, const KXFoto& foto)
    {
        auto* created = qobject_cast<KXAreaFotoAbstract*>(area(page, rect));
        created->setFoto(foto);
        return created;
    }

    QTemporaryDir folder;
};
