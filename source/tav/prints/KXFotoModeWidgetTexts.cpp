// The photo prints page's texts: the aspect-ratio entries and the help
// pop-ups for the chosen format, the price line and the price-list hint,
// and the master mode's multicolour test.
#include "KXFotoModeWidget.h"

#include "KXAppearanceConfig.h"
#include "KXColorListEditor.h"
#include "KXDialogBase.h"
#include "KXDrawable.h"
#include "KXFotoAccess.h"
#include "KXFotoModeController.h"
#include "KXHelpButton.h"
#include "KXLogger.h"
#include "KXMultiColorConfig.h"
#include "KXOrderItem.h"
#include "KXOrderListModel.h"
#include "KXOrderableItem.h"
#include "KXOrderingDetails.h"
#include "KXPlatformIndependent.h"
#include "KXProgressDialogController.h"

#include <QApplication>
#include <QComboBox>
#include <QDebug>
#include <QDir>
#include <QLabel>
#include <QSet>

#include <cmath>

namespace {
// updateProductInfo treats an article for which this entry is not defined as a print of variable
// length.
constexpr int PRODUCT_CHECKER_PRINTS = 7;
constexpr qint64 PRICE_LINK_COLOR_ROLE = 0x8000000;

// The table is built on the first call and kept for the rest of the run, so its translated texts
// keep the language that was active then. Rows are filled by position: the key, the short name,
// the roll width, then the sizes of a 4:3, a 16:9 and a 3:2 photo. For the 10 cm roll, 10 × 4/3
// gives about 13 cm and 10 × 16/9 gives 17,8 cm.
const QList<KXFotoModeWidget::FotoSizeProperties>& printFormatTable()
{
    static const QList<KXFotoModeWidget::FotoSizeProperties> table = {
        {QStringLiteral("[9x13]"), KXFotoModeWidget::tr("9er"), QStringLiteral("9 cm"), KXFotoModeWidget::tr("12 × 9 cm"),
         KXFotoModeWidget::tr("16 × 9 cm"), KXFotoModeWidget::tr("13 × 9 cm")},
        {QStringLiteral("[10x15]"), KXFotoModeWidget::tr("10er"), QStringLiteral("10 cm"),
         KXFotoModeWidget::tr("13 × 10 cm"), KXFotoModeWidget::tr("17,8 × 10 cm"), KXFotoModeWidget::tr("15 × 10 cm")},
        {QStringLiteral("[11x17]"), KXFotoModeWidget::tr("11er"), QStringLiteral("11 cm"),
         KXFotoModeWidget::tr("14 × 11 cm"), KXFotoModeWidget::tr("19,6 × 11 cm"), KXFotoModeWidget::tr("17 × 11 cm")},
        {QStringLiteral("[13x18]"), KXFotoModeWidget::tr("13er"), QStringLiteral("13 cm"),
         KXFotoModeWidget::tr("17 × 13 cm"), KXFotoModeWidget::tr("21,3 × 13 cm"), KXFotoModeWidget::tr("18 × 13 cm")},
        {QStringLiteral("[15x20]"), KXFotoModeWidget::tr("15er"), QStringLiteral("15 cm"),
         KXFotoModeWidget::tr("20 × 15 cm"), KXFotoModeWidget::tr("26,7 × 15 cm"), KXFotoModeWidget::tr("22 × 15 cm")},
        {QStringLiteral("[20x30]"), KXFotoModeWidget::tr("20er"), QStringLiteral("20 cm"),
         KXFotoModeWidget::tr("26 × 20 cm"), KXFotoModeWidget::tr("35,6 × 20 cm"), KXFotoModeWidget::tr("30 × 20 cm")},
        {QStringLiteral("[30x45]"), KXFotoModeWidget::tr("30er"), QStringLiteral("30 cm"),
         KXFotoModeWidget::tr("40 × 30 cm"), KXFotoModeWidget::tr("53,3 × 30 cm"), KXFotoModeWidget::tr("45 × 30 cm")},
        {QStringLiteral("[40x60]"), KXFotoModeWidget::tr("40er"), QStringLiteral("40 cm"),
         KXFotoModeWidget::tr("53 × 40 cm"), KXFotoModeWidget::tr("71,1 × 40 cm"), KXFotoModeWidget::tr("60 × 40 cm")},
        {QStringLiteral("[50x75]"), KXFotoModeWidget::tr("50er"), QStringLiteral("50 cm"),
         KXFotoModeWidget::tr("66 × 50 cm"), KXFotoModeWidget::tr("88,9 × 50 cm"), KXFotoModeWidget::tr("75 × 50 cm")},
    };
    return table;
}

// The text goes in unescaped, so its own markup keeps working inside the margin.
QString inHelpMargin(const QString& text)
{
    return QStringLiteral("<div style=\"margin:14px\">") + text + QStringLiteral("<br></div>");
}
}

