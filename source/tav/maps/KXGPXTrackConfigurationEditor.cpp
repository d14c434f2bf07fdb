/*
 * Builds the panel for one track's colours, widths and marker shape, and moves values between its
 * widgets, myCurrentConfiguration and the signals. Values from the program come in through
 * configure and then setValues, in that order, because setValues looks up its marker entry in the
 * list that configure fills. User input reaches a slot that writes it into myCurrentConfiguration
 * and, if the setter returns true, announces the whole configuration. conserveValues keeps a
 * second configuration to which pleaseCancel returns. Pins, stepping between elements and the
 * items of the functions menu pass through as signals without changing the configuration here.
 */
#include "KXGPXTrackConfigurationEditor.h"

#include "KXColorSelectionButton.h"
#include "KXDistanceSpinBox.h"
#include "KXElidedLabel.h"
#include "KXGPXFullShape.h"
#include "KXGPXFullShapeListModel.h"
#include "KXGPXTrackPinCreatorControl.h"
#include "KXGUIWidgetsConfig.h"
#include "KXLogger.h"
#include "KXMapsCommon.h"
#include "KXSquish.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSignalBlocker>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
using KXMapsCommon::logOSM;
using KXMapsCommon::setCssStyle;

// The width boxes show millimetres; the configuration keeps distances.
double shown(const KXDistance& distance)
{
    // Counterpart of KXDistance::fromShown: limits and values go into the width boxes through
    // here, and the boxes' numbers come back through fromShown. Both directions must use the same
    // unit, or a width would change its size each time it is edited.
    return distance.value(KXDistanceUnit::Shown);
}
} // namespace

// Creates all the widgets at once, so configure and setValues can use the widget pointers without
// null checks. Until those two are called, the panel shows no track and myCurrentConfiguration is
// default-constructed.
KXGPXTrackConfigurationEditor::KXGPXTrackConfigurationEditor(QWidget* parent) : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(1, 1, 1, 0);
    layout->addWidget(createTitleBar());
    layout->addWidget(createContent());
}

QWidget* KXGPXTrackConfigurationEditor::createTitleBar()
{
    auto* titleBar = new QWidget(this);
    setCssStyle(titleBar, "GPXTrackTitleBar");
    auto* layout = new QHBoxLayout(titleBar);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);

    myTitleLabel = new KXElidedLabel(titleBar);
    setCssStyle(myTitleLabel, "trackEditorHeadline");
    myTitleLabel->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
    myTitleLabel->setMinimumWidth(50);
    layout->addWidget(myTitleLabel, 1);

    // The arrows start disabled and stay so until the availability signals connected below switch
    // them on. The lambda captures by reference, which is fine only because it is not kept beyond
    // this method.
    auto addArrow = [&](const QString& text, const QString& icon) {
        auto* toolBar = new QToolBar(titleBar);
        setCssStyle(toolBar, "GPXTrackTitleBarToolButton");
        toolBar->setIconSize(QSize(24, 24));
        QAction* action = toolBar->addAction(KXGUIWidgetsConfig::loadIconById(icon), text);
        action->setToolTip(text);
        action->setEnabled(false);
        layout->addWidget(toolBar);
        return action;
    };
    QAction* previous = addArrow(tr("Vorheriges Element wählen"), QStringLiteral("left_arrow"));
    QAction* next = addArrow(tr("Nächstes Element wählen"), QStringLiteral("right_arrow"));
    // Signal to signal: a click is passed on as this editor's own signal, and the bool that
    // triggered carries is dropped. The availability signals run the other way, from outside
    // through the editor to the arrows.
    connect(previous, &QAction::triggered, this, &KXGPXTrackConfigurationEditor::selectPreviousElement);
    connect(next, &QAction::triggered, this, &KXGPXTrackConfigurationEditor::selectNextElement);
    connect(this, &KXGPXTrackConfigurationEditor::previousElementAvailable, previous, &QAction::setEnabled);
    connect(this, &KXGPXTrackConfigurationEditor::nextElementAvailable, next, &QAction::setEnabled);
    return titleBar;
}

QWidget* KXGPXTrackConfigurationEditor::createContent()
{
    auto* content = new QWidget(this);
    setCssStyle(content, "KXGPXTrackConfigurationEditor");
    content->setContentsMargins(6, 0, 6, 6);
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(0, 10, 6, 6);
    layout->setSpacing(0);
    layout->addWidget(createMarkerGroup());
    layout->addWidget(createLineGroup());
    layout->addWidget(createHaloGroup());
    layout->addSpacing(4);
    layout->addWidget(createMoreFunctionsButton(), 1, Qt::AlignLeft);
    layout->addSpacing(4);
    layout->addWidget(createExitRow(), 1, Qt::AlignRight);
    layout->addStretch(1);
    return content;
}

