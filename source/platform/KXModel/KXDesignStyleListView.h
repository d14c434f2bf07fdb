#pragma once

#include "KXContentListView.h"

// The list of a design-style or book-template pane. Its delegate's info
// button asks for the design example, its open button for the content of
// a book template; a double click applies the style.
class KXDesignStyleListView : public KXContentListView
{
    Q_OBJECT

public:
    explicit KXDesignStyleListView(QWidget* parent = nullptr);
    // A double click applies the style to the whole product rather than to
    // the pages shown.
    void enableApplyToAll(bool enable) { myApplyToAll = enable; }
    bool appliesToAll() const { return myApplyToAll; }

signals:
    void infoItemClicked(const QModelIndex& theIndex);
    void openContent(const QModelIndex& theIndex);

private:
    bool myApplyToAll = false;
};