// The key must equal the article's head exactly, brackets included. A format that is not in the
// table yields default-constructed properties, and updateProductInfo then fills its sentences with
// those instead of stopping.
KXFotoModeWidget::FotoSizeProperties KXFotoModeWidget::findProperties(const KXArticle& article)
{
    const QString head = article.orderTxtHead();
    for (const FotoSizeProperties& properties : printFormatTable()) {
        if (properties.key == head)
            return properties;
    }
    return FotoSizeProperties();
}

// Everything here derives from the controller's current article, so this has to run again after
// the article changes. The kind of length and the ratio are settled first, because the entries of
// the box and both help pop-ups are put together from them and must agree with each other.
void KXFotoModeWidget::updateProductInfo()
{
    const KXArticle article = myController->currentArticle();
    // Either condition is enough: an article that does have the checker entry still counts as
    // variable when it allows a variable width.
    const bool variableLength =
        !article.isDefined(PRODUCT_CHECKER_PRINTS) || article.allowsVariableWidth();
    const QString classic = tr("Klassisch");
    const QString about3to2 = tr("ca. 3:2");
    const QString ratio4to3 = tr("4:3");
    const FotoSizeProperties format = findProperties(article);

    // The classic cut's ratio: about 3:2 for prints of variable length,
    // else whichever of 4:3 and 3:2 the fixed format is nearer (4:3 on a tie).
    bool nearer3to2 = true;
    if (!variableLength) {
        const QSizeF size = article.printSizeInMM();
        const double longer = qMax(size.width(), size.height());
        const double shorter = qMin(size.width(), size.height());
        // A short side of zero would divide by zero, so the long side stands in for the ratio. The
        // side lengths were sorted before, so portrait and landscape sizes give the same result.
        const double ratio = shorter == 0.0 ? longer : longer / shorter;
        // The switch lies halfway between the two ratios, at about 1.417. A size of 130 × 180 mm
        // gives 1.385, which is 0.051 from 4:3 and 0.115 from 3:2, so it is labelled 4:3; 200 ×
        // 300 mm gives exactly 1.5 and is labelled as about 3:2. An empty size gives 0 and ends up
        // at 4:3.
        nearer3to2 = std::fabs(ratio - 4.0 / 3.0) > std::fabs(ratio - 1.5);
    }
    const QString ratioLabel = nearer3to2 ? about3to2 : ratio4to3;
    // Posters show the bare ratio, such as "4:3", where other prints show "Klassisch (4:3)".
    const QString classicText =
        articleClassIsPoster() ? ratioLabel : QStringLiteral("%1 (%2)").arg(classic, ratioLabel);

    QString description;
    QString firstEntry;
    if (variableLength) {
        // All values go into one call of arg, which replaces the placeholders in a single pass, so
        // a percent sign within a value is not taken for a placeholder. The numbers decide which
        // value goes where, not their order in the sentence: %5, the 3:2 size, appears after %6
        // and %7. A translation may therefore reorder them but must keep the numbers.
        description =
            tr("Das %1 Format wird von einer ca. %2 breiten Rolle Fotopapier produziert. Damit hat Ihr Foto eine Höhe "
               "von ca. %2.<br><br>Wählen Sie das Seitenverhältnis <b>Original (variable Bildlänge)</b> ist die Länge "
               "abhängig vom Seitenverhältnis Ihres Fotos. Ihr im Seitenverhältnis 4:3 aufgenommenes Foto wird als %1 "
               "Format ca. die Abmessungen %3 (Breite × Höhe) haben.<br>Haben Sie Ihr Foto im Seitenverhältnis 16:9 "
               "aufgenommen und bestellen dieses als %1 Format wird es ca. die Abmessungen %4 (Breite × Höhe) "
               "haben.<br><br>Haben Sie das Seitenverhältnis <b>%6 (%7)</b> gewählt, wird Ihr Foto als %1 Format ca. "
               "die Abmessungen %5 (Breite × Höhe) haben.")
                .arg(format.shortName, format.rollWidth, format.size4to3, format.size16to9, format.size3to2, classic,
                     about3to2);
        firstEntry = tr("Original (variable Bildlänge)");
    } else {
        // For a fixed format the size quoted is the table's entry for the ratio chosen above, and
        // the classic text is passed twice because %3 and %4 both show it.
        description =
            tr("Das %1 Format hat ca. die Abmessungen %2 (Breite × Höhe).<br><br>Wählen Sie das Seitenverhältnis "
               "<b>Original</b> gehen unabhängig vom Seitenverhältnis des aufgenommenen Fotos keine Bildinformationen "
               "verloren. Es werden wenn erforderlich weiße Steifen hinzugefügt.<br><br>Haben Sie das Seitenverhältnis "
               "<b>%3</b> gewählt und Ihr aufgenommenes Foto hat ebenfalls das Seitenverhältnis %4, so erhalten Sie auch "
               "hier das vollständige Motiv. Ein in einem anderen Seitenverhältnis aufgenommenes Foto wird jedoch "
               "angeschnitten. Dieser Bereich wird rot schraffiert angezeigt.")
                .arg(format.shortName, nearer3to2 ? format.size3to2 : format.size4to3, classicText, classicText);
        firstEntry = tr("Original");
    }

    // setItemText only renames entries that exist, so the box must already hold both of them:
    // index 0 for the uncropped print and index 1 for the classic cut. Renaming leaves the current
    // choice as it is.
    myCropSelection->setItemText(0, firstEntry);
    myCropSelection->setItemText(1, classicText);
    // The columns of the tool bar share its width: this box keeps its text whole.
    myCropSelection->setMinimumWidth(myCropSelection->sizeHint().width());
    myFormatHelpButton->setTextWithLabels(tr("<b>Was ist das %1 Format?</b>").arg(format.shortName),
                                          inHelpMargin(description));
    // The two headings in this pop-up reuse the entry texts of the box, so a change to either text
    // shows up in both places.
    myAspectRatioHelpButton->setTextWithLabels(
        tr("Seitenverhältnis", "PUSHBUTTON"),
        tr("<font size='+1'>%1</font><br>Bei dieser Variante wird Ihr Foto in seiner ursprünglichen Länge erstellt.<br>"
           "Es geht keine Bildinformation verloren.<br>Ist Ihr Foto länger als die maximal mögliche Länge (Panorama), so "
           "werden oben und unten weiße Streifen hinzugefügt.<br><b>Vorteil:</b><br>&nbsp;&nbsp;Das Motiv wird "
           "vollständig ausbelichtet.<br><br><font size='+1'>%2</font><br>Ist Ihr Foto bereits in diesem "
           "Seitenverhältnis aufgenommen, so erhalten Sie auch hier das vollständige Motiv. Andernfalls werden die "
           "Bereiche rot schraffiert, die im bestellten Foto fehlen werden.<br><b>Vorteil:</b><br>&nbsp;&nbsp;Das "
           "ausbelichtete Foto passt in einen handelsüblichen Bilderrahmen.")
            .arg(firstEntry, classicText));
}

