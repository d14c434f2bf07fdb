#pragma once

#include "KXArticle.h"

#include <QObject>

class KXFotiliFotoListModel;

// A book the assistant builds: the article it is made for and the photo
// list the user gave it.
class KXAutoBookModelAbstract : public QObject
{
    Q_OBJECT

public:
    explicit KXAutoBookModelAbstract(QObject* parent = nullptr);
    ~KXAutoBookModelAbstract() override;

    KXFotiliFotoListModel* fotoListModel() const { return myFotoListModel; }
    KXArticle article() const { return myArticle; }
    virtual void setArticle(const KXArticle& article);

private:
    KXFotiliFotoListModel* myFotoListModel;
    KXArticle myArticle;
};
