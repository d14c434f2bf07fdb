/*
 * Forms the frame around the importer's steps: navigation bar, progress display, overlay and a
 * photo list. The constructor builds all but the photo list, which is made when first asked for,
 * and Private keeps the pointers that the accessors hand out. Clicks in the bar leave as signals
 * or go to the wizard, while the abort button calls the controller directly. Progress comes in
 * through the setProgressBar methods. Closing the window needs the controller's consent.
 */
#include "KXImporterMainWindow.h"

#include "KXClusterInfoOverlay.h"
#include "KXDirectoryConfig.h"
#include "KXFotoListModel.h"
#include "KXFotoListView.h"
#include "KXGUIWidgetsConfig.h"
#include "KXIconRegistry.h"
#include "KXImporterController.h"
#include "KXImporterEventListView.h"
#include "KXImporterScreenFinish.h"
#include "KXImporterSettings.h"
#include "KXVersionConfig.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMap>
#include <QPixmap>
#include <QProgressBar>
#include <QPushButton>
#include <QToolButton>

namespace {
const quint32 WINDOW_OPTIONS = 0xF1180;
const int GRID_COLUMNS = 7;
}

// The widgets belong to the window through Qt's parent-child ownership, so these pointers only
// refer to them and are not deleted by hand.
class KXImporterMainWindow::Private
{
public:
    KXImporterController* controller = nullptr;
    QProgressBar* progressBar = nullptr;
    QLabel* progressTextLabel = nullptr;
    QFrame* progressFrame = nullptr;
    QMap<NavigationBarLabels, QLabel*> labels;
    QMap<NavigationBarButtons, QPushButton*> buttons;
    // Holds the wizard's own buttons too, so that the whole bar can be hidden or enabled in one
    // loop.
    QList<QWidget*> navigationBarWidgets;
    KXClusterInfoOverlay* clusterInfoOverlay = nullptr;
    // Null until eventListView() is called for the first time.
    KXImporterEventListView* fotoListView = nullptr;
    // Outlives the window: the screens' lists may still point at it.
    KXFotoListModel* fotoListModel = nullptr;
};

KXImporterMainWindow::KXImporterMainWindow(KXImporterController* controller)
    : KXWizard(WINDOW_OPTIONS, QStringLiteral("Kopilo")), d(new Private)
{
    // Needed before createProgressBar(), which connects the abort button to the controller.
    d->controller = controller;
    d->fotoListModel = new KXFotoListModel();
    setModal(false);
    setWindowFlags(Qt::Window);
    setWindowTitle(QApplication::applicationName());
    setObjectName(QStringLiteral("KXImporterMainWindow"));
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    createClusterInfoOverlay();
    createNavigationBar();
    createProgressBar();
    registerParentNavigationButtons();
    // Comes after the widgets are registered, because it reaches only those already in
    // navigationBarWidgets.
    hideNavigationBarWidgets();
    setBackButtonVisible(false);
    loadWindowIcon();
}

KXImporterMainWindow::~KXImporterMainWindow() = default;

void KXImporterMainWindow::createClusterInfoOverlay()
{
    d->clusterInfoOverlay = new KXClusterInfoOverlay(this);
    d->clusterInfoOverlay->hide();
    // The window filters its own events so that eventFilter() can keep the overlay fitted. The
    // filter uses the overlay without a null check, so it is installed only once the overlay
    // exists.
    installEventFilter(this);
}

// Each widget goes into a map, where the accessors find it by its key, and into
// navigationBarWidgets. A widget missing from that list would be left out when the bar is hidden
// or disabled.
void KXImporterMainWindow::createNavigationBar()
{
    auto* acceptIcon = new QLabel(this);
    acceptIcon->setProperty("cssstyle", QStringLiteral("ImporterInfoAcceptIcon"));
    acceptIcon->setPixmap(KXGUIWidgetsConfig::loadPixmapById(QStringLiteral("importer_accept_big"), 'a'));
    d->labels.insert(AcceptIconLabel, acceptIcon);
    d->navigationBarWidgets << acceptIcon;

    auto* infoText = new QLabel(this);
    infoText->setProperty("cssstyle", QStringLiteral("ImporterInfoText"));
    d->labels.insert(InfoTextLabel, infoText);
    d->navigationBarWidgets << infoText;

    auto* nextAlternative = new QPushButton(this);
    nextAlternative->setProperty("cssstyle", QStringLiteral("KoPiloNavButton"));
    // Push buttons in a dialog are auto-default unless told otherwise, and Enter could then click
    // this one.
    nextAlternative->setAutoDefault(false);
    nextAlternative->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Maximum);
    connect(nextAlternative, &QPushButton::clicked, this, &KXImporterMainWindow::nextAlternativeClicked);
    d->buttons.insert(NextAlternativeButton, nextAlternative);
    d->navigationBarWidgets << nextAlternative;

    auto* restart = new QPushButton(this);
    restart->setProperty("cssstyle", QStringLiteral("KoPiloNavButton"));
    restart->setAutoDefault(false);
    connect(restart, &QPushButton::clicked, this, &KXImporterMainWindow::onWizardRestart);
    d->buttons.insert(RestartButton, restart);
    d->navigationBarWidgets << restart;

    auto* skipButton = new QPushButton(this);
    skipButton->setProperty("cssstyle", QStringLiteral("backAndForward"));
    skipButton->setAutoDefault(false);
    connect(skipButton, &QPushButton::clicked, this, &KXImporterMainWindow::skip);
    d->buttons.insert(SkipButton, skipButton);
    d->navigationBarWidgets << skipButton;
}

