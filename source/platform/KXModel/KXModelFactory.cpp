#include "KXModelFactory.h"

#include "KXModel.h"
#include "KXModelDeco.h"
#include "KXPage.h"
#include "KXScene.h"

namespace {
const qint64 WALL_DECOR_CLASS = 0x10;

// Page types: 1 cover, 2 left page, 4 right page, 8 single page.
void addDoublePage(KXModel* model)
{
    KXScene* scene = model->addScene();
    scene->addPage(2);
    scene->addPage(4);
}
}

KXModel* KXModelFactory::createFullModel(const KXArticle& article, bool)
{
    const qint64 articleClass = article.articleClass().mask();
    KXModel* model = (articleClass & WALL_DECOR_CLASS) ? new KXModelDeco() : new KXModel();
    model->setArticle(article, false);
    model->setTitle(article.editorName());
    if (articleClass & 0x1) {
        model->addScene()->addPage(1);
        for (int i = 0; i < 12; ++i)
            addDoublePage(model);
    } else if (articleClass & 0x2) {
        model->addScene()->addPage(1);
        for (int i = 0; i < 12; ++i)
            model->addScene()->addPage(8);
    } else if (articleClass & 0x8) {
        addDoublePage(model);
    } else {
        model->addScene()->addPage(8);
    }
    return model;
}
