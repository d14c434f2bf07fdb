#pragma once

// Answers the many-photos dialog as a user who spreads the photos over the
// inner pages 1 to innerPages and presses OK; other prompts get their
// default answer. Until KXRequest::setAnswerer(nullptr).
void answerManyPhotosWithInnerPages(int innerPages);
