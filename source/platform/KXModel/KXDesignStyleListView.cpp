/*
 * Builds on KXContentListView and gives the list a fixed object name.
 */
#include "KXDesignStyleListView.h"

KXDesignStyleListView::KXDesignStyleListView(QWidget* parent) : KXContentListView(parent)
{
    setObjectName(QStringLiteral("designStyleListView"));
}