void KXImporterMainWindow::createProgressBar()
{
    d->progressFrame = new QFrame(this);
    auto* layout = new QHBoxLayout(d->progressFrame);
    d->progressBar = new QProgressBar(d->progressFrame);
    d->progressBar->setProperty("cssstyle", QStringLiteral("ImporterProgressBar"));
    // The text appears in the label beside the bar instead; setProgressBarValue() copies it there.
    d->progressBar->setTextVisible(false);
    d->progressTextLabel = new QLabel(d->progressFrame);
    //: Stellvertreter für Textlänge
    const QString widest = tr("XXXXX von XXXXX Fotos kopiert (XXX%)");
    // Reserving room for the longest text keeps the bar from changing its width as the numbers
    // grow.
    d->progressTextLabel->setMinimumWidth(QFontMetrics(d->progressTextLabel->font()).horizontalAdvance(widest));
    d->progressTextLabel->setAlignment(Qt::AlignVCenter | Qt::AlignLeft);
    auto* abort = new QToolButton(d->progressFrame);
    abort->setProperty("cssstyle", QStringLiteral("abortButton"));
    KXIconRegistry::setIcon(abort, QStringLiteral("kp_cancel_mini"));
    connect(abort, &QToolButton::clicked, d->controller, &KXImporterController::cancelOperation);
    layout->addWidget(d->progressBar);
    layout->addWidget(d->progressTextLabel, 0, Qt::AlignRight);
    layout->addWidget(abort, 0, Qt::AlignLeft);
}

// Next and Finish are made by the wizard base. If it has no such button, nothing is registered and
// navigationBarButton() returns null for that key.
void KXImporterMainWindow::registerParentNavigationButtons()
{
    if (QPushButton* next = nextButton()) {
        next->setProperty("cssstyle", QStringLiteral("KoPiloNavButton"));
        d->buttons.insert(NextButton, next);
        d->navigationBarWidgets << next;
    }
    if (QPushButton* finish = finishButton()) {
        finish->setProperty("cssstyle", QStringLiteral("KoPiloNavButton"));
        d->buttons.insert(FinishButton, finish);
        d->navigationBarWidgets << finish;
    }
}

void KXImporterMainWindow::loadWindowIcon()
{
    const QPixmap icon(KXDirectoryConfig::resource(QStringLiteral("keyaccount/kopilo.xpm"), false));
    // If the picture cannot be loaded, the application keeps the icon it has.
    if (!icon.isNull())
        QApplication::setWindowIcon(icon);
}

KXImporterController* KXImporterMainWindow::importerController() const
{
    return d->controller;
}

KXFotoListModel* KXImporterMainWindow::fotoListModel() const
{
    return d->fotoListModel;
}

KXFotoListView* KXImporterMainWindow::fotoListView()
{
    return eventListView();
}

// Creates the list on first use and returns the same one afterwards. It starts hidden, so it has
// to be shown by whoever uses it. fotoListView() gives the same object as its base type.
KXImporterEventListView* KXImporterMainWindow::eventListView()
{
    if (d->fotoListView)
        return d->fotoListView;
    auto* view = new KXImporterEventListView(d->fotoListModel, this);
    view->hide();
    view->setProperty("cssstyle", QStringLiteral("ImporterListView"));
    view->setEditTriggers(QAbstractItemView::CurrentChanged | QAbstractItemView::SelectedClicked);
    view->setDragEnabled(false);
    view->setAcceptDrops(false);
    view->setDragDropMode(QAbstractItemView::NoDragDrop);
    view->setFocusPolicy(Qt::ClickFocus);
    view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->setProperty("gridColumns", GRID_COLUMNS);
    // Delivers mouse moves even while no button is pressed.
    view->setMouseTracking(true);
    d->fotoListView = view;
    return view;
}

QLabel* KXImporterMainWindow::navigationBarLabel(NavigationBarLabels label) const
{
    return d->labels.value(label, nullptr);
}

