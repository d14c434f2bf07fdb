/*
 * Shows the photos grouped into events while they are being copied, and on Next has the copies
 * moved into event folders. afterShow groups the planned target files and then starts the copy;
 * importTaskComplete groups again from the finished copies and enables Next. The grouping in
 * myGrouping is driven from two sides: updateClusters applies the stored threshold and derives the
 * slider position from it, while a slider move sets the event count and so yields a new threshold.
 * myThresholdHasPriority keeps the first path from triggering the second.
 */
#include "KXImporterScreenConfigureClusters.h"

#include "KXFotoListModel.h"
#include "KXFotoSourceControllerLocalFiles.h"
#include "KXFotoSourceControllerRegistry.h"
#include "KXGUIWidgetsConfig.h"
#include "KXLabel.h"
#include "KXVideoDecoderRegistry.h"
#include "KXImporterEventListModel.h"
#include "KXImporterEventListView.h"
#include "KXImportMapping.h"
#include "KXImporterController.h"
#include "KXImporterSettings.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSlider>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

KXImporterScreenConfigureClusters::KXImporterScreenConfigureClusters(KXImporterController* controller,
                                                                     KXImporterMainWindow* window,
                                                                     KXWizardStatusWidget::Id statusId)
    : KXImporterScreenAbstract(controller, window, statusId)
{
    setupWidget();
    setStatusText(tr("Ereignisse"));
}

void KXImporterScreenConfigureClusters::setupWidget()
{
    auto* frame = new QWidget();
    frame->setProperty("cssstyle", QStringLiteral("ImporterScreenFrame"));
    auto* layout = new QVBoxLayout(frame);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    myMainLayout = new QGridLayout();
    myMainLayout->setContentsMargins(0, 0, 0, 0);
    myMainLayout->setSpacing(10);
    // Row 0 stays empty until afterShow puts the window's shared photo list there; the stretch
    // gives it the height that the controls in rows 1 to 3 leave over.
    myMainLayout->setRowStretch(0, 1);
    myMainLayout->setColumnStretch(2, 1);
    myMainLayout->setColumnMinimumWidth(0, 130);
    myMainLayout->setColumnMinimumWidth(7, 130);

    // A name typed into an event's header names its folder (in a safe form).
    connect(importerMainWindow()->eventListView()->eventModel(), &KXImporterEventListModel::eventRenamed, this,
            &KXImporterScreenConfigureClusters::renameEvent);

    auto* question = new QWidget(frame);
    auto* questionLayout = new QHBoxLayout(question);
    questionLayout->setContentsMargins(0, 0, 0, 0);
    auto* questionLabel = new QLabel(tr("Wie viele Ereignis-Ordner möchten Sie erstellen?", "LABEL"), question);
    questionLabel->setProperty("cssstyle", QStringLiteral("ImporterSliderDescription"));
    auto* help = new QToolButton(question);
    help->setText(QStringLiteral("?"));
    help->setProperty("cssstyle", QStringLiteral("helpButton"));
    help->setCursor(Qt::PointingHandCursor);
    connect(help, &QToolButton::clicked, this, &KXImporterScreenConfigureClusters::onLinkClick);
    questionLayout->addWidget(questionLabel, 0, Qt::AlignTop);
    questionLayout->addWidget(help, 0, Qt::AlignBottom);
    questionLayout->addStretch(1);
    myMainLayout->addWidget(question, 1, 1, 1, 2);

    myFewer = new KXLabel(frame);
    myFewer->setPixmap(KXGUIWidgetsConfig::loadPixmapById(QStringLiteral("ico_event"), 'a'));
    myFewer->setToolTip(tr("Weniger Ereignisse", "TOOLTIP"));
    myFewer->setCursor(Qt::PointingHandCursor);
    connect(myFewer, &KXLabel::clicked, this, &KXImporterScreenConfigureClusters::clusterCountDecrement);
    myMainLayout->addWidget(myFewer, 2, 1, Qt::AlignLeft);
    mySlider = new QSlider(Qt::Horizontal, frame);
    mySlider->setProperty("cssstyle", QStringLiteral("EventSlider"));
    // Moves the value from QSlider's initial 0 to 1, which emits valueChanged. The slot is
    // connected afterwards because sliderChanged writes to myCountLabel, which is still null here.
    mySlider->setRange(1, 1);
    connect(mySlider, &QSlider::valueChanged, this, &KXImporterScreenConfigureClusters::sliderChanged);
    myMainLayout->addWidget(mySlider, 2, 2, 1, 3, Qt::AlignVCenter);
    myMore = new KXLabel(frame);
    myMore->setPixmap(KXGUIWidgetsConfig::loadPixmapById(QStringLiteral("ico_events"), 'a'));
    myMore->setToolTip(tr("Mehr Ereignisse", "TOOLTIP"));
    myMore->setCursor(Qt::PointingHandCursor);
    connect(myMore, &KXLabel::clicked, this, &KXImporterScreenConfigureClusters::clusterCountIncrement);
    myMainLayout->addWidget(myMore, 2, 5, Qt::AlignLeft);
    myApplyGrouping = new QCheckBox(tr("Fotos und Videos in Ereignisse gruppieren", "CHECKBOX"), frame);
    myApplyGrouping->setProperty("cssstyle", QStringLiteral("ImporterCheckBox"));
    // Restored before toggled is connected, so loading the setting does not write it back;
    // setGroupingEnabled below applies the state instead.
    myApplyGrouping->setChecked(KXImporterSettings::instance()->applyClustering());
    connect(myApplyGrouping, &QCheckBox::toggled, this, &KXImporterScreenConfigureClusters::changeApplyGrouping);
    myMainLayout->addWidget(myApplyGrouping, 2, 6, Qt::AlignLeft | Qt::AlignVCenter);
    myCountLabel = new QLabel(frame);
    myMainLayout->addWidget(myCountLabel, 3, 2, 1, 3, Qt::AlignHCenter | Qt::AlignTop);
    // Needs mySlider to exist. With the range still 1 to 1 the slider stays disabled even if
    // grouping is on, until updateClusterSlider widens the range.
    setGroupingEnabled(myApplyGrouping->isChecked());

    layout->addLayout(myMainLayout, 1);
    layout->addWidget(createNavigationBarFrame());
    setWidget(frame);
}

