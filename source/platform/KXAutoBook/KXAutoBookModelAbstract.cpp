/*
 * Creates the photo list as a child of the model, so that Qt deletes it with the model.
 */
#include "KXAutoBookModelAbstract.h"

#include "KXFotiliFotoListModel.h"

KXAutoBookModelAbstract::KXAutoBookModelAbstract(QObject* parent)
    : QObject(parent), myFotoListModel(new KXFotiliFotoListModel(this))
{
}

KXAutoBookModelAbstract::~KXAutoBookModelAbstract() = default;

void KXAutoBookModelAbstract::setArticle(const KXArticle& article)
{
    myArticle = article;
}