QPushButton* KXImporterMainWindow::navigationBarButton(NavigationBarButtons button) const
{
    return d->buttons.value(button, nullptr);
}

void KXImporterMainWindow::setNavigationBarWidgetsEnabled(bool enabled)
{
    for (QWidget* widget : qAsConst(d->navigationBarWidgets))
        widget->setEnabled(enabled);
}

void KXImporterMainWindow::hideNavigationBarWidgets()
{
    for (QWidget* widget : qAsConst(d->navigationBarWidgets))
        widget->hide();
    setButtonNavigationVisible(false);
}

QProgressBar* KXImporterMainWindow::progressBar() const
{
    return d->progressBar;
}

QFrame* KXImporterMainWindow::progressFrame() const
{
    return d->progressFrame;
}

QLabel* KXImporterMainWindow::progressTextLabel() const
{
    return d->progressTextLabel;
}

// reset() puts the bar before its minimum, so it shows no progress until a value is set. The label
// keeps its old text until then.
void KXImporterMainWindow::setProgressBarRange(int min, int max) const
{
    d->progressBar->setRange(min, max);
    d->progressBar->reset();
}

// A value beyond the maximum sets the range 0 to 0, which Qt shows as a busy indicator. With a
// range of 0 to 20, the value 5 gives "25%" in Qt's default format, while 21 makes the bar busy
// and empties the label, since text() is then empty. The bar stays busy until a new range is set,
// because any positive value exceeds a maximum of 0.
void KXImporterMainWindow::setProgressBarValue(int value) const
{
    if (value > d->progressBar->maximum())
        d->progressBar->setRange(0, 0);
    else
        d->progressBar->setValue(value);
    d->progressTextLabel->setText(d->progressBar->text());
}

// Goes through setProgressBarValue(), so overshooting the maximum switches to the busy display
// here too.
void KXImporterMainWindow::increaseProgress(int theSteps) const
{
    setProgressBarValue(d->progressBar->value() + theSteps);
}

void KXImporterMainWindow::setProgressBarVisible(bool visible)
{
    // Text left from an earlier run is cleared only when the frame goes from hidden to shown; a
    // repeated call during a run keeps the current text.
    if (visible && d->progressFrame->isHidden())
        d->progressTextLabel->clear();
    d->progressFrame->setVisible(visible);
}

// The overlay is created before the window's other widgets and so starts out below them in the
// stacking order. It therefore has to be fitted and raised whenever it is shown.
void KXImporterMainWindow::setClusterInfoOverlayVisible(bool visible)
{
    d->clusterInfoOverlay->setVisible(visible);
    if (visible) {
        d->clusterInfoOverlay->coverParent();
        d->clusterInfoOverlay->raise();
    }
}

KXClusterInfoOverlay* KXImporterMainWindow::clusterInfoOverlay() const
{
    return d->clusterInfoOverlay;
}

// Answers true once for each newer version, and asking has a side effect: the running version is
// stored. If 1.0 is stored and 1.1 runs, the first call returns true and the next one false,
// because 1.1 is not less than 1.1. If the stored version is newer than the running one, the
// answer is false and the stored value stays.
bool KXImporterMainWindow::showOverlayOnScreenVisible() const
{
    KXImporterSettings* settings = KXImporterSettings::instance();
    const KXProgramVersion running = KXVersionConfig::currentVersion();
    if (!(settings->lastExecutedVersion() < running))
        return false;
    settings->setLastExecutedVersion(running);
    return true;
}

void KXImporterMainWindow::onWizardRestart()
{
    // Done before the signal, so that its receivers find the wizard already reset.
    resetStatus();
    emit wizardRestarted();
}

// Escape reaches a dialog as reject(). Leaving out the base call keeps the window open: Escape
// closes the overlay if it is showing and otherwise does nothing.
void KXImporterMainWindow::reject()
{
    if (d->clusterInfoOverlay->isVisible())
        d->clusterInfoOverlay->close();
}

void KXImporterMainWindow::closeEvent(QCloseEvent* event)
{
    // A refusal leaves the window open and sends no signal.
    if (!d->controller->mayClose()) {
        event->ignore();
        return;
    }
    // The cast gives null on the other steps, so closing the window earlier does not send this
    // signal.
    if (qobject_cast<KXImporterScreenFinish*>(currentScreen()))
        emit closedOnItsLastStep();
    // The plain widget's close: the dialog's own handling would reject().
    QWidget::closeEvent(event);
}

// Refits the overlay whenever the window is painted or resized while the overlay is visible. The
// event is not consumed here; it goes on to the base filter.
bool KXImporterMainWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == this && d->clusterInfoOverlay->isVisible()
        && (event->type() == QEvent::Paint || event->type() == QEvent::Resize))
        d->clusterInfoOverlay->coverParent();
    return KXWizard::eventFilter(watched, event);
}
