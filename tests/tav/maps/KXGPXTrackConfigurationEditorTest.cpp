/*
 * Drives the configuration editor of a single track through its child widgets and slots and checks
 * what comes out. Each test starts from the same loaded configuration, changes something, then
 * reads three outlets: the values the editor returns, the signal for changes by the user, and the
 * lines the shared logger emits. Parameterised suites cover colours, check boxes and available
 * options; the remaining tests cover loading, the colour chooser, pins, cancelling and marker
 * shapes. Some slots are called by name through the meta-object system.
 */
#include "KXColorSelectionButton.h"
#include "KXDecorationClipart.h"
#include "KXDistanceSpinBox.h"
#include "KXGPXFullShape.h"
#include "KXGPXFullShapeListModel.h"
#include "KXGPXTrackConfigurationEditor.h"
#include "KXGPXTrackPinCreatorControl.h"
#include "KXLogger.h"
#include "KXRequest.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QLabel>
#include <QSignalSpy>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {
const KXGPXTrackDisplayOptions LINE(KXGPXTrackDisplayLine);
const KXGPXTrackDisplayOptions LINE_AND_FILL(KXGPXTrackDisplayLine | KXGPXTrackDisplayFill);

KXGPXTrackConfiguration loaded()
{
    return KXGPXTrackConfiguration(QColor(Qt::red), KXDistance(3.7), QColor(Qt::blue), KXDistance(20.0), LINE,
                                   KXGPXMarkerShape(0), KXGPXTrackShape());
}

// The logger is a shared instance and may emit unrelated lines, so tests filter by prefix before
// counting. The order of emission is kept.
QStringList linesStartingWith(const QSignalSpy& logged, const QString& start)
{
    QStringList lines;
    for (const QList<QVariant>& arguments : logged) {
        if (arguments.at(0).toString().startsWith(start))
            lines << arguments.at(0).toString();
    }
    return lines;
}
} // namespace

// The editor as its track list shows it: one line-and-fill track loaded.
class TrackEditor : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Both options are available while loaded() displays only the line. The fill controls are
        // therefore present with the fill switched off, which is why toggling the fill box later
        // gives "line, fill".
        editor.configure(LINE_AND_FILL, KXGPXTrackShape());
        editor.setValues(loaded(), QStringLiteral("Wanderung"), KXGPXTrackShape());
        // Sets the state that pleaseCancel goes back to; the cancel test compares against it.
        editor.conserveValues(loaded());
    }

    template <class T>
    T* child(const QString& name = QString()) const
    {
        // A null name matches a child of type T whatever its object name, so the default argument
        // suits types of which the editor has one.
        return editor.findChild<T*>(name);
    }
    // Tests address these by position: 0 is the line, 1 is the fill. The check boxes below follow
    // the same order, so another button or box found earlier would shift the indexes.
    QList<KXColorSelectionButton*> colorButtons() const { return editor.findChildren<KXColorSelectionButton*>(); }
    QList<QCheckBox*> checkBoxes() const { return editor.findChildren<QCheckBox*>(); }

    // Must be declared before the spies, which connect to it while being constructed. As the spies
    // exist before SetUp runs, they also record whatever loading the values emits.
    KXGPXTrackConfigurationEditor editor{nullptr};
    QSignalSpy announced{&editor, &KXGPXTrackConfigurationEditor::configurationChangedByUser};
    QSignalSpy logged{KXLogger::instance(), &KXLogger::newLoggedLine};
};

TEST_F(TrackEditor, LoadingValuesAnnouncesNothingAndKeepsTheExactWidth)
{
    // The box shows one decimal of a millimetre; the stored 3.7 must not be rounded by showing it.
    EXPECT_EQ(announced.count(), 0);
    EXPECT_TRUE(linesStartingWith(logged, QStringLiteral("ACTION:")).isEmpty());
    EXPECT_EQ(editor.values().lineWidth(), KXDistance(3.7));
    EXPECT_EQ(editor.values(), loaded());
}

