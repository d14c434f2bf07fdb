#pragma once

#include <QToolBar>

// A tool bar that shows all its buttons: as a row where the room is wide
// enough for the whole row, otherwise as a column, one button under the
// other, instead of hiding buttons behind the bar's extension menu; in the
// column a label wider than the bar breaks between its words. It asks for
// the row's width and needs no more than its widest word, so a narrow panel
// holding it need not scroll sideways.
class KXColumnFoldingToolBar : public QToolBar
{
    Q_OBJECT

public:
    explicit KXColumnFoldingToolBar(QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    // The width of all visible buttons side by side.
    int rowWidth() const;
    // The least width of the buttons in a column: labels broken between
    // every word, boxes at their least width.
    int columnWidth() const;

protected:
    bool event(QEvent* event) override;

private:
    // The size of all shown buttons in a row, or in a column.
    QSize extent(bool asRow) const;
    // The height the buttons need, standing as they do now.
    int shownHeight() const;
    void scheduleFit();
    // Stands the buttons in a row or a column for the bar's width now.
    void fit();
    // Repairs an extension button left shown by a layout pass within its own show.
    void settleExtension();
    void hideEmptyExtension();
    // Returns whether a label changed.
    bool breakLongLabels();

    bool myFitScheduled = false;
    // The size the bar's layout was last asked to lay the buttons out anew for.
    QSize myRelaidSize;
};
