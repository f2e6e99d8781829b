#pragma once

class QLineEdit;

namespace ro400 {

// Limits how many characters the user may type into a field. A paste is cut
// to fit, as a maximum length does. Texts the program sets are not cut (a
// read-out, a file or a combo item such as "COM1" may be longer), which a
// QLineEdit maximum length would do.
void limitTyping(QLineEdit* field, int length);

}  // namespace ro400
