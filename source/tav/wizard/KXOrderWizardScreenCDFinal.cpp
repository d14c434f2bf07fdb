/*
 * Builds the closing page of a store-disc order and words its text anew each time the page is
 * shown. The constructor lays out an empty label above a picture and marks the screen final.
 * atShow() then asks the wizard for the image's file name and picks one of two texts: burning
 * instructions for an image, or thanks for a burned disc. The two closing notes follow in both
 * cases.
 */
#include "KXOrderWizardScreenCDFinal.h"

#include "KXGUIWidgetsConfig.h"
#include "KXKeyAccountTexts.h"
#include "KXOrderWizard.h"

#include <QDir>
#include <QGridLayout>
#include <QLabel>

KXOrderWizardScreenCDFinal::KXOrderWizardScreenCDFinal(KXOrderWizard* wizard)
    : KXOrderWizardScreenCDBranch(wizard, KXWizardStatusWidget::Final, KXOrderProcessor::CD_FINAL)
{
    // The text with an image's path is long: on a small wizard the page
    // scrolls instead of cutting its last paragraphs off.
    QWidget* page = createWidgetOnScrollArea(wizard);
    auto* grid = new QGridLayout(page);
    grid->setSpacing(5);
    grid->setContentsMargins(10, 10, 10, 10);
    myTextLabel = new QLabel(page);
    myTextLabel->setObjectName(QStringLiteral("CDFinalText"));
    // Aligned inside the label, so that the cell gives it the height its
    // wrapped text needs.
    myTextLabel->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    grid->addWidget(myTextLabel, 0, 0);
    auto* picture = new QLabel(page);
    picture->setPixmap(KXGUIWidgetsConfig::loadPixmapById(QStringLiteral("cd_in_tasche"), 'a'));
    grid->addWidget(picture, 1, 0, Qt::AlignCenter);
    grid->setColumnStretch(0, 1);
    // Equal stretch for both rows shares the spare height evenly between text and picture.
    grid->setRowStretch(0, 1);
    grid->setRowStretch(1, 1);
    setFinal(true);
}

// The constructor sets the final mark, so this answers false for as long as the mark stays.
bool KXOrderWizardScreenCDFinal::checkIntegrity()
{
    return !final();
}

// Reads the label itself, so it is empty until atShow() has run once.
QString KXOrderWizardScreenCDFinal::text() const
{
    return myTextLabel->text();
}

bool KXOrderWizardScreenCDFinal::atShow()
{
    logThis(QStringLiteral("WIZARD atShow KXOrderWizardScreenCDFinal"));
    // The disc or image is made and the order counts as sent: stepping back
    // would only reach the finished processing screen.
    setBackEnabled(false);
    // An empty name means that a disc was burned, and it stays empty through the conversion, so
    // the test below can rely on it. The separators are changed for the reader only.
    const QString isoFile = QDir::toNativeSeparators(orderWizard()->isoFileName());
    const QString shop = KXKeyAccountTexts::text(0);
    QString text = QStringLiteral("<qt>");
    if (!isoFile.isEmpty()) {
        // The three texts go into one arg() call, which fills all places in a single pass. A
        // folder named "a%3b" therefore keeps its name, while chained calls would put the shop
        // text into it. The second place is filled with nothing.
        text += tr("Ein ISO-Image wurde unter %1 erzeugt.<p><b>Bitte brennen Sie das Image folgendermaßen auf eine "
                   "CD:</b><ul><li>Starten Sie Ihr Brennprogramm, öffnen im Menü 'Datei' den Punkt 'CD-Image brennen' "
                   "und wählen Sie das vorbereitete ISO-Image aus. Das ISO-Image muss als \"Image\" auf CD gebrannt "
                   "werden.</li>%2</ul><br>Bitte stecken Sie Ihre gebrannte CD %3 in eine Fotoauftragstasche und "
                   "geben Sie diese dort ab.")
                    .arg(isoFile, QString(), shop);
    } else {
        text += tr("Vielen Dank für das Brennen der CD.<p>Bitte stecken Sie Ihre gebrannte CD %1 in eine "
                   "Fotoauftragstasche und geben Sie diese dort ab.")
                    .arg(shop);
    }
    text += tr("<br><br><b>Hinweis:</b> Bedingt durch den Produktionsablauf wird Ihre selbstgebrannte CD unmittelbar "
               "nach dem Einlesen Ihrer Bestellung wieder zurückgesendet. Ihre Bestellung, die je nach Art und Umfang "
               "aus einer oder mehreren Lieferung(en) bestehen kann, liegt mit einer geringen zeitlichen Verzögerung "
               "%1 zur Abholung bereit.")
                .arg(shop);
    text += tr("<br><br><b>Wichtig:</b> Diese CD ist nur einmalig für eine Bestellung zu verwenden. Sollten Sie zu "
               "einem späteren Zeitpunkt einzelne Teile oder die gesamte Bestellung noch einmal wünschen, fertigen Sie "
               "bitte mit Hilfe dieser Software erneut eine CD mit der Bestellung an.");
    text += QStringLiteral("</qt>");
    myTextLabel->setWordWrap(true);
    myTextLabel->setText(text);
    return true;
}
