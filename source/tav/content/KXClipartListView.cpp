/*
 * Puts listed cliparts onto a visible page as a test sheet and writes selected ones out as SVG
 * files. A collage slot first fetches the visible pages; only then does selectedDecorations() ask
 * for an id range and filter the marked or listed cliparts by it, and the result goes to
 * KXAutoClipartDistributor. Ids that are no number become -1 and so stay out of both the proposed
 * range and the result. Model and selection are read afresh on each call.
 */
#include "KXClipartListView.h"

#include "KXAutoClipartDistributor.h"
#include "KXBasisSettings.h"
#include "KXDecorationListModel.h"
#include "KXDialog.h"
#include "KXPhotoFunController.h"

#include <QAction>
#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QGridLayout>
#include <QLabel>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTextStream>

namespace {
const int NO_ID_YET = 100000000;

// The design element id as a number; -1 for an id that is none.
int numericId(const KXAbstractDecoration* decoration)
{
    bool ok = false;
    const int id = decoration->designElementID().toString().toInt(&ok);
    return ok ? id : -1;
}

void placeOn(const KXAbstractDecorationList& cliparts, KXPage* page)
{
    if (page)
        KXAutoClipartDistributor(cliparts, page).run();
}

// Empty without an editor or a model in it; the collage slots then return before a dialog opens.
QList<KXPage*> visiblePages()
{
    KXPhotoFunController* editor = KXPhotoFunController::exists() ? KXPhotoFunController::instance() : nullptr;
    return editor && editor->model() ? editor->visiblePages() : QList<KXPage*>();
}
} // namespace

KXClipartListView::KXClipartListView(QWidget* parent) : KXDecorationListView(parent)
{
    setObjectName(QStringLiteral("clipartListView"));
    // With this policy Qt builds the menu from the widget's own actions, so addActions() is all
    // that buildContextMenu() needs to fill it.
    setContextMenuPolicy(Qt::ActionsContextMenu);
    buildContextMenu();
}

void KXClipartListView::buildContextMenu()
{
    if (!KXBasisSettings::instance()->runsInMasterMode())
        return;
    auto* left = new QAction(tr("Clipart Test links bzw. oben", "ACTION"), this);
    left->setObjectName(QStringLiteral("clipartTestLeft"));
    connect(left, &QAction::triggered, this, &KXClipartListView::makeClipartCollageLeft);
    auto* right = new QAction(tr("Clipart Test rechts bzw. unten", "ACTION"), this);
    right->setObjectName(QStringLiteral("clipartTestRight"));
    connect(right, &QAction::triggered, this, &KXClipartListView::makeClipartCollageRight);
    auto* separator = new QAction(this);
    separator->setSeparator(true);
    addActions({left, right, separator});
}

KXAbstractDecorationList KXClipartListView::markedOrAllCliparts() const
{
    if (!decorationModel())
        return {};
    const QModelIndexList marked = selectionModel() ? selectionModel()->selectedIndexes() : QModelIndexList();
    return marked.isEmpty() ? decorationModel()->decorations() : decorationModel()->decorationsAt(marked);
}

KXAbstractDecorationList KXClipartListView::filterByDesignElementId(const KXAbstractDecorationList& theList,
                                                                    const KXIntRange& theRange)
{
    KXAbstractDecorationList kept;
    for (KXAbstractDecoration* decoration : theList) {
        const int id = numericId(decoration);
        // The check against 0 matters after a cancel: the range is then -1 to -1, and an id that
        // is no number is -1 too, so it would pass the other two comparisons.
        if (id >= 0 && id >= theRange.first() && id <= theRange.last())
            kept << decoration;
    }
    return kept;
}

// Ids 120, 45 and one that is no number give 45 to 120. Without any numeric id the bounds keep
// their start values, 100000000 and 0, so the first lies above the last.
KXIntRange KXClipartListView::availableIdRange() const
{
    int lowest = NO_ID_YET;
    int highest = 0;
    for (const KXAbstractDecoration* decoration : markedOrAllCliparts()) {
        const int id = numericId(decoration);
        if (id < 0)
            continue;
        lowest = qMin(lowest, id);
        highest = qMax(highest, id);
    }
    return KXIntRange(lowest, highest);
}

KXIntRange KXClipartListView::askStartingDesignId()
{
    const KXIntRange available = availableIdRange();
    KXDialog dialog(KXDialogConfig(QString(), KXDialogConfig::Plain, QDialogButtonBox::Ok | QDialogButtonBox::Cancel,
                                   QDialogButtonBox::Ok),
                    this, QStringLiteral("clipartTestIdRangeDialog"));
    auto* grid = new QGridLayout(dialog.mainArea());
    grid->addWidget(new QLabel(tr("Welche DesignElementeIDs sollen berücksichtigt werden?", "LABEL")), 0, 0, 1, 2);
    grid->addWidget(new QLabel(tr("von:", "LABEL")), 1, 0);
    grid->addWidget(new QLabel(tr("bis:", "LABEL")), 2, 0);
    // The boxes get their parent from grid->addWidget() and are destroyed with the dialog, so
    // their values are read before it goes out of scope.
    auto* from = new QSpinBox();
    auto* to = new QSpinBox();
    from->setObjectName(QStringLiteral("fromSpinBox"));
    to->setObjectName(QStringLiteral("toSpinBox"));
    // qMin and qMax put the bounds in order when no numeric id was found. The range has to be set
    // before the values: a QSpinBox starts with 0 to 99 and clamps, so 120 would turn into 99.
    for (QSpinBox* box : {from, to})
        box->setRange(qMin(available.first(), available.last()), qMax(available.first(), available.last()));
    from->setValue(available.first());
    to->setValue(available.last());
    grid->addWidget(from, 1, 1);
    grid->addWidget(to, 2, 1);
    if (!dialog.execDialog())
        return KXIntRange(-1, -1);
    return KXIntRange(from->value(), to->value());
}

KXAbstractDecorationList KXClipartListView::selectedDecorations()
{
    const KXIntRange range = askStartingDesignId();
    return filterByDesignElementId(markedOrAllCliparts(), range);
}

void KXClipartListView::makeClipartCollageLeft()
{
    const QList<KXPage*> pages = visiblePages();
    if (!pages.isEmpty())
        placeOn(selectedDecorations(), pages.first());
}

void KXClipartListView::makeClipartCollageRight()
{
    const QList<KXPage*> pages = visiblePages();
    if (!pages.isEmpty())
        placeOn(selectedDecorations(), pages.last());
}

void KXClipartListView::debugWriteSVG()
{
    if (!decorationModel() || !selectionModel())
        return;
    const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    for (const KXAbstractDecoration* decoration : decorationModel()->decorationsAt(selectionModel()->selectedIndexes())) {
        QDomDocument document;
        // A clipart whose composition does not parse as XML is skipped; the rest are still
        // written.
        if (!document.setContent(decoration->svgComposition()))
            continue;
        QFile file(QStringLiteral("%1/%2.svg").arg(desktop, decoration->designElementID().toString()));
        if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
            continue;
        // Declared after the file, so it is destroyed first and flushes while the file is still
        // open.
        QTextStream stream(&file);
        document.save(stream, 2, QDomNode::EncodingFromTextStream);
    }
}
