#pragma once

#include "KXAreaClipart.h"
#include "KXAreaJobFixture.h"
#include "KXAreaSVG.h"
#include "KXAreaText.h"
#include "KXConfiguredDecoration.h"
#include "KXDecorationClipart.h"
#include "KXDecorationRegistry.h"
#include "KXImageDiskHandling.h"
#include "KXOptimizeJob.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <memory>
#include <vector>

// Areas drawn as vector graphics (cliparts, texts, designs) and their jobs,
// on the double page of the area job fixture. The jobs' GUI-thread part is
// answered right away: the tests run in the GUI thread.
class KXVectorAreaJobFixture : public KXAreaJobFixture
{
protected:
    static QString clipartId() { return QStringLiteral("990017"); }

    template <class Job>
    Job& answered(Job* job)
    {
        jobs.emplace_back(job);
        QObject::connect(job, &KXOptimizeJob::pleasePrepareInMainThread,
                         [](KXOptimizeJob* theJob, KXErrorHistory* theHistory) {
                             theJob->preparationFinishedInMainThread(theJob->prepareInMainThread(theHistory));
                         });
        return *job;
    }
    // A clipart area showing a clipart the registry knows.
    KXAreaClipart* clipartArea(KXPage* page, const QRectF& rect)
    {
        KXDecorationRegistry::instance()->add(new KXDecorationClipart(KXDesignElementID(clipartId())));
        auto* area = page->addArea<KXAreaClipart>(KXAreaTypeClipart);
        area->applyGeometry(rect, 0);
        area->setConfiguredClipart(KXConfiguredDecoration(KXDesignElementID(clipartId())));
        area->setCustomColor(Qt::darkGreen);
        return area;
    }
    KXAreaText* textArea(KXPage* page, const QRectF& rect, const QString& text = QStringLiteral("Sommerferien"))
    {
        auto* area = page->addArea<KXAreaText>(KXAreaTypeText);
        area->applyGeometry(rect, 0);
        area->setText(text);
        return area;
    }
    KXAreaSVG* svgArea(KXPage* page, const QRectF& rect)
    {
        auto* area = page->addArea<KXAreaSVG>(KXAreaTypeSVG);
        area->applyGeometry(rect, 0);
        area->setDesign(KXDesignElementID(QStringLiteral("990018")));
        return area;
    }
    // A folder below a file can be neither made nor written, not even by root.
    void blockPreparationFolder()
    {
        QFile blocker(photos.filePath(QStringLiteral("blocker")));
        ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        KXImageDiskHandling::instance()->useTempDir(QDir(blocker.fileName() + QStringLiteral("/preparation")));
    }
    // The order.txt lines of the key with any number ("FILE" finds "FILE=" and "FILE3=").
    static QStringList linesOf(const QStringList& lines, const QString& key)
    {
        return lines.filter(QRegularExpression(QStringLiteral("^%1\\d*=").arg(key)));
    }
    static QStringList partTypes(const QList<QDomElement>& parts)
    {
        QStringList types;
        for (const QDomElement& part : parts)
            types << part.attribute(QStringLiteral("type"));
        return types;
    }

    std::vector<std::unique_ptr<KXOptimizeJob>> jobs;
};
