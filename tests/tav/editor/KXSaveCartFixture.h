#pragma once

#include "../cart/KXCartFixture.h"
#include "KXCartPreviewWriter.h"
#include "KXDirectoryConfig.h"
#include "KXModel.h"
#include "KXModelFactory.h"
#include "KXPage.h"
#include "KXPhotoFunController.h"
#include "KXRequest.h"
#include "KXScene.h"

#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// The editor with a product of the cart fixture's catalogue (1001 photo
// book, 4001 slipcase), a folder for project files and an empty cart
// folder. Prompts are recorded and answered by their defaults.
class KXSaveCartTest : public ::testing::Test
{
protected:
    KXCartFixture cartFixture;
    QTemporaryDir projects;
    KXPhotoFunController* editor = KXPhotoFunController::instance();

    KXSaveCartTest()
    {
        QDir(KXDirectoryConfig::shopCartPath()).removeRecursively();
        KXRequest::setNonInteractive(true);
    }
    ~KXSaveCartTest() override { KXRequest::setNonInteractive(false); }

    // A cover and the given double pages, each with a photo and a text area.
    static KXModel* product(int articleId, int doublePages, const QString& projectId)
    {
        KXModel* model = KXModelFactory::createEmptyModel(KXArticle::createFromArticleId(articleId));
        model->setArticleId(articleId);
        model->setTitle(QStringLiteral("Urlaub"));
        model->setProjectId(projectId);
        model->addScene()->addPage(1);
        for (int i = 0; i < doublePages; ++i) {
            KXScene* scene = model->addScene();
            KXPage* left = scene->addPage(2);
            left->addArea(KXAreaTypePhoto)->setRect(QRectF(100, 100, 800, 600));
            left->addArea(KXAreaTypeText)->setRect(QRectF(100, 900, 800, 200));
            scene->addPage(4);
        }
        model->setModified(false);
        return model;
    }

    QString projectFile(const QString& name) const { return QDir(projects.path()).filePath(name); }

    // The cart folder once the previews asked for are written.
    static QStringList cartFiles(const QString& pattern)
    {
        KXCartPreviewWriter::instance()->finishAll();
        return QDir(KXDirectoryConfig::shopCartPath()).entryList({pattern}, QDir::Files, QDir::Name);
    }

    static bool prompted(const QString& objectName)
    {
        for (const KXPrompt& prompt : KXRequest::recordedPrompts())
            if (prompt.objectName == objectName)
                return true;
        return false;
    }
};
