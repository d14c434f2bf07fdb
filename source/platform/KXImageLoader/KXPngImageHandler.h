#pragma once

#include <QImageIOHandler>
#include <QImageReader>

// Reads a PNG through Qt's own handler, which it reaches through a reader
// of its own that names the format and does not guess: while that reader
// looks for its handler, KXPngImagePlugin declines (see readsDirectly), so
// Qt takes its built-in one.
class KXPngImageHandler : public QImageIOHandler
{
public:
    explicit KXPngImageHandler(QIODevice* device);

    // The eight bytes every PNG file starts with.
    static QByteArray signature();
    // Whether the device starts with the PNG signature (not consumed).
    static bool canRead(QIODevice* device);
    // True on this thread while the handler's own reader is at work.
    static bool readsDirectly();

    bool canRead() const override;
    bool read(QImage* image) override;
    bool supportsOption(ImageOption option) const override;
    QVariant option(ImageOption option) const override;
    void setOption(ImageOption option, const QVariant& value) override;

private:
    mutable QImageReader myReader;
    // Whether the own reader has been asked anything (and so holds Qt's handler).
    mutable bool myReaderStarted = false;
};
