/*
 * Tests the colour filter of the calendar designs: how a colors.xml becomes columns of buttons,
 * which buttons are shown for given design colours, and how clicks choose and unchoose a colour.
 * ColorsFile redirects the resource folder through an environment variable, and the widget reads
 * the file while it is being constructed, so the redirection must be in place before that. From
 * then on the tests work on the finished widget through its button group and metallic box, and
 * compare its state, its signals and the lines of the usage log.
 */
#include "KXCalendarColorButton.h"
#include "KXCalendarColorSelectionWidget.h"
#include "KXCalendarUsageLog.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QFile>
#include <QGridLayout>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

namespace {
// The resource folder of the test holds only the given colors.xml (or none).
class ColorsFile
{
public:
    // A null array means no file at all, whereas an empty but non-null one would create an empty
    // colors.xml. The QFile is local, so it is flushed and closed when the constructor ends,
    // before a widget reads it.
    explicit ColorsFile(const QByteArray& content)
    {
        myOldResources = qgetenv("TAV_RESOURCE_DIR");
        qputenv("TAV_RESOURCE_DIR", myFolder.path().toUtf8());
        if (content.isNull())
            return;
        QFile file(myFolder.filePath(QStringLiteral("colors.xml")));
        file.open(QIODevice::WriteOnly);
        file.write(content);
    }
    ~ColorsFile()
    {
        // qgetenv() gives a null array for a variable that was not set; writing that back would
        // leave the variable set but empty, so it is removed instead.
        if (myOldResources.isNull())
            qunsetenv("TAV_RESOURCE_DIR");
        else
            qputenv("TAV_RESOURCE_DIR", myOldResources);
    }

private:
    // Members are destroyed after the destructor's body, so the variable points elsewhere again
    // before the folder is deleted.
    QTemporaryDir myFolder;
    QByteArray myOldResources;
};

// The second group sits one level deeper and "Kirsche" lies inside a further element, so groups
// and synonyms have to be found at any depth.
const char* twoGroups = R"(<colors>
  <colorGroup>
    <entry rgb="#ffffff" name="Weiß" mandatory="true"/>
    <entry rgb="#000000" name="Schwarz"><color name="Dunkel"/></entry>
  </colorGroup>
  <sub><colorGroup>
    <entry rgb="#ff0000" name="Rot"><color name="Bordeaux"/><x><color name="Kirsche"/></x></entry>
    <entry rgb="#0000ff" name="Blau"/>
    <entry rgb="#00ff00" name="Grün"/>
  </colorGroup></sub>
</colors>)";

std::unique_ptr<KXCalendarColorSelectionWidget> widgetFor(const QByteArray& content)
{
    // The redirection ends when this function returns. That suffices for the buttons, which the
    // constructor makes, but a later createColorList() would no longer find this file; tests
    // calling it keep their own ColorsFile alive.
    const ColorsFile file(content);
    return std::make_unique<KXCalendarColorSelectionWidget>();
}

// Names of the colour buttons by grid column (column 0 holds the metallic box).
QList<QStringList> columnsOf(KXCalendarColorSelectionWidget* widget)
{
    // The cast is unchecked and relies on the widget's layout being a grid.
    auto* grid = static_cast<QGridLayout*>(widget->layout());
    QList<QStringList> columns;
    for (int column = 1; column < grid->columnCount(); ++column) {
        QStringList names;
        // The buttons lie in a nested layout in row 1; a column without one yields an empty list,
        // which is still appended so that empty columns count in the comparison.
        if (QLayoutItem* item = grid->itemAtPosition(1, column); item && item->layout()) {
            for (int i = 0; i < item->layout()->count(); ++i) {
                if (auto* button = qobject_cast<KXCalendarColorButton*>(item->layout()->itemAt(i)->widget()))
                    names << button->backgroundColorNames().first();
            }
        }
        columns << names;
    }
    return columns;
}

// Compares with the first name only, so a synonym such as "Kirsche" finds nothing and gives null.
KXCalendarColorButton* buttonNamed(KXCalendarColorSelectionWidget* widget, const QString& name)
{
    for (QAbstractButton* button : widget->buttonGroup()->buttons()) {
        auto* colorButton = KXCalendarColorSelectionWidget::colorButton(button);
        if (colorButton && colorButton->backgroundColorNames().first() == name)
            return colorButton;
    }
    return nullptr;
}
} // namespace

struct ColumnCase {
    const char* name;
    const char* file;
    QList<QStringList> columns;
};

class ColorColumns : public ::testing::TestWithParam<ColumnCase>
{
};

// Each group fills one column, the closing entry of the last group opens an
// empty one; an entry without a readable colour closes its column like the
// end of a group and gets no button.
TEST_P(ColorColumns, GroupsBecomeColumns)
{
    const auto widget = widgetFor(GetParam().file);
    EXPECT_EQ(columnsOf(widget.get()), GetParam().columns);
}