// The whole mask is compared, so a mask that has other bits set besides the poster class does not
// count as a poster.
bool KXFotoModeWidget::articleClassIsPoster() const
{
    return myController->articleClass().mask() == KXFotoModeController::POSTER_CLASS;
}

// An empty text clears the line whatever the price is. Without a price the text stays and the part
// after the line break is empty; the asterisk belongs to the amount and disappears with it.
void KXFotoModeWidget::updateProductButton(const QString& text, const KXMoney& price)
{
    if (text.isEmpty()) {
        myPriceText->clear();
        return;
    }
    const QString amount =
        price.hasPrice() ? price.fullText(true, false, false) + QStringLiteral("<sup>*</sup>") : QString();
    myPriceText->setText(QStringLiteral("%1<br>%2").arg(text, amount));
}

// A style passed in is used unchanged. An empty one is replaced by the configured link colour
// without underline, written as #rrggbb, so any alpha of that colour is lost.
QString KXFotoModeWidget::priceListHint(const QString& style)
{
    QString linkStyle = style;
    if (linkStyle.isEmpty())
        linkStyle = QStringLiteral("style=\"color: %1; text-decoration:none;\"")
                        .arg(KXAppearanceConfig::instance()->color(PRICE_LINK_COLOR_ROLE).name());
    return KXDialogBase::priceListHint(KXOrderingDetails::instance()->canPointOfSale(), linkStyle, QString());
}

