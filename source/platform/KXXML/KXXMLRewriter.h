#pragma once

// How a writer adapts a document to older readers. The default one, the
// only one this version knows, keeps every document as it is written.
class KXXMLRewriter
{
};