// In the second case "nonsense" closes the column of "Rot", the entry without rgb closes the next
// one while it is still empty, "Blau" fills the third, and the group's end opens the fourth.
INSTANTIATE_TEST_SUITE_P(
    ColorsFiles, ColorColumns,
    ::testing::Values(ColumnCase{"TwoGroups", twoGroups, {{"Weiß", "Schwarz"}, {"Rot", "Blau", "Grün"}, {}}},
                      ColumnCase{"InvalidRgbClosesColumn",
                                 R"(<c><colorGroup><entry rgb="#ff0000" name="Rot"/><entry rgb="nonsense" name="X"/>
                                    <entry name="Ohne"/><entry rgb="#0000ff" name="Blau"/></colorGroup></c>)",
                                 {{"Rot"}, {}, {"Blau"}, {}}}),
    [](const ::testing::TestParamInfo<ColumnCase>& info) { return info.param.name; });

TEST(ColorList, EntriesReadWithSynonymsAndGroupEnds)
{
    // Must stay in scope, because createColorList() is called after the widget has been built.
    const ColorsFile file(twoGroups);
    const KXCalendarColorSelectionWidget widget;
    const QList<KXCalendarColorInfo> colors = widget.createColorList();
    // Five colours and two group ends: the ends are the nameless entries with an invalid colour at
    // positions 2 and 6.
    ASSERT_EQ(colors.size(), 7);
    EXPECT_TRUE(colors.at(0).isMandatory());
    EXPECT_FALSE(colors.at(1).isMandatory());
    EXPECT_FALSE(colors.at(2).color().isValid());
    EXPECT_TRUE(colors.at(2).name().isEmpty());
    // The entry's own name comes first, followed by the synonyms in document order.
    EXPECT_EQ(colors.at(3).synonyms(), QStringList({"Rot", "Bordeaux", "Kirsche"}));
    EXPECT_EQ(colors.at(3).color(), QColor(Qt::red));
    EXPECT_FALSE(colors.at(6).color().isValid());
}

TEST(ColorList, NoFileLeavesOnlyTheMetallicBox)
{
    // The braces matter: with round brackets this line would declare a function and no object.
    const ColorsFile noFile{QByteArray()};
    const auto widget = std::make_unique<KXCalendarColorSelectionWidget>();
    EXPECT_TRUE(widget->createColorList().isEmpty());
    EXPECT_TRUE(widget->buttonGroup()->buttons().isEmpty());
    EXPECT_EQ(widget->metallicBox()->text(), QStringLiteral("Metallic Effekt"));
    EXPECT_FALSE(widget->checkedColor().isValid());
    EXPECT_TRUE(widget->checkedColorNames().isEmpty());
}

struct VisibilityCase {
    const char* name;
    QStringList designColors;
    QStringList visible;
};

class ColorVisibility : public ::testing::TestWithParam<VisibilityCase>
{
};

// A colour shows when one of its names is a design colour, compared
// case-sensitively; a mandatory colour always shows.
TEST_P(ColorVisibility, ShowsColorsOfTheDesigns)
{
    const auto widget = widgetFor(twoGroups);
    widget->setAvailableDesignColors(GetParam().designColors);
    QStringList visible;
    for (QAbstractButton* button : widget->buttonGroup()->buttons()) {
        // The widget itself is never shown, so isVisible() would be false for every button;
        // isHidden() tells only whether the button was hidden explicitly.
        if (!button->isHidden())
            visible << static_cast<KXCalendarColorButton*>(button)->backgroundColorNames().first();
    }
    EXPECT_EQ(visible, GetParam().visible);
}

// The result follows the order of the file and not that of the design colours: "Kirsche" and
// "Dunkel" give "Schwarz" before "Rot". In the last case nothing matches, and "Weiß" stays because
// it is mandatory.
INSTANTIATE_TEST_SUITE_P(
    DesignColors, ColorVisibility,
    ::testing::Values(VisibilityCase{"None", {}, {"Weiß"}}, VisibilityCase{"OwnName", {"Blau"}, {"Weiß", "Blau"}},
                      VisibilityCase{"NestedSynonym", {"Kirsche", "Dunkel"}, {"Weiß", "Schwarz", "Rot"}},
                      VisibilityCase{"CaseMatters", {"blau", "ROT", "weiß"}, {"Weiß"}}),
    [](const ::testing::TestParamInfo<VisibilityCase>& info) { return info.param.name; });

