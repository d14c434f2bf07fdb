/*
 * Checks for clipart, text and design areas alike that a job writes a PDF of the expected name and
 * page size, and that a job which cannot write adds nothing to the order. Each parameter pairs a
 * kind of area with its file name; the fixture turns the kind into an area and a job, and the
 * tests then work through the base job class. A test must call jobFor() before pdf(), which is
 * bound to the job made there.
 */
#include "KXOCRBillPosition.h"
#include "KXOptimizeJobClipartArea.h"
#include "KXOptimizeJobSVGArea.h"
#include "KXOptimizeJobTextArea.h"
#include "KXProductionPdfCheck.h"
#include "KXVectorAreaJobFixture.h"

#include <functional>
#include <ostream>

namespace {
enum class VectorJobKind { Clipart, Text, Design };

struct VectorJobCase
{
    VectorJobKind kind;
    const char* pdfName;
};

// GoogleTest prints the parameter with this operator when it reports a case; it shares the type's
// namespace so that argument-dependent lookup finds it.
std::ostream& operator<<(std::ostream& out, const VectorJobCase& jobCase)
{
    return out << jobCase.pdfName;
}

class VectorAreaJob : public KXVectorAreaJobFixture, public ::testing::WithParamInterface<VectorJobCase>
{
protected:
    // The job of a new area of the case's kind, which casts a shadow
    // where its kind has one; pdf() then names the job's PDF file.
    KXOptimizeJob& jobFor(const QRectF& rect)
    {
        switch (GetParam().kind) {
        case VectorJobKind::Clipart: {
            KXAreaClipart* area = clipartArea(left, rect);
            setShadow(area, 10, 20);
            auto& job = answered(new KXOptimizeJobClipartArea(KXAPMStatus(), nullptr, area, KXProductionRenderingRule()));
            // The file is asked of the concrete job type, since the caller gets just the base
            // reference. The lambda captures the job by reference, so it must not be called once
            // the job is gone.
            pdf = [&job] { return job.fileInPreparationDir(); };
            return job;
        }
        case VectorJobKind::Text: {
            KXAreaText* area = textArea(left, rect);
            setShadow(area, 10, 20);
            auto& job = answered(new KXOptimizeJobTextArea(KXAPMStatus(), nullptr, area, KXProductionRenderingRule()));
            pdf = [&job] { return job.fileInPreparationDir(); };
            return job;
        }
        case VectorJobKind::Design:
        default: {
            KXAreaSVG* area = svgArea(left, rect);
            auto& job = answered(new KXOptimizeJobSVGArea(KXAPMStatus(), nullptr, area, KXProductionRenderingRule()));
            pdf = [&job] { return job.fileInPreparationDir(); };
            return job;
        }
        }
    }

    // Empty until jobFor() has run; calling it earlier throws std::bad_function_call.
    std::function<QFileInfo()> pdf;
};
}

TEST_P(VectorAreaJob, WritesAPdfOfTheAreasSizeInMillimetres)
{
    KXOptimizeJob& job = jobFor(QRectF(100, 200, 1500, 800));
    ASSERT_TRUE(job.prepare(&history));
    EXPECT_EQ(pdf().fileName(), QString::fromLatin1(GetParam().pdfName));
    const QSizeF size = KXProductionPdfCheck::pageSizeInMM(pdf().absoluteFilePath());
    // Ten area units make a millimetre: 1500 by 800 units give 150 by 80 mm, with 0.2 mm of
    // tolerance.
    EXPECT_NEAR(size.width(), 150.0, 0.2);
    EXPECT_NEAR(size.height(), 80.0, 0.2);
}

TEST_P(VectorAreaJob, AnUnwritablePreparationFolderFailsTheJobWithoutAPart)
{
    blockPreparationFolder();
    KXOptimizeJob& job = jobFor(QRectF(100, 200, 1500, 800));
    EXPECT_FALSE(job.prepare(&history));
    EXPECT_FALSE(pdf().exists());
    int orderPartId = 1;
    job.buildXTCI(parent, &orderPartId, KXOCRBillPosition());
    EXPECT_TRUE(parts().isEmpty());
    int imageNumber = 1;
    int pdfNumber = 1;
    EXPECT_TRUE(job.toOrderTxt(&imageNumber, &pdfNumber, nullptr).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(, VectorAreaJob,
                         ::testing::Values(VectorJobCase{VectorJobKind::Clipart, "clipart.pdf"},
                                           VectorJobCase{VectorJobKind::Text, "text.pdf"},
                                           VectorJobCase{VectorJobKind::Design, "svg.pdf"}));
