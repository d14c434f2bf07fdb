#pragma once

#include "KXErrorHistory.h"
#include "KXOptimizeFile.h"
#include "KXPhotoFunPosition.h"
#include "KXRotatedRect.h"
#include "ShadowResultType.h"

#include <QFileInfo>
#include <QImage>
#include <QRect>
#include <QString>

class KXAreaAbstract;
class KXPage;

// The drop shadow of one area job: renders it with the model's shadow
// builder, writes it as a black image (base name + "_SB.JPG") and an alpha
// mask that gives it its shape and softness (base name + "_SA.JPG", a PNG
// stencil when one bit suffices), and remembers where it lies so that the
// job can place it on its production pages.
class KXOptimizeShadow
{
public:
    KXOptimizeShadow(KXAreaAbstract* area, const QString& baseName);
    KXOptimizeShadow(const KXOptimizeShadow&) = delete;
    KXOptimizeShadow& operator=(const KXOptimizeShadow&) = delete;

    // Cost units: a sharp shadow by its pixels, a soft one (blur 10 or
    // more) a unit per 500 square units of the area, a tenth of that per
    // blur step below.
    int costOfShadow() const;
    // Both files; true without writing anything when the area casts no shadow.
    bool prepareShadow(ShadowResultType type, KXErrorHistory* history, const QString& name);
    // The same, the shadow cast by what the image of the area shows.
    bool prepareShadowfromImage(const QImage& image, ShadowResultType type, KXErrorHistory* history,
                                const QString& name);
    // The area's position, centred on the shadow's offset and grown by the
    // shadow's and the border's extra size; empty for a disabled shadow.
    KXPhotoFunPosition effectiveShadowPosition() const;
    QFileInfo blackShadowFileInPreparationDir() const { return myBlackFile.fileInfo(); }
    QFileInfo alphaShadowFileInPreparationDir(QImage* image) const { return myAlphaFile.alphaFileInfo(image); }
    // Where the last preparation put the shadow; empty before.
    KXPhotoFunPosition shadowRectForTransmission() const { return myShadowRect; }
    // The shadow's rectangle in whole units on the print sheet of a page.
    QRect calculateShadowRectForTransmission(KXPage* page) const;
    KXRotatedRect createShadowRectForTransmission(KXPage* page) const;
    bool shadowShouldBeRendered(KXPage* page) const;
    // Whether the shadow is printed on this production page (never on a
    // page of type 16).
    bool renderShadowHere(KXPage* page) const;
    KXPage* sourcePage() const;
    bool saveShadowAlphaChannel(const QImage& image, KXErrorHistory* history, const QString& name);
    bool saveBlackShadowImage(const QImage& image, KXErrorHistory* history, const QString& name);
    void recordUnwritableFileIfNecessary(const QString& text, KXErrorHistory* history, const QString& name) const;

private:
    bool saveShadow(const QImage& shadow, KXErrorHistory* history, const QString& name);

    KXAreaAbstract* myArea;
    KXPhotoFunPosition myShadowRect;
    KXOptimizeFile myAlphaFile;
    KXOptimizeFile myBlackFile;
};