TEST(ColorChoice, ClickSetsClickAgainUnsetsAndClearsMetallic)
{
    const auto widget = widgetFor(twoGroups);
    KXCalendarUsageLog log;
    int changes = 0;
    QObject::connect(widget.get(), &KXCalendarColorSelectionWidget::onColorChange, [&changes] { ++changes; });
    KXCalendarColorButton* red = buttonNamed(widget.get(), "Rot");
    KXCalendarColorButton* blue = buttonNamed(widget.get(), "Blau");

    red->click();
    EXPECT_EQ(widget->checkedColor(), QColor(Qt::red));
    EXPECT_EQ(widget->checkedColorNames(), QStringList({"Rot", "Bordeaux", "Kirsche"}));
    EXPECT_EQ(log.last(), "CalenderDesignDialog ACTION:colorselection NAME:Rot  VALUE:set");

    blue->click();
    EXPECT_EQ(widget->checkedColor(), QColor(Qt::blue));
    // Choosing another colour resets the mark on the old button; if it stayed, the next click on
    // red would count as a second click and unset the colour.
    EXPECT_FALSE(red->wasCheckedBefore());
    EXPECT_EQ(log.last(), "CalenderDesignDialog ACTION:colorselection NAME:Blau  VALUE:set");

    // Switched on so that the deselection below has something to clear.
    widget->setSpotColorChecked(true);
    blue->click();
    EXPECT_FALSE(widget->checkedColor().isValid());
    EXPECT_EQ(widget->checkedColorButton(), nullptr);
    EXPECT_FALSE(widget->spotColorChecked());
    EXPECT_EQ(log.last(), "CalenderDesignDialog ACTION:colorselection NAME:Blau  VALUE:unset");
    // Three clicks, three signals: setting the metallic effect from code did not announce a colour
    // change.
    EXPECT_EQ(changes, 3);

    // After the deselection the next click chooses the colour again.
    blue->click();
    EXPECT_EQ(widget->checkedColor(), QColor(Qt::blue));
    EXPECT_EQ(log.last(), "CalenderDesignDialog ACTION:colorselection NAME:Blau  VALUE:set");
}

TEST(ColorChoice, DefaultColorIsWhiteAndUnknownColorChangesNothing)
{
    const auto widget = widgetFor(twoGroups);
    // No entry of the file is yellow, so no button may become checked.
    widget->setColorButton(QColor(Qt::yellow));
    EXPECT_EQ(widget->checkedColorButton(), nullptr);
    widget->setDefaultColorButton();
    EXPECT_EQ(widget->checkedColorNames().value(0), QStringLiteral("Weiß"));
}

TEST(ColorChoice, MetallicBoxTogglesAreLoggedAndAnnounced)
{
    const auto widget = widgetFor(twoGroups);
    KXCalendarUsageLog log;
    QList<bool> announced;
    QObject::connect(widget.get(), &KXCalendarColorSelectionWidget::silverInkChanged,
                     [&announced](bool on) { announced << on; });
    widget->metallicBox()->click();
    widget->metallicBox()->click();
    EXPECT_EQ(announced, QList<bool>({true, false}));
    EXPECT_EQ(log.lines(), QStringList({"CalenderDesignDialog ACTION:setMetallic VALUE:set",
                                        "CalenderDesignDialog ACTION:setMetallic VALUE:unset"}));
}

namespace {
int nearWhitePixels(const QImage& image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            // All three channels must be above 230, so a pure blue pixel does not count despite
            // its 255.
            count += pixel.red() > 230 && pixel.green() > 230 && pixel.blue() > 230 ? 1 : 0;
        }
    }
    return count;
}
} // namespace

// Our style sheet gives the bundled filter's buttons a grey ring and a tick
// over the chosen colour, so the user sees which colour is chosen.
TEST(ColorChoice, TheChosenColourCarriesTheStyleSheetsMarker)
{
    // No ColorsFile here: the widget takes its colours from the regular resource folder, which
    // must contain "Blau".
    KXCalendarColorSelectionWidget widget;
    widget.show();
    KXCalendarColorButton* blue = buttonNamed(&widget, "Blau");
    ASSERT_NE(blue, nullptr);
    // Style sheet values are applied on polishing, so outline colour and width can be read only
    // after it.
    blue->ensurePolished();
    EXPECT_EQ(blue->outlineColor(), QColor(0x7a, 0x7a, 0x7a));
    EXPECT_DOUBLE_EQ(blue->otlineWidth(), 1.5);

    const int unchosen = nearWhitePixels(blue->grab().toImage());
    blue->click();
    ASSERT_TRUE(blue->isChecked());
    const int chosen = nearWhitePixels(blue->grab().toImage());
    // The two grabs differ only in the checked state. A blue surface has few near-white pixels of
    // its own, so more than ten additional ones must come from the marker.
    EXPECT_GT(chosen, unchosen + 10) << "no marker over the chosen colour";
}