QWidget* KXImporterScreenConfigureClusters::createNavigationBarFrame()
{
    auto* frame = new QFrame();
    frame->setProperty("cssstyle", QStringLiteral("ImporterNavigationBar"));
    myNavigationBarLayout = new QGridLayout(frame);
    myNavigationBarLayout->setContentsMargins(0, 0, 0, 0);
    myNavigationBarLayout->setSpacing(0);
    // Fills myNavigationBarLayout, so the layout has to be created first. During construction the
    // virtual call resolves to this class's own override.
    updateNavigationBarLayout();
    return frame;
}

void KXImporterScreenConfigureClusters::updateNavigationBarLayout()
{
    if (QLabel* info = navigationBarLabel(KXImporterMainWindow::InfoTextLabel))
        myNavigationBarLayout->addWidget(info, 0, 1);
    if (QPushButton* next = navigationBarButton(KXImporterMainWindow::NextButton)) {
        myNavigationBarLayout->addWidget(next, 0, 5);
        next->setDefault(true);
    }
    myNavigationBarLayout->setColumnStretch(2, 1);
    myNavigationBarLayout->setColumnStretch(3, 1);
}

void KXImporterScreenConfigureClusters::afterShow()
{
    KXImporterScreenAbstract::afterShow();
    // Cleared before updateClusters below, which would otherwise ask for finished copies before
    // the new import has made them.
    myImportComplete = false;
    // The photo browser shows the computer's own files again.
    KXFotoSourceControllerRegistry* sources = KXFotoSourceControllerRegistry::instance();
    for (KXFotoSourceController* source : sources->controllers()) {
        if (qobject_cast<KXFotoSourceControllerLocalFiles*>(source)) {
            sources->setCurrentController(sources->indexOfController(source));
            break;
        }
    }
    KXFotoListView* view = importerMainWindow()->fotoListView();
    myMainLayout->addWidget(view, 0, 0, 1, 8);
    view->show();
    setHeadingText(tr("Ihre Fotos werden importiert:"));
    importerMainWindow()->setHeadingTextExtra(importerMainWindow()->progressFrame());
    // QProgressBar fills in the placeholders itself: 30 of 120 reads "30 von 120 Fotos kopiert
    // (25%)".
    progressBar()->setFormat(tr("%v von %m Fotos kopiert (%p%)"));
    importerMainWindow()->setProgressBarVisible(true);
    setNavigationBarButtonText(KXImporterMainWindow::NextButton, tr("Weiter", "BUTTON"));
    // Stays disabled until importTaskComplete, because atNext moves the copies and must not run
    // while they are still being written.
    setNavigationBarButtonEnabled(KXImporterMainWindow::NextButton, false);
    if (importerMainWindow()->showOverlayOnScreenVisible())
        importerMainWindow()->setClusterInfoOverlayVisible(true);
    updateClusters();
    // Started last, so that a completion report meets a finished setup; after an earlier start the
    // lines above could overwrite its heading and disable Next again.
    importerController()->startImportingFotos();
}

