#pragma once

#include <QImage>
#include <QString>

#include <memory>

class KXScene;
class QPainter;
class QPrinter;
class QSvgRenderer;
class QWidget;

// Prints double pages of the edited product as proofs, on a printer or
// into a PDF file: each sheet carries a header (logo, product name, title,
// page name, two notes), then the double page at print resolution with
// its spot-colour pictures and a watermark over it. The print dialog goes
// through the program's prompts (KXRequest::execDialog), so a scripted run
// can choose the range and a PDF file.
class KXPreviewPrinter
{
public:
    explicit KXPreviewPrinter(QWidget* parent);
    virtual ~KXPreviewPrinter();

    void print(KXScene* scene);
    // True when the user accepted the print dialog.
    bool setupPrinter(KXScene* scene, QPrinter* printer);
    // Draws the header; its height in 300-dpi units.
    int drawDescription(KXScene* scene, QPainter* painter, QPrinter* printer);
    void drawProduct(KXScene* scene, QPainter* painter, QPrinter* printer, int headerHeight);
    // The double page at the size as the sheet shows it: drawn as it prints,
    // its spot-colour pictures only where its pages may carry the colour,
    // the watermark over it.
    QImage productImage(KXScene* scene, const QSize& size) const;
    QString guessDocumentName(KXScene* scene) const;
    // The watermark picture; not valid when none is bundled or it is no SVG.
    QSvgRenderer* getRenderer() const;
    // How the proof names a double page: the cover, or its page numbers.
    static QString pageName(const KXScene* scene);

private:
    void drawWatermark(QPainter* painter, const QRectF& sceneRect) const;

    QWidget* myParent;
    std::unique_ptr<QSvgRenderer> myWatermark;
};
