/*
 * Prints double pages as proof sheets. print() runs the dialog through setupPrinter, turns the
 * chosen range into a list of scenes, and for each one draws the header and then the product below
 * it. drawDescription returns the header height that drawProduct needs, so the two must run in
 * that order. Layout is computed in units of 300 dpi and converted to the printer's resolution
 * only when drawing. The product is first rendered into an image, together with its spot-colour
 * pictures and the watermark, and that image is then scaled onto the sheet.
 */
#include "KXPreviewPrinter.h"

#include "KXFontCreator.h"
#include "KXGUIWidgetsConfig.h"
#include "KXGraphicsSpotColor.h"
#include "KXLogger.h"
#include "KXModel.h"
#include "KXModelLoadController.h"
#include "KXPage.h"
#include "KXPrompt.h"
#include "KXRequest.h"
#include "KXScene.h"
#include "KXSpotColorPictureManager.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QSvgRenderer>
#include <QTextCursor>
#include <QTextDocument>
#include <QWidget>
#include <cmath>

namespace {
const int PROOF_DPI = 300;
// Antialiased text is the one hint of these bits the painter knows.
const int PROOF_RENDER_HINTS = 0x41811182;

QString translated(const char* text, const char* disambiguation = nullptr)
{
    return QCoreApplication::translate("QObject", text, disambiguation);
}

void log(const QString& line)
{
    KXLogger::instance()->log(line);
}
}

KXPreviewPrinter::KXPreviewPrinter(QWidget* parent) : myParent(parent), myWatermark(getRenderer()) {}

KXPreviewPrinter::~KXPreviewPrinter() = default;

// The caller owns the returned renderer; the constructor hands it to the unique pointer. If the
// file can't be read, the renderer gets empty data and stays invalid, which makes drawWatermark
// use its text instead.
QSvgRenderer* KXPreviewPrinter::getRenderer() const
{
    QByteArray data;
    const QString path = KXGUIWidgetsConfig::resourceForIconById(QStringLiteral("watermark"), 'a');
    QFile file(path);
    if (!path.isEmpty() && file.open(QIODevice::ReadOnly))
        data = file.readAll();
    return new QSvgRenderer(data);
}

QString KXPreviewPrinter::guessDocumentName(KXScene* scene) const
{
    KXModel* model = scene ? scene->model() : nullptr;
    if (!model)
        return QString();
    // A saved project gives its file name without folder and extension, so /books/Summer.vbk
    // becomes Summer. An unsaved one gets the name guessed by the load controller.
    QString name = model->file().isEmpty() ? KXModelLoadController::guessSaveName(model)
                                           : QFileInfo(model->file()).absoluteFilePath().remove(QStringLiteral(".vbk"));
    // Without a slash lastIndexOf gives -1, so mid(0) keeps the whole name.
    return name.mid(name.lastIndexOf(QLatin1Char('/')) + 1);
}

QString KXPreviewPrinter::pageName(const KXScene* scene)
{
    if (!scene)
        return QString();
    if (scene->isCover())
        return translated("Umschlag");
    // Pages without a positive visible number are left out. Pages 4 and 5 give "Seiten 4-5", a
    // single numbered page gives "Seite 4", and with no number at all the zero-based scene index 3
    // gives "Doppelseite 4".
    QList<int> numbers;
    for (const KXPage* page : scene->pages()) {
        if (page->visiblePageNumber() > 0)
            numbers << page->visiblePageNumber();
    }
    if (numbers.isEmpty())
        return translated("Doppelseite %1").arg(scene->index() + 1);
    if (numbers.size() == 1)
        return translated("Seite %1").arg(numbers.first());
    return translated("Seiten %1-%2").arg(numbers.first()).arg(numbers.last());
}

bool KXPreviewPrinter::setupPrinter(KXScene* scene, QPrinter* printer)
{
    // The dialog works on the caller's printer, so print() reads the accepted range and output
    // format back from that object.
    QPrintDialog dialog(printer, myParent);
    dialog.setObjectName(QStringLiteral("KXPreviewPrintDialog"));
    if (scene->isHorizontal()) {
        printer->setPageOrientation(QPageLayout::Landscape);
        const QString name = guessDocumentName(scene);
        if (!name.isEmpty())
            printer->setDocName(name);
    }
    dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintPageRange |
                      QAbstractPrintDialog::PrintShowPageSize | QAbstractPrintDialog::PrintCurrentPage);
    // The page numbers in the dialog count scenes, starting at 1, not the visible page numbers of
    // the book.
    const int sceneCount = scene->model() ? scene->model()->allScenes().size() : 1;
    dialog.setMinMax(1, sceneCount);
    dialog.setPrintRange(QAbstractPrintDialog::CurrentPage);
    KXPrompt prompt;
    prompt.title = translated("Drucken");
    if (!KXRequest::execDialog(&dialog, prompt))
        return false;
    if (scene->isHorizontal()) {
        const QSizeF paper = printer->pageLayout().pageSize().size(QPageSize::Inch) * PROOF_DPI;
        if (paper.width() < paper.height())
            printer->setPageOrientation(printer->pageLayout().orientation() == QPageLayout::Portrait
                                            ? QPageLayout::Landscape
                                            : QPageLayout::Portrait);
    }
    return true;
}