QGroupBox* KXGPXTrackConfigurationEditor::createMarkerGroup()
{
    myMarkerGroup = new QGroupBox(tr("Markierung"), this);
    setCssStyle(myMarkerGroup, "dockWidgetPlainGroupBox");
    myMarkerGroup->setCheckable(false);
    auto* layout = new QVBoxLayout(myMarkerGroup);

    myMarkerShapeBox = new QComboBox(myMarkerGroup);
    myFullShapeModel = new KXGPXFullShapeListModel(myMarkerShapeBox);
    myMarkerShapeBox->setModel(myFullShapeModel);
    // Connected after setModel, so an index the box picks by itself while taking over a model does
    // not reach fullShapeChanged as if the user had chosen it. QOverload picks the int version
    // where the signal has overloads.
    connect(myMarkerShapeBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &KXGPXTrackConfigurationEditor::fullShapeChanged);
    layout->addWidget(myMarkerShapeBox);

    // One control for each relative position, 0.5 lying halfway. They are kept in myPinControls
    // because configure has to reach them again for every track.
    for (double position : {0.0, 0.5, 1.0}) {
        auto* control = new KXGPXTrackPinCreatorControl(myMarkerGroup, position);
        connect(control, &KXGPXTrackPinCreatorControl::setPinAt, this, &KXGPXTrackConfigurationEditor::setPinAt);
        layout->addWidget(control);
        myPinControls.append(control);
    }
    return myMarkerGroup;
}

QGroupBox* KXGPXTrackConfigurationEditor::createLineGroup()
{
    myLineGroup = new QGroupBox(tr("Markierung konfigurieren"), this);
    setCssStyle(myLineGroup, "dockWidgetPlainGroupBox");
    myLineGroup->setCheckable(false);
    auto* grid = new QGridLayout(myLineGroup);
    // Column 3 holds no widget. It takes up the spare width, so that the check boxes, labels and
    // inputs in columns 0 to 2 stay together on the left.
    grid->setColumnStretch(3, 1);

    auto label = [&](const QString& text) {
        auto* result = new QLabel(text, myLineGroup);
        setCssStyle(result, "trackEditorBackgroundStyle");
        return result;
    };

    // The labels are kept as fields along with the inputs, because configure hides a whole row at
    // a time and a label left behind would stand alone.
    myLineCheckBox = new QCheckBox(myLineGroup);
    myLineColorLabel = label(tr("Farbe"));
    myLineColorButton = new KXColorSelectionButton(myLineGroup, true);
    myLineColorButton->setAllowAlpha(true);
    grid->addWidget(myLineCheckBox, 0, 0);
    grid->addWidget(myLineColorLabel, 0, 1);
    grid->addWidget(myLineColorButton, 0, 2, Qt::AlignLeft);

    // Unit 1 (stored tenths of a millimetre) from 1 to 1000, shown in millimetres.
    myLineWidthLabel = label(tr("Dicke/Größe"));
    myLineWidthBox = new KXDistanceSpinBox(myLineGroup, shown(KXDistance(1.0)), shown(KXDistance(1000.0)));
    grid->addWidget(myLineWidthLabel, 1, 1);
    grid->addWidget(myLineWidthBox, 1, 2, Qt::AlignLeft);

    myFillCheckBox = new QCheckBox(myLineGroup);
    myFillLabel = label(tr("Füllung"));
    myFillColorButton = new KXColorSelectionButton(myLineGroup, true);
    myFillColorButton->setAllowAlpha(true);
    myFillColorButton->setAllowTransparent(false);
    grid->addWidget(myFillCheckBox, 2, 0);
    grid->addWidget(myFillLabel, 2, 1);
    grid->addWidget(myFillColorButton, 2, 2, Qt::AlignLeft);

    // Both boxes share one slot, since the display options are a single value made of both states;
    // boxActivated reads the two boxes itself and ignores which one was toggled.
    connect(myLineCheckBox, &QCheckBox::toggled, this, &KXGPXTrackConfigurationEditor::boxActivated);
    connect(myFillCheckBox, &QCheckBox::toggled, this, &KXGPXTrackConfigurationEditor::boxActivated);
    connect(myLineColorButton, &KXColorSelectionButton::colorChanged, this,
            &KXGPXTrackConfigurationEditor::strokeColorChanged);
    connect(myFillColorButton, &KXColorSelectionButton::colorChanged, this,
            &KXGPXTrackConfigurationEditor::fillColorChanged);
    // The box reports a plain number in the shown unit, so it is turned back into a distance
    // before the slot sees it. Passing this as context ends the connection when the editor is
    // destroyed.
    connect(myLineWidthBox, &KXDistanceSpinBox::distanceChanged, this,
            [this](double millimetres) { strokeWidthChanged(KXDistance::fromShown(millimetres)); });
    return myLineGroup;
}

