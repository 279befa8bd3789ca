// Whether the program can open its window at all.
#pragma once

namespace host {

// True when there is a display server to talk to, or a platform chosen
// explicitly (the tests choose "offscreen"). Otherwise says in one line on
// stderr that a graphical session is needed, and returns false: left to
// itself, Qt would abort with advice to reinstall the program.
bool hasGraphicalSession(const char *program);

} // namespace host