void KXPreviewPrinter::print(KXScene* scene)
{
    log(QStringLiteral("DLG:PRINT ACTION:show"));
    // setupPrinter uses the scene without a null check, so this test has to come first.
    if (!scene || !scene->model()) {
        log(QStringLiteral("DLG:PRINT ACTION:close"));
        return;
    }
    QPrinter printer(QPrinter::HighResolution);
    if (!setupPrinter(scene, &printer)) {
        log(QStringLiteral("DLG:PRINT ACTION:cancel"));
        log(QStringLiteral("DLG:PRINT ACTION:close"));
        return;
    }
    const QList<KXScene*> scenes = scene->model()->allScenes();
    QList<KXScene*> toPrint;
    if (printer.printRange() == QPrinter::AllPages)
        toPrint = scenes;
    else if (printer.printRange() == QPrinter::PageRange)
        toPrint = scenes.mid(printer.fromPage() - 1, printer.toPage() - printer.fromPage() + 1);
    else
        toPrint << scene;
    log(QStringLiteral("DLG:PRINT ACTION:setup PRINTRANGE:%1 FROM:%2 TO:%3 SCENECOUNT:%4 PRINTERNAME:%5 "
                       "PRINTERFORMAT:%6")
            .arg(int(printer.printRange()))
            .arg(printer.fromPage())
            .arg(printer.toPage())
            .arg(scenes.size())
            .arg(printer.printerName(),
                 printer.outputFormat() == QPrinter::PdfFormat ? QStringLiteral("PDF") : QStringLiteral("Native")));
    QPainter painter(&printer);
    // The painter is inactive when printing could not be started, for example on a file that can't
    // be written; the loop then draws nothing.
    for (int i = 0; i < toPrint.size() && painter.isActive(); ++i) {
        KXScene* current = toPrint.at(i);
        const int header = drawDescription(current, &painter, &printer);
        drawProduct(current, &painter, &printer, header);
        // A new sheet is started only between scenes, which avoids a blank one at the end.
        if (i + 1 < toPrint.size())
            printer.newPage();
        log(QStringLiteral("DLG:PRINT ACTION:printpage NAME:%1").arg(pageName(current)));
    }
    painter.end();
    log(QStringLiteral("DLG:PRINT ACTION:close"));
}

int KXPreviewPrinter::drawDescription(KXScene* scene, QPainter* painter, QPrinter* printer)
{
    const int res = printer->resolution();
    const QImage logo = KXGUIWidgetsConfig::loadImageById(QStringLiteral("symb_obj_mvd_proof_print_01"), 'a');
    // The logo counts as a 300-dpi picture, so 150 pixels become 300 device pixels at 600 dpi and
    // its size on paper stays the same.
    const int logoWidth = qRound(qRound(double(logo.width()) * res) / double(PROOF_DPI));
    const int logoHeight = qRound(qRound(double(logo.height()) * res) / double(PROOF_DPI));
    if (!logo.isNull())
        painter->drawImage(QRect(0, 0, logoWidth, logoHeight), logo);
    // Leaves a gap of a tenth of the logo's width before the text. Without a logo the width is 0
    // and the text starts at the left edge.
    const double shift = logoWidth * 1.1;
    painter->translate(shift, 0);

    KXModel* model = scene->model();
    // The project as the user named it: a new product's title is only the
    // article's name, which the line above already shows.
    const QString title = model ? model->title(true) : QString();
    // The text goes into HTML, so title, product name and page name are escaped; a character such
    // as < in a title would otherwise be taken as markup.
    const QString titleLine =
        title.isEmpty() ? QString() : translated("Titel: &bdquo;%1&ldquo;").arg(title.toHtmlEscaped());
    const QString productName = model ? model->article().editorName().toHtmlEscaped() : QString();
    QTextDocument document;
    document.setDefaultFont(QFont(KXFontCreator::defaultFontFamily(), 11));
    QTextCursor cursor(&document);
    cursor.insertHtml(QStringLiteral("<table width='100%'><tr><td>") + productName +
                      QStringLiteral("</td><td align='right'>") +
                      translated("<b>Hinweise:</b> Abbildung nicht in Originalgröße") +
                      QStringLiteral("</td></tr><tr><td>") + titleLine + QStringLiteral("</td><td align='right'>") +
                      translated("Farbdarstellung kann abweichen") + QStringLiteral("</td></tr><tr><td>") +
                      pageName(scene).toHtmlEscaped() + QStringLiteral("</td></tr></table>"));
    const QRect paintRect = printer->pageLayout().paintRectPixels(res);
    document.setPageSize(QSizeF(paintRect.width() - int(shift), paintRect.height()));
    document.drawContents(painter);
    // Undoes the shift above, because drawProduct uses the same painter and counts from the left
    // edge of the sheet.
    painter->translate(-shift, 0);
    // The taller of text and logo counts, converted from device pixels to 300-dpi units: 400
    // pixels at 600 dpi return 200.
    return qMax(qRound(document.size().height()), logoHeight) * PROOF_DPI / res;
}

