#include "KXModel.h"

#include "KXScene.h"
#include "KXUndoController.h"

void KXModel::setTitle(const QString& title)
{
    if (title == myTitle)
        return;
    myTitle = title;
    emit windowTitleChanged(title);
}

KXScene* KXModel::addScene()
{
    auto* scene = new KXScene(this);
    myScenes.append(scene);
    return scene;
}

void KXModel::setArticle(const KXArticle& article, bool)
{
    myArticleId = article.articleId();
}

void KXModel::setProductVariant(const KXArticleVariants& variant, bool, bool)
{
    myVariant = variant;
}

void KXModel::applyDesignElementId(const KXDesignElementID& id, const QString& color)
{
    myDesignElement = id;
    myDesignColor = color;
}

void KXModel::setChanged()
{
    myModified = true;
    emit modelChanged();
}

KXUndoController* KXModel::undoController()
{
    if (!myUndoController)
        myUndoController = new KXUndoController(this);
    return myUndoController;
}
