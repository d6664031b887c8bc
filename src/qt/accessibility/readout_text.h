// A read-out's text as screen readers read it: whole, in one run, from any offset.
#pragma once

class QLineEdit;

namespace kinetra {

// Gives the read-only edit a text interface of its own in place of Qt's, which reports every
// character as a run of text attributes that ends where it starts (a reader that joins the
// runs stops one character short and says "22." for "22.4") and whose search for the word or
// sentence at the end of the text never returns, freezing the program (see PlainText). The
// text, its selection and the caret are the edit's own.
void ExposeReadoutText(QLineEdit& edit);

}  // namespace kinetra