void KXImporterScreenConfigureClusters::importTaskProgress(int currentStep, int totalSteps)
{
    importerMainWindow()->setProgressBarRange(0, totalSteps);
    importerMainWindow()->setProgressBarValue(currentStep);
}

void KXImporterScreenConfigureClusters::importTaskComplete()
{
    // Set before updateClusters below, which uses this flag to switch from the planned targets to
    // the files that were really written.
    myImportComplete = true;
    const QList<KXImportFailure> failures = importerController()->importMapping()->failures();
    if (failures.isEmpty()) {
        setHeadingText(tr("Ihre Fotos und Videos wurden erfolgreich importiert."));
    } else {
        QStringList lines;
        // The two-string form of arg() fills both places in one pass, so a "%2" inside a file name
        // is left as it is.
        for (const KXImportFailure& failure : failures)
            lines << QStringLiteral("%1: %2").arg(failure.source.fileName(), failure.reason);
        setHeadingText(tr("%1 von %2 Dateien konnten nicht kopiert werden.")
                           .arg(failures.size())
                           .arg(importerController()->targetFotos().size()));
        setNavigationBarLabelText(KXImporterMainWindow::InfoTextLabel, lines.join(QLatin1Char('\n')));
    }
    importerMainWindow()->setProgressBarVisible(false);
    // Failed files do not block the wizard: Next is enabled in both cases, and the info label
    // lists what is missing.
    setNavigationBarButtonEnabled(KXImporterMainWindow::NextButton, true);
    // Now the copies exist: their capture times decide the grouping.
    updateClusters();
    importerMainWindow()->fotoListView()->doItemsLayout();
}

void KXImporterScreenConfigureClusters::updateClusters()
{
    // From here to the end of the method the threshold decides the event count. Without the flag,
    // sliderChanged, called through updateClusterSlider, would feed the count back through
    // setCount and replace the stored threshold.
    myThresholdHasPriority = true;
    const KXFotoList copies =
        myImportComplete ? importerController()->manifestedFotos() : importerController()->targetFotos();
    myGrouping.setFotos(copies, KXImporterSettings::instance()->clusteringThreshold());
    KXFotoInfoList infos;
    for (const KXImportEventGrouping::Entry& entry : myGrouping.entries()) {
        // An epoch of 0 or below counts as "no capture time" and becomes an invalid QDateTime
        // instead of a date in 1970.
        const QDateTime taken = entry.epoch > 0 ? QDateTime::fromSecsSinceEpoch(entry.epoch) : QDateTime();
        infos.append(KXFotoInfo{entry.foto, taken, QDateTime(), QSize()});
    }
    importerMainWindow()->fotoListModel()->setFotoList(infos);
    updateClusterSlider(copies.size());
    // Has to be called here because sliderChanged skips it while the threshold has priority.
    showEvents();
    myThresholdHasPriority = false;
}