QGroupBox* KXGPXTrackConfigurationEditor::createHaloGroup()
{
    myHaloGroup = new QGroupBox(tr("Abstand zur Freistellkante"), this);
    setCssStyle(myHaloGroup, "dockWidgetPlainGroupBox");
    myHaloGroup->setCheckable(false);
    auto* grid = new QGridLayout(myHaloGroup);
    grid->setColumnStretch(3, 1);

    const QString toolTip = tr("Der Überstand bestimmt, wieviel Karte um die Markierung herum noch sichtbar sein "
                               "soll.\nEr wird erst sichtbar durch Verwendung der Freistellfunktion");
    // The label needs no field: configure does not hide this group, so the halo width can be
    // edited whichever display options are available.
    auto* label = new QLabel(tr("Abstand"), myHaloGroup);
    setCssStyle(label, "trackEditorBackgroundStyle");
    label->setToolTip(toolTip);
    // The range starts at 0, unlike the line width, which starts at 1: a track may have no margin
    // at all.
    myHaloWidthBox = new KXDistanceSpinBox(myHaloGroup, shown(KXDistance(0.0)), shown(KXDistance(1000.0)));
    myHaloWidthBox->setToolTip(toolTip);
    grid->addWidget(label, 1, 1);
    grid->addWidget(myHaloWidthBox, 1, 2, Qt::AlignLeft);
    connect(myHaloWidthBox, &KXDistanceSpinBox::distanceChanged, this,
            [this](double millimetres) { cropWidthChanged(KXDistance::fromShown(millimetres)); });
    return myHaloGroup;
}

QWidget* KXGPXTrackConfigurationEditor::createMoreFunctionsButton()
{
    auto* button = new QPushButton(tr("Weitere Funktionen"), this);
    KXSquish::setObjectName(button, QStringLiteral("applyToOtherTargetsButton"));
    setCssStyle(button, "leftMarginHperlinkStyle");
    button->setCursor(Qt::PointingHandCursor);

    // The button must be the menu's parent, because setMenu does not take ownership; this way the
    // menu is deleted together with the button.
    auto* menu = new QMenu(button);
    KXSquish::setObjectName(menu, QStringLiteral("applyToOtherTargetsMenu"));
    // Takes a pointer to one of the editor's signals without arguments, so each entry only relays
    // the click. Reading or writing the defaults is left to whoever listens.
    auto addItem = [&](const QString& text, void (KXGPXTrackConfigurationEditor::*signal)()) {
        QAction* action = menu->addAction(text);
        action->setShortcut(QKeySequence());
        connect(action, &QAction::triggered, this, signal);
    };
    addItem(tr("Farben und Formen als Standard speichern"), &KXGPXTrackConfigurationEditor::saveToPreferencesClicked);
    addItem(tr("Standard auf aktuelle Markierung anwenden"),
            &KXGPXTrackConfigurationEditor::applyDefaultTrackConfigurationToCurrent);
    addItem(tr("Standard auf alle Markierungen dieser Liste anwenden"),
            &KXGPXTrackConfigurationEditor::applyDefaultTrackConfigurationToAll);
    addItem(tr("Standard zurücksetzen"), &KXGPXTrackConfigurationEditor::setPreferencesToFactoryDefaultsClicked);
    button->setMenu(menu);
    return button;
}

QWidget* KXGPXTrackConfigurationEditor::createExitRow()
{
    auto* row = new QWidget(this);
    setCssStyle(row, "trackEditorBackgroundStyle");
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* apply = new QToolButton(row);
    setCssStyle(apply, "5thLevelToolButton");
    apply->setIcon(KXGUIWidgetsConfig::loadIconById(QStringLiteral("ico_check_blue")));
    apply->setIconSize(QSize(24, 24));
    apply->setAutoRaise(true);
    // Nothing is left to save at this point, because each change was announced when it was made;
    // the button only asks for the editor to be closed.
    connect(apply, &QToolButton::clicked, this, &KXGPXTrackConfigurationEditor::pleaseApply);
    layout->addWidget(apply, 2);
    return row;
}

