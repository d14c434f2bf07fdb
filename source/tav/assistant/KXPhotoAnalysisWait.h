#pragma once

#include <QObject>
#include <QStringList>

class KXPhotoAnalysisCache;
class QWidget;

// Waits for the analyses of the book's photos before the book is planned,
// under a progress dialog that counts them ("Fotos werden analysiert:
// 12 von 300") and offers to cancel. A cancel stops the analyses not
// started yet; the book is then planned from what is known of the photos.
class KXPhotoAnalysisWait : public QObject
{
    Q_OBJECT

public:
    explicit KXPhotoAnalysisWait(KXPhotoAnalysisCache* cache, QWidget* parent = nullptr);

    // True once every photo is analysed; false when the user cancelled first.
    bool waitFor(const QStringList& paths);
    static QString progressText(int done, int total);

private:
    KXPhotoAnalysisCache* myCache;
    QWidget* myParent;
};
