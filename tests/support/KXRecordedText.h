#pragma once

#include <QPaintDevice>
#include <QPaintEngine>
#include <QSize>
#include <QStringList>
#include <QTextItem>

#include <memory>

// A paint device that keeps only the texts painted on it, in painting
// order: what a widget, a page or a scene writes can be read back as text.
// Everything else painted is dropped.
class KXRecordedText : public QPaintDevice
{
public:
    explicit KXRecordedText(const QSize& size) : mySize(size), myEngine(std::make_unique<Engine>()) {}
    ~KXRecordedText() override = default;

    QStringList texts() const { return myEngine->texts; }
    QPaintEngine* paintEngine() const override { return myEngine.get(); }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth:
            return mySize.width();
        case PdmHeight:
            return mySize.height();
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 96;
        case PdmDepth:
            return 32;
        case PdmNumColors:
            return 1 << 24;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return int(devicePixelRatioFScale());
        default:
            return 0;
        }
    }

private:
    class Engine : public QPaintEngine
    {
    public:
        // Every feature, so that the painter hands texts over as texts.
        Engine() : QPaintEngine(AllFeatures) {}
        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState&) override {}
        void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
        void drawImage(const QRectF&, const QImage&, const QRectF&, Qt::ImageConversionFlags) override {}
        void drawPath(const QPainterPath&) override {}
        void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
        void drawTextItem(const QPointF&, const QTextItem& item) override { texts << item.text(); }
        Type type() const override { return User; }

        QStringList texts;
    };

    QSize mySize;
    std::unique_ptr<Engine> myEngine;
};