// The colour and the point-of-sale state are read at the time of the call, so the label follows a
// change of either only when this runs again.
void KXFotoModeWidget::updateHandlingLabel()
{
    myTaxMessage->setText(priceListHint(QString()));
}

void KXFotoModeWidget::setBorderColorState(bool enabled, const QColor& color)
{
    // The editor's colour has to be read before setColor below overwrites it, or the comparison
    // would never find a difference. Equal colours skip the log entry, while the enabled state is
    // still applied. The comparison includes alpha but name() leaves it out, so a change of alpha
    // alone logs the same name twice.
    const QColor shown = myBorderColorEditor->color();
    if (color != shown)
        KXLogger::instance()->legacyLog(QStringLiteral("FotoMode ACTION:borderColorChange FROM:%1 TO:%2 VALUE:%3")
                                            .arg(color.name(), shown.name(), enabled ? QStringLiteral("1")
                                                                                      : QStringLiteral("0")));
    myBorderColorLabel->setEnabled(enabled);
    myBorderColorEditor->setEnabled(enabled);
    myBorderColorEditor->setColor(color);
}

// Writes one JPEG for each pairing of a photo in the grid with a colour configuration. It runs in
// the calling thread and returns when all are written or the user cancels.
void KXFotoModeWidget::doMultiColorTest()
{
    KXFotoList fotos;
    for (KXOrderItem* position : myController->listModel()->orderItems()) {
        // Positions without an ordered item have no photos to give and are passed over.
        if (position->orderedItem())
            fotos << position->orderedItem()->fotos();
    }
    const QString folder = KXPlatformIndependent::instance()->defaultFolder() + QStringLiteral("/multicolortest2021/");
    QDir().mkpath(folder);
    // The set drops configurations that occur in both lists, so none is rendered twice and the
    // progress total is right. With 20 and 10 configurations, 3 of them shared, 27 remain, and 4
    // photos make 108 steps. The order within a set is arbitrary, so files do not appear in the
    // order of the lists.
    QSet<KXMultiColorConfig> configurations;
    for (const KXMultiColorConfig& configuration : KXMultiColorConfig::configurations2021())
        configurations.insert(configuration);
    for (const KXMultiColorConfig& configuration : KXMultiColorConfig::classicalConfigurations())
        configurations.insert(configuration);

    KXProgressDialogController progress;
    progress.openProgress(QStringLiteral("Fotos werden erzeugt"), fotos.size() * configurations.size(), this);
    for (const KXFoto& foto : fotos) {
        // The full-size image is loaded once per photo, outside the inner loop, and each
        // configuration converts from this same copy.
        const QImage image = KXFotoAccess::fullRes(foto, 4, 13).image();
        bool cancelled = false;
        for (const KXMultiColorConfig& configuration : configurations) {
            progress.advance();
            // The loop occupies the thread that also serves the dialog, so without this call the
            // progress would not be repainted and a click on cancel would not arrive. The photos
            // and configurations are held in local containers, so events handled here do not
            // change what the loops run over.
            QApplication::processEvents();
            // With the hint "beach", hue 30 and fading 50 the name becomes "beach-30-50.jpg".
            const QString fileName = foto.filenameHint() +
                                     QStringLiteral("-%1-%2.jpg").arg(configuration.hue()).arg(configuration.fading());
            qDebug() << folder << fileName;
            configuration.convertImage(image).save(QStringLiteral("%1/%2").arg(folder, fileName));
            // Cancelling is noticed after the current picture has been saved. The break leaves
            // only the inner loop, so the flag carries the decision to the outer one.
            if (progress.wasCancelled()) {
                cancelled = true;
                break;
            }
        }
        if (cancelled)
            break;
    }
    progress.closeProgress();
}
