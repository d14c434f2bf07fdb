#pragma once

#include <QObject>
#include <QPointer>

class KXModel;
class KXPhotoFunController;

// Keeps the page-number settings of the edited product; the editor hands
// it every new product.
class KXPageNumberingController : public QObject
{
    Q_OBJECT

public:
    explicit KXPageNumberingController(KXPhotoFunController* editor);
    KXModel* model() const { return myModel; }

public slots:
    void setModel(KXModel* model);

private:
    KXPhotoFunController* myEditor;
    QPointer<KXModel> myModel;
};
