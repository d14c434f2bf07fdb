/*
 * Builds the dialog in which the user decides how a found place is drawn on the map, and turns the
 * answers into configured tracks. The constructor stores the search result first and then lays out
 * the widgets, because the intro text and the question about several areas are both worded from
 * its polygons. The user's input is kept in the widgets alone: the getters read colour button,
 * width box and radio buttons anew on each call, and selectedTracks() combines them.
 */
#include "KXOsmDialogAddSearchResultToMap.h"

#include "KXColorSelectionButton.h"
#include "KXDistanceSpinBox.h"
#include "KXGPXConfiguredTrack.h"
#include "KXGPXTrackConfiguration.h"
#include "KXLogger.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QLabel>
#include <QRadioButton>

namespace {
// Ids of the two radio buttons in their group. Both are positive, since checkedId() gives -1 when
// no button is checked.
const int ONLY_THE_MOST_IMPORTANT = 1;
const int ALL_AREAS = 2;
// The width box offers 1 to 100 stored units (tenths of a millimetre) and
// shows millimetres.
const double SMALLEST_WIDTH_MM = 0.1;
const double LARGEST_WIDTH_MM = 10.0;
const int MARKER_SHAPE = 1;
const int INDENT = 20;

QLabel* wrappedLabel(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setWordWrap(true);
    return label;
}
}

KXOsmDialogAddSearchResultToMap::KXOsmDialogAddSearchResultToMap(QWidget* parent, const KXOsmSearchResult& result)
    : KXDialog(KXDialogConfig::createDefaultConfig(false), parent, QString()), myResult(result)
{
    setObjectName(QStringLiteral("KXOsmDialogAddSearchResultToMap"));
    setWindowTitle(tr("%1 markieren").arg(result.displayName()));
    KXLogger::instance()->logOSM(QStringLiteral("ACTION:centerMapDialog VALUE:%1").arg(result.displayName()));
    fillMainArea();
}

void KXOsmDialogAddSearchResultToMap::fillMainArea()
{
    QWidget* area = mainArea();
    auto* grid = new QGridLayout(area);
    // Holds the area at its size hint, so it fits whether or not the question about several areas
    // is shown.
    grid->setSizeConstraint(QLayout::SetFixedSize);
    grid->setColumnStretch(3, 1);

    // Both texts go into one arg() call: with two chained calls, a place name containing %2 would
    // itself be filled with the description.
    myIntroLabel = wrappedLabel(tr("Sie wollen %1 auf der Landkarte markieren. %2")
                                    .arg(myResult.displayName(), describeWhatWillBePainted()),
                                area);
    grid->addWidget(myIntroLabel, 0, 0, 1, 4);

    const KXGPXConfiguredTrack defaultTrack;
    grid->addWidget(wrappedLabel(tr("Farbe / Strichstärke"), area), 1, 0);
    myColorButton = new KXColorSelectionButton(area, true);
    myColorButton->setColor(defaultTrack.configuration().lineColor());
    grid->addWidget(myColorButton, 1, 1);
    myWidthBox = new KXDistanceSpinBox(area, SMALLEST_WIDTH_MM, LARGEST_WIDTH_MM);
    // The box counts in the shown unit and selectedTracks() turns its value back with fromShown(),
    // so both ends have to use the same unit.
    myWidthBox->setDistance(defaultTrack.configuration().lineWidth().value(KXDistanceUnit::Shown));
    grid->addWidget(myWidthBox, 1, 2);

    grid->addWidget(createMarkingsWidget(area), 2, 0, 1, 4);
    grid->addWidget(wrappedLabel(tr("Sie können alle Einstellungen im Bereich \"Markierungen\" später ändern."), area),
                    3, 0, 1, 4);
}

QWidget* KXOsmDialogAddSearchResultToMap::createMarkingsWidget(QWidget* parent)
{
    myMarkingsWidget = new QWidget(parent);
    myMarkingsWidget->setObjectName(QStringLiteral("markingsWidget"));
    auto* grid = new QGridLayout(myMarkingsWidget);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setColumnMinimumWidth(0, INDENT);
    myMarkingsLabel =
        new QLabel(tr("Zu diesem Eintrag gehören %1 Gebiete, wollen Sie ...").arg(sourceTracks().size()), myMarkingsWidget);
    grid->addWidget(myMarkingsLabel, 0, 0, 1, 2);
    auto* onlyOne = new QRadioButton(tr("... nur das wichtigste Gebiet einzeichnen?"), myMarkingsWidget);
    auto* all = new QRadioButton(tr("... alle einzeichnen?"), myMarkingsWidget);
    // Preset even when the question stays hidden: with a single area, selectedSourceTracks() then
    // returns just that area.
    onlyOne->setChecked(true);
    grid->addWidget(onlyOne, 1, 1);
    grid->addWidget(all, 2, 1);
    myMarkingChoice = new QButtonGroup(this);
    myMarkingChoice->setExclusive(true);
    myMarkingChoice->addButton(onlyOne, ONLY_THE_MOST_IMPORTANT);
    myMarkingChoice->addButton(all, ALL_AREAS);
    myMarkingsWidget->setVisible(sourceTracks().size() > 1);
    return myMarkingsWidget;
}

QString KXOsmDialogAddSearchResultToMap::describeWhatWillBePainted() const
{
    const QList<KXGPXTrack> sources = sourceTracks();
    if (sources.size() >= 2)
        return tr("Dazu gehörige Gebiete werden farblich umrandet.");
    // Without any area an empty track stands in, as first() must not be called on an empty list.
    const KXGPXTrack track = sources.isEmpty() ? KXGPXTrack() : sources.first();
    if (track.isSinglePoint())
        return tr("An der entsprechenden Stelle wird ein Punkt eingezeichnet.");
    return tr("Das dazu gehörige Gebiet wird farblich umrandet.");
}

KXGPXTrack KXOsmDialogAddSearchResultToMap::findMostImportantTrack(const QList<KXGPXTrack>& tracks)
{
    return KXOsmSearchResult::mostImportantOf(tracks);
}

QList<KXGPXTrack> KXOsmDialogAddSearchResultToMap::selectedSourceTracks() const
{
    const QList<KXGPXTrack> sources = sourceTracks();
    // Every answer but the first radio button counts as all areas, including -1 for none checked.
    if (myMarkingChoice->checkedId() != ONLY_THE_MOST_IMPORTANT)
        return sources;
    if (sources.isEmpty())
        return {};
    return {findMostImportantTrack(sources)};
}

QColor KXOsmDialogAddSearchResultToMap::selectedColor() const
{
    return myColorButton->color();
}

double KXOsmDialogAddSearchResultToMap::selectedWidth() const
{
    return myWidthBox->distance();
}

KXGPXConfiguredTrackList KXOsmDialogAddSearchResultToMap::selectedTracks() const
{
    const QColor line = selectedColor();
    QColor fill = line;
    // The fill is the line colour at half its opacity, letting the map show through: alpha 255
    // becomes 127, and 100 becomes 50.
    fill.setAlpha(line.alpha() / 2);
    const KXGPXTrackConfiguration configuration(line, KXDistance::fromShown(selectedWidth()), fill, KXDistance(0),
                                                KXGPXTrackDisplayOptions(KXGPXTrackDisplayLine),
                                                KXGPXMarkerShape(MARKER_SHAPE), KXGPXTrackShape());
    KXGPXConfiguredTrackList tracks;
    // The tracks share one configuration; with no areas the list stays empty.
    for (const KXGPXTrack& track : selectedSourceTracks())
        tracks << KXGPXConfiguredTrack(track, configuration);
    return tracks;
}