// The colour chooser of the line and of the fill shows the alpha channel;
// a wholly transparent fill is refused, a transparent line is taken.
TEST_F(TrackEditor, TheFillColourMayBeTranslucentButNeverTransparent)
{
    // Stands in for the user while the button's click handler waits for an answer. A prompt
    // without a colour dialog is cancelled; the colour dialog is accepted with alpha 0.
    KXRequest::setAnswerer([](const KXPrompt& prompt) {
        auto* chooser = qobject_cast<QColorDialog*>(prompt.dialog);
        if (!chooser)
            return KXPromptAnswer::cancelled();
        EXPECT_TRUE(chooser->testOption(QColorDialog::ShowAlphaChannel));
        chooser->setCurrentColor(QColor(10, 20, 30, 0));
        chooser->accept();
        return KXPromptAnswer::acceptedDialog();
    });
    // The fill goes first, so the count of 0 belongs to it alone and the single announcement
    // counted at the end can come only from the line.
    colorButtons().at(1)->click();
    EXPECT_EQ(announced.count(), 0);
    EXPECT_EQ(editor.values().fillColor(), QColor(Qt::blue));
    colorButtons().at(0)->click();
    // Removed before the ASSERT, which leaves the function on failure and would otherwise keep
    // this answerer installed for later tests.
    KXRequest::setAnswerer(nullptr);
    ASSERT_EQ(announced.count(), 1);
    EXPECT_EQ(editor.values().lineColor().alpha(), 0);
}

// A null line means that nothing may be logged. The colour is written as 0xAARRGGBB, so the first
// byte is the alpha.
struct ColourCase
{
    const char* name;
    int button; // 0 line, 1 fill
    QRgb colour;
    bool announced;
    const char* line;
};

class TrackEditorColour : public TrackEditor, public ::testing::WithParamInterface<ColourCase>
{
};

TEST_P(TrackEditorColour, OnlyAChangedColourIsAnnouncedAndLogged)
{
    const ColourCase& c = GetParam();
    // fromRgba keeps the alpha byte, whereas constructing a QColor from a QRgb would make it
    // opaque and 0x80ffff00 would fail the rgba() comparison below.
    colorButtons().at(c.button)->chooseColor(QColor::fromRgba(c.colour));
    EXPECT_EQ(announced.count(), c.announced ? 1 : 0);
    // This prefix catches both setStrokeColor and setFillColor, so a line logged for the wrong
    // button fails the comparison too.
    const QStringList lines = linesStartingWith(logged, QStringLiteral("ACTION:set"));
    if (c.line)
        EXPECT_EQ(lines, QStringList{QString::fromLatin1(c.line)});
    else
        EXPECT_TRUE(lines.isEmpty()) << lines.join(QLatin1Char('|')).toStdString();
    if (c.announced) {
        const auto configuration = announced.last().at(0).value<KXGPXTrackConfiguration>();
        EXPECT_EQ((c.button == 0 ? configuration.lineColor() : configuration.fillColor()).rgba(), c.colour);
    }
}

// The two "same" cases repeat the loaded red and blue. In otherFill the alpha 0x80 must survive in
// the announced configuration, while the log shows just #ffff00.
INSTANTIATE_TEST_SUITE_P(
    Cases, TrackEditorColour,
    ::testing::Values(ColourCase{"sameLine", 0, 0xffff0000U, false, nullptr},
                      ColourCase{"otherLine", 0, 0xff00ff00U, true, "ACTION:setStrokeColor TO:#00ff00"},
                      ColourCase{"sameFill", 1, 0xff0000ffU, false, nullptr},
                      ColourCase{"otherFill", 1, 0x80ffff00U, true, "ACTION:setFillColor TO:#ffff00"}),
    [](const ::testing::TestParamInfo<ColourCase>& info) { return std::string(info.param.name); });

struct ToggleCase
{
    const char* name;
    int box; // 0 line, 1 fill, -1 the slot runs with the boxes as loaded
    bool announced;
    const char* shown;
};

