#pragma once

// Something that shows icons of the current icon set: told through
// updateIcon() when the set changes, so it loads its pictures again.
class KXIconSetListener
{
public:
    KXIconSetListener();
    virtual ~KXIconSetListener();
    KXIconSetListener(const KXIconSetListener&) = delete;
    KXIconSetListener& operator=(const KXIconSetListener&) = delete;

    virtual void updateIcon() = 0;
    // Tells every living listener that the icon set changed (GUI thread).
    static void iconSetChanged();
};
