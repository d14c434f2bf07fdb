/*
 * A dialog built around one slider, whose value is the chosen frame. Moving it updates the label
 * at once and restarts a timer, and the preview is extracted when that timer runs out. The QR
 * controls exist only when QR codes are allowed, so their pointers stay null otherwise and the
 * accessors check for that. Frames count from 0 inside and from 1 on screen.
 */
#include "KXVideoFrameSelectionDialog.h"

#include <QCheckBox>
#include "KXOkCancelButtonBox.h"
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {
// Each slider step starts the wait again, so dragging across many frames extracts only those the
// slider rests on.
const int PREVIEW_DELAY_MS = 150;
}

KXVideoFrameSelectionDialog::KXVideoFrameSelectionDialog(const KXFoto& video, bool qrAllowed, bool hasQr,
                                                         const QString& priceText, QWidget* parent,
                                                         const KXIntRange& frameBounds)
    : QDialog(parent), myVideo(KXVideo::create(video, false)), myQrAllowed(qrAllowed),
      myLastFrame(myVideo.lastFrame().value())
{
    setObjectName(QStringLiteral("KXVideoFrameSelectionDialog"));
    setWindowTitle(tr("Videobild auswählen"));
    auto* layout = new QVBoxLayout(this);
    myPreview = new QLabel(this);
    myPreview->setObjectName(QStringLiteral("VideoFramePreview"));
    myPreview->setAlignment(Qt::AlignCenter);
    myPreview->setMinimumSize(320, 240);
    layout->addWidget(myPreview, 1);

    auto* frameRow = new QHBoxLayout();
    mySlider = new QSlider(Qt::Horizontal, this);
    mySlider->setObjectName(QStringLiteral("VideoFrameSlider"));
    mySlider->setRange(0, myLastFrame);
    myFrameLabel = new QLabel(this);
    frameRow->addWidget(new QLabel(tr("Bild:"), this));
    frameRow->addWidget(mySlider, 1);
    frameRow->addWidget(myFrameLabel);
    layout->addLayout(frameRow);
    connect(mySlider, &QSlider::valueChanged, this, [this](int frame) {
        // With a last frame of 99, slider value 0 reads as 1 of 100.
        myFrameLabel->setText(tr("%1 von %2").arg(frame + 1).arg(myLastFrame + 1));
        myPreviewTimer.start();
    });
    // The slider already stands at 0 and has sent no signal, so the first text is set by hand.
    myFrameLabel->setText(tr("%1 von %2").arg(1).arg(myLastFrame + 1));

    if (qrAllowed) {
        myQrBox = new QCheckBox(tr("Video als QR-Code drucken"), this);
        myQrBox->setObjectName(QStringLiteral("VideoQRCodeCheckBox"));
        myQrBox->setChecked(hasQr);
        layout->addWidget(myQrBox);
        if (!priceText.isEmpty())
            layout->addWidget(new QLabel(priceText, this));
        auto* bounds = new QFormLayout();
        myFirstBound = new QSpinBox(this);
        myLastBound = new QSpinBox(this);
        // The range has to come before the values: a spin box cuts a value to its range, and the
        // default maximum is 99.
        for (QSpinBox* box : {myFirstBound, myLastBound})
            box->setRange(1, myLastFrame + 1);
        const bool given = frameBounds.isValid();
        myFirstBound->setValue(given ? frameBounds.first() + 1 : 1);
        myLastBound->setValue(given ? frameBounds.last() + 1 : myLastFrame + 1);
        bounds->addRow(tr("Video ab Bild:"), myFirstBound);
        bounds->addRow(tr("Video bis Bild:"), myLastBound);
        layout->addLayout(bounds);
        connect(myQrBox, &QCheckBox::toggled, this, &KXVideoFrameSelectionDialog::updateBoundsEnabled);
        // Raising the first bound takes the last one along: with 10 to 20, setting the first to 30
        // lifts the last to 30 as well, so the range cannot turn around.
        connect(myFirstBound, qOverload<int>(&QSpinBox::valueChanged), myLastBound, &QSpinBox::setMinimum);
        // The signal fires only on a change, so the initial state is applied directly.
        updateBoundsEnabled();
    }

    auto* buttons = new KXOkCancelButtonBox(this);
    layout->addWidget(buttons);

    myPreviewTimer.setSingleShot(true);
    myPreviewTimer.setInterval(PREVIEW_DELAY_MS);
    connect(&myPreviewTimer, &QTimer::timeout, this, &KXVideoFrameSelectionDialog::updatePreview);
}

void KXVideoFrameSelectionDialog::setVideoStripConfig(const KXVideoStripConfig& config)
{
    myConfig = config;
    // Moves the slider to the configured frame, or to the start when none is set.
    selectFrame(config.frame().isValid() ? config.frame().value() : 0);
}

KXVideoStripConfig KXVideoFrameSelectionDialog::videoStripConfig() const
{
    // Starts from the stored configuration, so everything but the frame is handed back as it was
    // given.
    KXVideoStripConfig config = myConfig;
    config.setFrame(KXVideoFrameIndex(mySlider->value()));
    return config;
}

bool KXVideoFrameSelectionDialog::createQRCode() const
{
    return myQrAllowed && myQrBox && myQrBox->isChecked();
}

KXIntRange KXVideoFrameSelectionDialog::frameBounds() const
{
    // The spin boxes and the check box are created together, so testing one pointer covers both. A
    // range that ends before it starts stands for no bounds.
    if (!myFirstBound || !myQrBox->isChecked())
        return KXIntRange(-1, -2);
    return KXIntRange(myFirstBound->value() - 1, myLastBound->value() - 1);
}

void KXVideoFrameSelectionDialog::selectFrame(int frame)
{
    mySlider->setValue(qBound(0, frame, myLastFrame));
}

void KXVideoFrameSelectionDialog::setCreateQRCode(bool create)
{
    if (myQrBox)
        myQrBox->setChecked(create);
}

void KXVideoFrameSelectionDialog::setFrameBounds(const KXIntRange& bounds)
{
    if (!myFirstBound || !bounds.isValid())
        return;
    // The first bound goes first, because it sets the minimum against which the last one is then
    // checked. Bounds 9 to 19 show as 10 and 20.
    myFirstBound->setValue(bounds.first() + 1);
    myLastBound->setValue(bounds.last() + 1);
}

void KXVideoFrameSelectionDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // The slider may not have moved yet, so the first picture cannot wait for the timer.
    updatePreview();
}

void KXVideoFrameSelectionDialog::updateBoundsEnabled()
{
    const bool enabled = myQrBox && myQrBox->isChecked();
    // Called only from the QR branch of the constructor and by the check box made there, so both
    // spin boxes exist.
    myFirstBound->setEnabled(enabled);
    myLastBound->setEnabled(enabled);
}

void KXVideoFrameSelectionDialog::updatePreview()
{
    const QString file = myPreviewFolder.filePath(QStringLiteral("preview.jpg"));
    // When extraction fails, the previous picture stays. The same file is written anew for every
    // preview.
    if (!myPreviewFolder.isValid() || !myVideo.extractFrame(mySlider->value(), file))
        return;
    const QPixmap frame(file);
    if (!frame.isNull())
        myPreview->setPixmap(frame.scaled(myPreview->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}
