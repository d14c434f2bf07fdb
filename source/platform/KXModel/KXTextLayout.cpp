#include "KXTextLayout.h"

#include "KXAreaText.h"

#include <QAbstractTextDocumentLayout>
#include <QImage>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextLayout>
#include <QTextOption>

namespace {
// Text is laid out at 96 dots per inch whatever the screen says: a point is
// then as large on the canvas as in print, and lines break at the same
// words. One device per thread: a layout asks it for its resolution.
QPaintDevice* textLayoutDevice()
{
    thread_local QImage device = [] {
        QImage image(1, 1, QImage::Format_ARGB32_Premultiplied);
        const int dotsPerMetre = qRound(96 / 0.0254);
        image.setDotsPerMeterX(dotsPerMetre);
        image.setDotsPerMeterY(dotsPerMetre);
        return image;
    }();
    return &device;
}

void layOut(QTextDocument& document, qreal width)
{
    document.documentLayout()->setPaintDevice(textLayoutDevice());
    // Lines break between words; only a word longer than a whole line is broken inside.
    QTextOption option = document.defaultTextOption();
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    document.setDefaultTextOption(option);
    document.setDocumentMargin(0);
    document.setTextWidth(qMax<qreal>(1, width));
}

// The height of the last line: the one a cut in its paragraph may change.
qreal lastLineHeight(const QTextDocument& document)
{
    const QTextBlock last = document.lastBlock();
    const QTextLayout* layout = last.layout();
    return layout && layout->lineCount() > 0 ? layout->lineAt(layout->lineCount() - 1).height() : 0;
}
}

std::shared_ptr<QTextDocument> KXTextLayout::make(const QString& html, qreal width, qreal height,
                                                   const std::atomic<bool>* stop, std::unique_ptr<QTextDocument>* read)
{
    std::unique_ptr<QTextDocument> whole(new QTextDocument);
    KXAreaText::prepareDocument(*whole, html);
    const int characters = whole->characterCount();
    for (int part = FIRST_PART; part < characters; part *= 4) {
        if (stop && stop->load(std::memory_order_relaxed))
            return nullptr;
        // The beginning with its formats, in a document of the same defaults.
        QTextCursor cut(whole.get());
        cut.setPosition(part, QTextCursor::KeepAnchor);
        auto beginning = std::make_shared<QTextDocument>();
        beginning->setDefaultFont(whole->defaultFont());
        QTextCursor into(beginning.get());
        // A fragment's first paragraph takes the format of the one it goes
        // into: the text's own first one.
        into.setBlockFormat(whole->begin().blockFormat());
        into.setBlockCharFormat(whole->begin().charFormat());
        into.insertFragment(cut.selection());
        layOut(*beginning, width);
        // Filled beyond the room even without its last line: every line
        // that shows is the text's own.
        if (beginning->size().height() - lastLineHeight(*beginning) > height) {
            if (read)
                *read = std::move(whole);
            return beginning;
        }
    }
    if (stop && stop->load(std::memory_order_relaxed))
        return nullptr;
    layOut(*whole, width);
    return std::shared_ptr<QTextDocument>(whole.release());
}
