// A file-size limit (ulimit -f) ends a process that writes past it with SIGXFSZ, in the
// middle of a save: the terminal stays raw, the design is not rescued and a temporary
// file stays behind. Every program ignores that signal from its first line on, so such
// a write fails as a full disk does and the program tells the user in its own words.
#pragma once

namespace tvx {

void letWritesFailAtFileSizeLimit();

}  // namespace tvx