void KXImporterScreenConfigureClusters::updateClusterSlider(int photoCount)
{
    // Changing range and value could emit valueChanged twice, or not at all if the value stays the
    // same. The signals are blocked and sliderChanged is called exactly once by hand, so label and
    // names are refreshed either way.
    const QSignalBlocker blocker(mySlider);
    // At most one event per photo: 40 photos in 6 events give the range 1 to 40 and the value 6.
    // Without photos the range is 1 to 1 and the slider is disabled.
    mySlider->setRange(1, std::max(1, photoCount));
    mySlider->setValue(std::max(1, myGrouping.count()));
    mySlider->setEnabled(mySlider->minimum() < mySlider->maximum() && myApplyGrouping->isChecked());
    sliderChanged(mySlider->value());
}

void KXImporterScreenConfigureClusters::sliderChanged(int value)
{
    // A move by the user regroups to the requested count; during updateClusters the grouping is
    // already right and just the label, tooltip and name snapshot below are renewed.
    if (!myThresholdHasPriority) {
        myGrouping.setCount(value);
        showEvents();
    }
    // The names as they stand after this grouping. renameEvent leaves the snapshot alone, so
    // atNext can tell by comparison whether a name was edited since.
    myClusterNames = myGrouping.names();
    myCountLabel->setText(value == 1 ? tr("1 Ereignis") : tr("%n Ereignisse", nullptr, value));
    // The threshold is on a logarithmic scale, so exp() gives the number inside ln(): a threshold
    // of 3 reads about ln(20.1).
    myCountLabel->setToolTip(
        tr("Ereignisschwellwert ln(%1)").arg(std::exp(myGrouping.threshold()), 0, 'g'));
}

void KXImporterScreenConfigureClusters::showEvents()
{
    importerMainWindow()->eventListView()->eventModel()->setEvents(myGrouping.events(), myGrouping.names());
}

void KXImporterScreenConfigureClusters::renameEvent(int event, const QString& name)
{
    myGrouping.setName(event, name);
}

void KXImporterScreenConfigureClusters::onLinkClick()
{
    importerMainWindow()->setClusterInfoOverlayVisible(true);
}

// Switches the presentation and the slider; myGrouping keeps its events, so they reappear when
// grouping is turned on again. The slider also needs more than one possible count, the same
// condition as in updateClusterSlider.
void KXImporterScreenConfigureClusters::setGroupingEnabled(bool on)
{
    importerMainWindow()->eventListView()->setViewType(on ? KXImporterEventListView::GroupedView
                                                          : KXImporterEventListView::PlainView);
    mySlider->setEnabled(on && mySlider->minimum() < mySlider->maximum());
}

void KXImporterScreenConfigureClusters::changeApplyGrouping(bool apply)
{
    KXImporterSettings::instance()->setApplyClustering(apply);
    setGroupingEnabled(apply);
}

// Goes through the slider, so valueChanged leads to sliderChanged just as after a drag: 7 becomes
// 6, and at 1 nothing happens.
void KXImporterScreenConfigureClusters::clusterCountDecrement()
{
    if (mySlider->value() > mySlider->minimum())
        mySlider->setValue(mySlider->value() - 1);
}

void KXImporterScreenConfigureClusters::clusterCountIncrement()
{
    if (mySlider->value() < mySlider->maximum())
        mySlider->setValue(mySlider->value() + 1);
}

bool KXImporterScreenConfigureClusters::atNext()
{
    // Open video decoders hold the copies that are about to move.
    KXVideoDecoderRegistry::instance()->freeResources();
    // Without grouping the copies stay where the import put them, and the stored threshold and
    // myClusterRenamed keep their values.
    if (!myApplyGrouping->isChecked()) {
        importerController()->trackClusteringSkipped();
        return true;
    }
    // The next call of updateClusters starts from this value, so the granularity chosen with the
    // slider carries over to later imports.
    KXImporterSettings::instance()->setClusteringThreshold(myGrouping.threshold());
    myClusterRenamed = myGrouping.names() != myClusterNames;
    // The result of the move decides whether the wizard may leave this step.
    return importerController()->moveFilesToClusters(myGrouping.exportClusters());
}