// Adapts the panel to what the track can show, without touching myCurrentConfiguration. Follow it
// with setValues, since refilling the shape list can leave the box on an entry that does not
// belong to the track.
void KXGPXTrackConfigurationEditor::configure(const KXGPXTrackDisplayOptions& available,
                                              const KXGPXTrackShape& naturalShape)
{
    const bool line = available.testFlag(KXGPXTrackDisplayLine);
    const bool fill = available.testFlag(KXGPXTrackDisplayFill);
    // The casts are needed because a braced list in a range-for must have one element type, and
    // these pointers have different ones.
    for (QWidget* widget : {static_cast<QWidget*>(myLineCheckBox), static_cast<QWidget*>(myLineColorLabel),
                            static_cast<QWidget*>(myLineColorButton), static_cast<QWidget*>(myLineWidthLabel),
                            static_cast<QWidget*>(myLineWidthBox)})
        widget->setVisible(line);
    for (QWidget* widget : {static_cast<QWidget*>(myFillCheckBox), static_cast<QWidget*>(myFillColorButton),
                            static_cast<QWidget*>(myFillLabel)})
        widget->setVisible(fill);

    // An exact comparison, not a flag test: line alone gives true, while line with fill, fill
    // alone or no option gives false.
    const bool lineOnly = available == KXGPXTrackDisplayOptions(KXGPXTrackDisplayLine);
    for (KXGPXTrackPinCreatorControl* control : qAsConst(myPinControls))
        control->checkVisibility(lineOnly);
    {
        // Blocks only what the box emits. The box still hears the model's own signals and follows
        // the new content, but the index changes this causes do not reach fullShapeChanged.
        const QSignalBlocker blocker(myMarkerShapeBox);
        myFullShapeModel->fill(naturalShape);
    }
    for (KXGPXTrackPinCreatorControl* control : qAsConst(myPinControls))
        control->initPinCliparts();
}

void KXGPXTrackConfigurationEditor::setValues(const KXGPXTrackConfiguration& configuration, const QString& name,
                                              const KXGPXTrackShape& effectiveShape)
{
    myCurrentConfiguration = configuration;
    {
        // Showing values is no change by the user: nothing is announced or logged.
        const QSignalBlocker lineBlocker(myLineCheckBox);
        const QSignalBlocker fillBlocker(myFillCheckBox);
        const QSignalBlocker lineColorBlocker(myLineColorButton);
        const QSignalBlocker lineWidthBlocker(myLineWidthBox);
        const QSignalBlocker fillColorBlocker(myFillColorButton);
        const QSignalBlocker haloBlocker(myHaloWidthBox);
        const QSignalBlocker shapeBlocker(myMarkerShapeBox);
        const KXGPXTrackDisplayOptions options = configuration.currentDisplayOptions();
        // Without the blockers, setting this box would run boxActivated while the fill box still
        // shows the previous track, and a mixture of both tracks' options would be announced.
        myLineCheckBox->setChecked(options.testFlag(KXGPXTrackDisplayLine));
        myFillCheckBox->setChecked(options.testFlag(KXGPXTrackDisplayFill));
        myLineColorButton->setColor(configuration.lineColor());
        // The box only displays the width. A stored width of 0.5, below the box's minimum of 1,
        // stays 0.5 in myCurrentConfiguration until the user edits it, because the blocked box
        // cannot write its own number back.
        myLineWidthBox->setDistance(shown(configuration.lineWidth()));
        myFillColorButton->setColor(configuration.fillColor());
        myHaloWidthBox->setDistance(shown(configuration.haloWidth()));
        myMarkerShapeBox->setCurrentIndex(
            myFullShapeModel->indexOf(KXGPXFullShape(effectiveShape, configuration.markerShape())));
    }
    myFullShapeModel->setStrokeColor(configuration.lineColor());
    myFullShapeModel->setFillColor(configuration.fillColor());
    myFullShapeModel->setDisplayOptions(configuration.currentDisplayOptions());
    myTitleLabel->setFullText(name);
}

// Sets the state pleaseCancel returns to. setValues leaves it alone, so showing new values during
// editing does not move that point; call this again when another track is taken up.
void KXGPXTrackConfigurationEditor::conserveValues(const KXGPXTrackConfiguration& configuration)
{
    myKeptConfiguration = configuration;
}

void KXGPXTrackConfigurationEditor::pleaseApply()
{
    emit closing();
}

