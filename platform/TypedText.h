#pragma once
// Rules for a text as the user typed it: blanks trimmed from its ends, and
// the file name a dialog or a print proposes from it.

#include <QString>

namespace trevano {

// Blanks trimmed from both ends of a box's text (blanks only, as typed).
QString TrimBlanks(const QString& text);

// A name proposed from a typed text (a cabinet id, a job name): trimmed of
// blanks, every "/" made "-", so that "SMITH 12/5" is proposed as the file
// "SMITH 12-5", never as a path into another folder.
QString ProposedFileName(const QString& typed);

}  // namespace trevano
