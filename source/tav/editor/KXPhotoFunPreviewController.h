#pragma once

#include "KXController.h"
#include "KXSingleton.h"

#include <QMutex>
#include <QPointer>

class KXPhotoFunController;
class KXScene;
class QDialog;

// The product preview: the edited product full screen, read-only, one
// double page at a time, following the editor's current double page while
// it is open.
class KXPhotoFunPreviewController : public KXController, public KXSingleton<KXPhotoFunPreviewController>
{
    Q_OBJECT
    friend class KXSingleton<KXPhotoFunPreviewController>;

public:
    QDialog* dialog() const { return myDialog; }
    KXScene* scene() const { return myScene; }
    // "Seite %1" for a page number above 0; empty otherwise.
    static QString pageNumberText(int visiblePageNumber);

public slots:
    // Opens the preview of the editor's product on the double page (none
    // keeps the scale saved before); asked again, it only switches the page.
    void show(KXPhotoFunController* theController, KXScene* theBundle = nullptr);
    void bundleHasChanged(KXScene* theNewBundle);

signals:
    void bundleChanged(KXScene* theScene);
    void leftPageNumberChanged(const QString& text);
    void rightPageNumberChanged(const QString& text);
    void closePreview();

protected slots:
    void dialogDestroyed();

private:
    KXPhotoFunPreviewController();
    void followEditor(bool follow);

    QPointer<KXScene> myScene;
    QPointer<KXPhotoFunController> myController;
    // The destruction handler takes it: never held while the dialog is deleted.
    QMutex myMutex;
    QDialog* myDialog = nullptr;
    double mySavedScale = 0;
};
