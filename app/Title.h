// The application title, formed from the program file's path.
#pragma once

class QString;

namespace app {

// Drops the folders, cuts the name at its first full stop and lowers every
// character after the first:
//   TitleFromProgramPath("/opt/RECHNER.V4.EXE") == "Rechner"
//   TitleFromProgramPath("/usr/bin/calc.exe")   == "calc"
QString TitleFromProgramPath(const QString &path);

}  // namespace app