class TrackEditorToggle : public TrackEditor, public ::testing::WithParamInterface<ToggleCase>
{
};

TEST_P(TrackEditorToggle, AToggleAlwaysLogsButAnnouncesOnlyChangedOptions)
{
    const ToggleCase& c = GetParam();
    // toggle() emits toggled but not clicked, so the editor has to react to the change of state.
    // With -1 the slot runs although no box has changed.
    if (c.box >= 0)
        checkBoxes().at(c.box)->toggle();
    else
        QMetaObject::invokeMethod(&editor, "boxActivated");
    EXPECT_EQ(announced.count(), c.announced ? 1 : 0);
    const QStringList lines = linesStartingWith(logged, QStringLiteral("ACTION:setTrackDisplay TO:"));
    // Also catches a slot name that no longer exists: invokeMethod would then merely return false
    // and no line would be logged.
    ASSERT_EQ(lines.size(), 1);
    EXPECT_EQ(lines.first(), QStringLiteral("ACTION:setTrackDisplay TO:") + QString::fromUtf8(c.shown));
}

// Starting from line only, switching the line off leaves "none" and switching the fill on gives
// "line, fill". The unchanged case still logs "line" but announces nothing.
INSTANTIATE_TEST_SUITE_P(Cases, TrackEditorToggle,
                         ::testing::Values(ToggleCase{"lineOff", 0, true, "none"},
                                           ToggleCase{"fillOn", 1, true, "line, fill"},
                                           ToggleCase{"unchanged", -1, false, "line"}),
                         [](const ::testing::TestParamInfo<ToggleCase>& info) { return std::string(info.param.name); });

// The options are given as a bit mask: 1 brings the line controls, 2 the fill controls, 3 both.
// Pins are relative positions, from 0.0 at the start to 1.0 at the end.
struct OptionsCase
{
    qint64 available;
    bool lineControls;
    bool fillControls;
    QList<double> pins;
};

class TrackEditorOptions : public TrackEditor, public ::testing::WithParamInterface<OptionsCase>
{
};

TEST_P(TrackEditorOptions, AvailableOptionsChooseControlsAndPins)
{
    const OptionsCase& c = GetParam();
    // Replaces the options given in SetUp, so controls that were available before must be hidden
    // again.
    editor.configure(KXGPXTrackDisplayOptions(int(c.available)), KXGPXTrackShape());
    // The editor is never shown, so isVisible() would be false for every child. isHidden() tells
    // whether the child itself was hidden.
    EXPECT_EQ(!checkBoxes().at(0)->isHidden(), c.lineControls);
    EXPECT_EQ(!child<KXDistanceSpinBox>()->isHidden(), c.lineControls);
    EXPECT_EQ(!checkBoxes().at(1)->isHidden(), c.fillControls);
    EXPECT_EQ(!colorButtons().at(1)->isHidden(), c.fillControls);
    QList<double> shownPins;
    for (KXGPXTrackPinCreatorControl* control : editor.findChildren<KXGPXTrackPinCreatorControl*>()) {
        if (!control->isHidden())
            shownPins << control->relativePosition();
    }
    EXPECT_EQ(shownPins, c.pins);
}

// Start and end pins belong to a line without fill. As soon as fill is available, or nothing is,
// the middle pin 0.5 is the one offered.
INSTANTIATE_TEST_SUITE_P(Cases, TrackEditorOptions,
                         ::testing::Values(OptionsCase{0, false, false, {0.5}}, OptionsCase{1, true, false, {0.0, 1.0}},
                                           OptionsCase{2, false, true, {0.5}}, OptionsCase{3, true, true, {0.5}}));

