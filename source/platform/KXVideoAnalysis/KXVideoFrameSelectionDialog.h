#pragma once

#include "KXFoto.h"
#include "KXRange.h"
#include "KXVideo.h"
#include "KXVideoStripConfig.h"

#include <QDialog>
#include <QTemporaryDir>
#include <QTimer>

class QCheckBox;
class QLabel;
class QSlider;
class QSpinBox;

// Lets the user choose the frame of a video that a photo area shows, and,
// where the product prints videos as QR codes, whether the video gets one
// and which of its frames the code links. The preview is the chosen frame,
// read with ffmpeg into a temporary folder once the slider rests.
class KXVideoFrameSelectionDialog : public QDialog
{
    Q_OBJECT

public:
    KXVideoFrameSelectionDialog(const KXFoto& video, bool qrAllowed, bool hasQr, const QString& priceText,
                                QWidget* parent, const KXIntRange& frameBounds);

    void setVideoStripConfig(const KXVideoStripConfig& config);
    // The configuration with the chosen frame; the reference it was given stays.
    KXVideoStripConfig videoStripConfig() const;
    bool createQRCode() const;
    KXIntRange frameBounds() const;

    // For the answerer of tests and automation, as the user would.
    void selectFrame(int frame);
    void setCreateQRCode(bool create);
    void setFrameBounds(const KXIntRange& bounds);
    int lastFrame() const { return myLastFrame; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void updatePreview();
    void updateBoundsEnabled();

    KXVideo myVideo;
    bool myQrAllowed;
    int myLastFrame;
    KXVideoStripConfig myConfig;
    QSlider* mySlider;
    QLabel* myFrameLabel;
    QLabel* myPreview;
    QCheckBox* myQrBox = nullptr;
    QSpinBox* myFirstBound = nullptr;
    QSpinBox* myLastBound = nullptr;
    QTimer myPreviewTimer;
    QTemporaryDir myPreviewFolder;
};