// Changes have already been announced one by one, so cancelling means announcing the kept
// configuration as one more change. This happens even if nothing was edited, and before closing,
// so that listeners get the old values while the editor is still in use.
void KXGPXTrackConfigurationEditor::pleaseCancel()
{
    myCurrentConfiguration = myKeptConfiguration;
    emit configurationChangedByUser(myCurrentConfiguration);
    emit closing();
}

void KXGPXTrackConfigurationEditor::boxActivated()
{
    const KXGPXTrackDisplayOptions options((myLineCheckBox->isChecked() ? KXGPXTrackDisplayLine : 0)
                                           | (myFillCheckBox->isChecked() ? KXGPXTrackDisplayFill : 0));
    // Logged before the setter is asked, so a toggle leaves a log line even when the setter
    // returns false and nothing is announced.
    logOSM(QStringLiteral("ACTION:setTrackDisplay TO:%1").arg(options.name()));
    if (myCurrentConfiguration.setCurrentDisplayOptions(options)) {
        emit configurationChangedByUser(myCurrentConfiguration);
        myFullShapeModel->setDisplayOptions(options);
    }
}

// A false return from the setter ends the method, so no change is announced for it. If a listener
// answers the announcement with setValues, the blockers there keep the colour button from calling
// back into this slot.
void KXGPXTrackConfigurationEditor::strokeColorChanged(QColor theColor)
{
    if (!myCurrentConfiguration.setLineColor(theColor))
        return;
    emit configurationChangedByUser(myCurrentConfiguration);
    myFullShapeModel->setStrokeColor(theColor);
    logOSM(QStringLiteral("ACTION:setStrokeColor TO:%1").arg(theColor.name()));
}

// The shape model is not told about the width; it is given only colours and display options, here
// as in setValues.
void KXGPXTrackConfigurationEditor::strokeWidthChanged(KXDistance theWidth)
{
    if (!myCurrentConfiguration.setLineWidth(theWidth))
        return;
    emit configurationChangedByUser(myCurrentConfiguration);
    logOSM(QStringLiteral("ACTION:setStrokeWidth TO:%1").arg(theWidth.describeForLog()));
}

void KXGPXTrackConfigurationEditor::fillColorChanged(QColor theColor)
{
    if (!myCurrentConfiguration.setFillColor(theColor))
        return;
    emit configurationChangedByUser(myCurrentConfiguration);
    myFullShapeModel->setFillColor(theColor);
    // QColor::name gives #RRGGBB without alpha, so half-transparent and opaque red are both logged
    // as #ff0000.
    logOSM(QStringLiteral("ACTION:setFillColor TO:%1").arg(theColor.name()));
}

void KXGPXTrackConfigurationEditor::cropWidthChanged(KXDistance theWidth)
{
    if (!myCurrentConfiguration.setHaloWidth(theWidth))
        return;
    emit configurationChangedByUser(myCurrentConfiguration);
    logOSM(QStringLiteral("ACTION:setHaloWidth TO:%1").arg(theWidth.describeForLog()));
}

// One list entry combines a track shape and a marker shape, so one choice may change two values.
// Both are set before the single announcement, and listeners never see the new marker with the old
// track shape.
void KXGPXTrackConfigurationEditor::fullShapeChanged(int theIndex)
{
    const KXGPXFullShape full = myFullShapeModel->markerAt(theIndex);
    const KXGPXTrackShape track = full.trackShape();
    const KXGPXMarkerShape marker = full.markerShape();
    bool changed = false;
    // A marker shape 0 stands for "no marker of its own": the track keeps its marker.
    if (marker.value() == 0)
        changed = myCurrentConfiguration.setTrackShape(track);
    else if (myCurrentConfiguration.setMarkerShape(marker)) {
        // The result is ignored because the marker has already changed. Joining the two setters
        // with || would be wrong: once the marker setter returned true, the track shape would not
        // be set at all.
        myCurrentConfiguration.setTrackShape(track);
        changed = true;
    } else
        changed = myCurrentConfiguration.setTrackShape(track);
    if (!changed)
        return;
    logOSM(QStringLiteral("ACTION:setMarkerShape TO:%1/%2")
               .arg(track.name(), marker.name()));
    emit configurationChangedByUser(myCurrentConfiguration);
}

// The arguments change places between the control's signal and setPin. The pin is not entered into
// myCurrentConfiguration here, so values() stays as it was and placing the pin is up to the
// receiver.
void KXGPXTrackConfigurationEditor::setPinAt(KXDecorationClipart* theClipart, double theRelativePosition)
{
    emit setPin(theRelativePosition, theClipart);
}
