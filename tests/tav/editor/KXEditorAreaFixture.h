/*
 * Opens a small double-page product in the editor for a test and takes it away afterwards. Two
 * articles enter the shared catalogue once per suite, and SetUp builds a new product on the first
 * of them. The editor is a singleton that outlives a single test, so SetUp and TearDown have to
 * hand it the product and detach it again. The helpers work on that product, its pages and its
 * undo controller.
 */
#pragma once

#include "KXAreaAbstract.h"
#include "KXAreaContent.h"
#include "KXArticleCatalogue.h"
#include "KXGraphicsPagesView.h"
#include "KXModel.h"
#include "KXPage.h"
#include "KXPhotoFunController.h"
#include "KXPromptScript.h"
#include "KXScene.h"
#include "KXUndoController.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

// An open product of one double page with two pages of 1000 × 1000 side by
// side; areas are placed by page coordinates and selected on the canvas.
class KXEditorAreaFixture : public ::testing::Test
{
protected:
    static const int ARTICLE = 9401;
    static const int DUPLEX_ARTICLE = 9402;

    static void SetUpTestSuite()
    {
        KXArticleCatalogue::instance()->add(KXArticle(ARTICLE, QStringLiteral("Buch"), KXArticleClass(1), 1));
        KXArticle duplex(DUPLEX_ARTICLE, QStringLiteral("Panoramabuch"), KXArticleClass(1), 1);
        duplex.setDuplex(true);
        KXArticleCatalogue::instance()->add(duplex);
    }

    void SetUp() override
    {
        KXPromptScript::reset();
        product = new KXModel();
        product->setArticleId(ARTICLE);
        scene = product->addScene();
        left = scene->addPage(2);
        right = scene->addPage(2);
        left->setSize({1000, 1000});
        right->setSize({1000, 1000});
        // Handed over last, so that the editor meets a product whose article, scene and page sizes
        // are already set.
        editor->setModel(product);
    }

    void TearDown() override
    {
        editor->setModel(nullptr);
        // No event loop runs between tests, so pending deleteLater() calls are carried out here,
        // before the next SetUp.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        KXPromptScript::reset();
    }

    // Outside any macro, so that building the fixture is no undo step.
    KXAreaAbstract* area(KXPage* page, const QRectF& rect, int type = KXAreaTypePhoto, const QString& content = QString())
    {
        KXAreaAbstract* created = page->addArea(type);
        created->setRect(rect);
        setShownContent(created, content);
        return created;
    }

    void select(const KXAreaAbstractList& areas) { editor->selectAreas(areas); }
    int undoSteps() { return product->undoController()->steps(); }
    void undo() { product->undoController()->undo(); }

    KXPhotoFunController* editor = KXPhotoFunController::instance();
    KXModel* product = nullptr;
    KXScene* scene = nullptr;
    KXPage* left = nullptr;
    KXPage* right = nullptr;
};