void KXPreviewPrinter::drawProduct(KXScene* scene, QPainter* painter, QPrinter* printer, int headerHeight)
{
    const int res = printer->resolution();
    // From here to the drawImage call the values are in 300-dpi units, the same as headerHeight.
    QRect area = printer->pageLayout().paintRectPixels(PROOF_DPI);
    area.setHeight(area.height() - headerHeight);
    const QRectF sceneRect = scene->sceneRect();
    // Stops when the header leaves no room or the scene is empty, which also keeps zero out of the
    // divisions below.
    if (area.height() <= 0 || sceneRect.isEmpty())
        return;
    const double aspect = sceneRect.width() / sceneRect.height();
    int imageWidth = 0;
    int imageHeight = 0;
    int xOffset = 0;
    int yOffset = headerHeight;
    // Fits the scene into the area and centres it on the free axis. An area of 3000 x 2000 with
    // aspect 1 is wider than needed: the image is 2000 x 2000 with xOffset 500. An area of 2000 x
    // 3000 with aspect 2 gives 2000 x 1000, moved down by 1000 below the header.
    if (double(area.width()) / area.height() > aspect) {
        imageWidth = int(aspect * area.height());
        imageHeight = area.height();
        xOffset = (area.width() - imageWidth) / 2;
    } else {
        imageWidth = area.width();
        imageHeight = int(area.width() / aspect);
        yOffset = headerHeight + (area.height() - imageHeight) / 2;
    }
    // Truncation to int can bring one side of an extremely narrow scene to 0.
    if (imageWidth <= 0 || imageHeight <= 0)
        return;

    const QImage image = productImage(scene, QSize(imageWidth, imageHeight));
    // Multiplying before dividing keeps the integer result close: at 1000 dpi, 125 units give 416,
    // while 1000 / 300 taken first would give 375.
    painter->drawImage(QRect(res * xOffset / PROOF_DPI, res * yOffset / PROOF_DPI, res * imageWidth / PROOF_DPI,
                             res * imageHeight / PROOF_DPI),
                       image);
}

QImage KXPreviewPrinter::productImage(KXScene* scene, const QSize& size) const
{
    const QRectF sceneRect = scene->sceneRect();
    // Paired with prepareForEditorRendering at the end. The scene is the one being edited, so an
    // early return in between would skip the switch back.
    scene->prepareForPdfRendering();
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined content, so it must be filled before painting; transparent leaves
    // the paper visible where nothing is drawn.
    image.fill(Qt::transparent);
    QPainter imagePainter(&image);
    imagePainter.setRenderHints(QPainter::RenderHints(PROOF_RENDER_HINTS & 0xff), true);
    scene->render(&imagePainter, QRectF(QPointF(), QSizeF(size)));
    // From here on in the double page's own coordinates.
    const double scale = qMin(size.width() / sceneRect.width(), size.height() / sceneRect.height());
    QTransform toScene;
    // QTransform applies the call made last first: a point is moved by the scene's top left corner
    // and then scaled, so that corner lands on 0,0.
    toScene.scale(scale, scale);
    toScene.translate(-sceneRect.left(), -sceneRect.top());
    imagePainter.setWorldTransform(toScene, true);
    // Confines the clip to the spot-colour pictures; without the restore the watermark would be
    // clipped as well.
    imagePainter.save();
    imagePainter.setClipRegion(KXGraphicsSpotColor::usableRegionSpotColor(scene, false));
    KXSpotColorPictureManager::foreground().pop(&imagePainter, scene->model()->spotColor(), 0.0);
    imagePainter.restore();
    drawWatermark(&imagePainter, sceneRect);
    imagePainter.end();
    scene->prepareForEditorRendering();
    return image;
}

void KXPreviewPrinter::drawWatermark(QPainter* painter, const QRectF& sceneRect) const
{
    if (myWatermark && myWatermark->isValid()) {
        QSizeF size = myWatermark->viewBoxF().size();
        size.scale(QSizeF(QSize(int(sceneRect.width()), int(sceneRect.height()))), Qt::KeepAspectRatio);
        // The watermark starts at the left edge and is centred only vertically.
        const double top = sceneRect.top() + (int(sceneRect.height()) - size.height()) / 2;
        myWatermark->render(painter, QRectF(QPointF(sceneRect.left(), top), size));
        return;
    }
    painter->setPen(QColor(0, 0, 0, 96));
    QFont font(QStringLiteral("Arial"), 100);
    painter->setFont(font);
    const QString text = translated("BRIX", "Fallback String for PDF Preview Watermark");
    const int advance = painter->fontMetrics().horizontalAdvance(text);
    // The text is measured at 100 points and then sized to fill about 90 percent of the width. For
    // a width of 2000 and an advance of 500 the font gets 4 * 90 = 360 points, which is about 1800
    // wide. The test avoids dividing by zero.
    if (advance > 0)
        font.setPointSize(qMax(1, int(sceneRect.width() / advance * 90)));
    painter->setFont(font);
    painter->drawText(sceneRect, Qt::AlignCenter, text);
}
