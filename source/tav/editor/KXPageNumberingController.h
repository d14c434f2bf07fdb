#pragma once

#include "KXPageNumberConfig.h"

#include <QObject>
#include <QPointer>

class KXModel;
class KXPhotoFunController;

// Keeps the page-number settings of the edited product: announces them
// to the panel and writes the panel's changes back as undo steps.
class KXPageNumberingController : public QObject
{
    Q_OBJECT

public:
    explicit KXPageNumberingController(KXPhotoFunController* editor);
    KXPhotoFunController* photoFunController() const { return myEditor; }
    KXModel* model() const { return myModel; }

public slots:
    void setModel(KXModel* model);
    void modelReset();
    // One undo step, in the editor only. A configuration equal to the
    // product's is dropped: the panel reports a radio switch twice.
    void changePageNumbering(const KXPageNumberConfig& config);

signals:
    void pageNumberingConfigChanged(const KXPageNumberConfig& config);
    void pageNumberingBoundsChanged(int minimumMargin);
    void pageNumberingAllowed(bool allowed);

private:
    void updatePageNumberingConfigurations();

    KXPhotoFunController* myEditor;
    QPointer<KXModel> myModel;
};
