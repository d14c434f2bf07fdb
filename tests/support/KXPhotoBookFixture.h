#pragma once

#include "KXModel.h"
#include "KXPage.h"
#include "KXScene.h"

#include <QList>

// For tests of photo books: a cover double page of the given page types
// (0x20 a front cover that takes content, 1 a wrapping cover that takes
// none), then double pages of a left and a right page, numbered 1, 2, ...
inline KXModel* createPhotoBook(int articleId, int innerDoublePages, const QList<int>& coverPageTypes = {0x20})
{
    auto* model = new KXModel();
    model->setArticleId(articleId);
    KXScene* cover = model->addScene();
    for (int type : coverPageTypes)
        cover->addPage(type);
    for (int i = 0; i < innerDoublePages; ++i) {
        KXScene* scene = model->addScene();
        scene->addPage(2);
        scene->addPage(4);
    }
    return model;
}

// The page with that page number; null when there is none.
inline KXPage* pageNumbered(const KXModel* model, int number)
{
    return model->pages().filterPageNumbers(KXIntRange(number, number)).value(0);
}