TEST_F(TrackEditor, PinControlsNameTheirPlaceAndReachTheListWithTheirPosition)
{
    QSignalSpy pins(&editor, &KXGPXTrackConfigurationEditor::setPin);
    const QList<KXGPXTrackPinCreatorControl*> controls = editor.findChildren<KXGPXTrackPinCreatorControl*>();
    QStringList texts;
    for (KXGPXTrackPinCreatorControl* control : controls) {
        texts << control->callToAction()->text();
        // With line and fill available just the middle control is shown, but click() also works on
        // a hidden button as long as it is enabled, so all three positions are reached.
        control->callToAction()->click();
    }
    EXPECT_EQ(texts, (QStringList{QStringLiteral("Pin am Start setzen"), QStringLiteral("Pin in der Mitte setzen"),
                                  QStringLiteral("Pin am Ende setzen")}));
    ASSERT_EQ(pins.count(), 3);
    EXPECT_EQ(pins.at(0).at(0).toDouble(), 0.0);
    EXPECT_EQ(pins.at(1).at(0).toDouble(), 0.5);
    EXPECT_EQ(pins.at(2).at(0).toDouble(), 1.0);
    // Setting a pin is separate from the configuration and must not be reported as a change to it.
    EXPECT_EQ(announced.count(), 0);
}

TEST_F(TrackEditor, CancelRestoresTheKeptValuesAndCloses)
{
    QSignalSpy closing(&editor, &KXGPXTrackConfigurationEditor::closing);
    colorButtons().at(0)->chooseColor(QColor(Qt::green));
    child<KXDistanceSpinBox>()->setValue(5.0);
    ASSERT_NE(editor.values(), loaded());
    // Drops the announcements of the two edits, so the count below belongs to the cancel: one
    // announcement for colour and width together.
    announced.clear();

    QMetaObject::invokeMethod(&editor, "pleaseCancel");

    EXPECT_EQ(editor.values(), loaded());
    ASSERT_EQ(announced.count(), 1);
    EXPECT_EQ(announced.at(0).at(0).value<KXGPXTrackConfiguration>(), loaded());
    EXPECT_EQ(closing.count(), 1);
}

TEST_F(TrackEditor, AMarkerShapeZeroKeepsTheMarkerAndAnnouncesOnlyAChangedTrackShape)
{
    auto* box = child<QComboBox>();
    auto* model = qobject_cast<KXGPXFullShapeListModel*>(box->model());
    ASSERT_TRUE(model);
    KXGPXTrackConfiguration withMarker = loaded();
    withMarker.setMarkerShape(KXGPXMarkerShape(1));
    // Loads marker 1 in place of the fixture's marker 0; otherwise keeping the marker could not be
    // told from taking over the entry's 0.
    editor.setValues(withMarker, QStringLiteral("Wanderung"), KXGPXTrackShape());

    int changedTrack = -1;
    int sameTrack = -1;
    // Looks among the entries without a marker for one with the loaded track shape, which may be
    // absent, and for the first with another track shape, which the test needs.
    for (int row = 0; row < model->rowCount(); ++row) {
        const KXGPXFullShape full = model->markerAt(row);
        if (full.markerShape().value() != 0)
            continue;
        if (full.trackShape() == withMarker.trackShape())
            sameTrack = row;
        else if (changedTrack < 0)
            changedTrack = row;
    }
    ASSERT_GE(changedTrack, 0) << "the line shapes offer an entry without a marker";

    if (sameTrack >= 0) {
        QMetaObject::invokeMethod(&editor, "fullShapeChanged", Q_ARG(int, sameTrack));
        EXPECT_EQ(announced.count(), 0);
    }
    QMetaObject::invokeMethod(&editor, "fullShapeChanged", Q_ARG(int, changedTrack));
    ASSERT_EQ(announced.count(), 1);
    EXPECT_EQ(editor.values().markerShape(), KXGPXMarkerShape(1));
    EXPECT_EQ(editor.values().trackShape(), model->markerAt(changedTrack).trackShape());
    // Counts over both calls, so the entry with the same track shape must not have logged anything
    // if it was tried.
    EXPECT_EQ(linesStartingWith(logged, QStringLiteral("ACTION:setMarkerShape TO:")).size(), 1);
}
