#pragma once

#include <QDomElement>

// The groups' part of the cart file: one "shippinggroup" element per
// shipping group whose order was declared but not finished, with its
// request key, order id and, as "declared" children, what the declaration
// the server accepted held (KXDeclaredContent, KXCartFileNames.h). A file
// without them (an older one) gives every group a fresh declaration.
class KXCartFileGroups
{
public:
    static bool isGroupElement(const QDomElement& element);
    // Appends the elements of the cart's declared, unfinished groups.
    static void write(QDomElement& root);
    // Gives the cart's groups the declarations of the root's elements;
    // a group without positions takes none.
    static void read(const QDomElement& root);
};
