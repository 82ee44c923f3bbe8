// The line a label sets its text on: the Windows line of its face.
//
// Windows lays a line of text out with the face's Windows ascent and descent
// (usWinAscent and usWinDescent of its OS/2 table), and so does Qt, unless
// the face sets the OS/2 flag USE_TYPO_METRICS: then Qt takes the face's
// typographic ascent and descent. Liberation Sans Narrow sets the flag from
// 1.07.6 on (Debian 13), and its typographic ascent is a fifth of its size
// smaller than its Windows one: the step numbers would stand 20 pixels
// higher than with 1.07.4 (Debian 12), above their panels.
#pragma once

#include <QMargins>

#include <optional>

class QByteArray;
class QFont;
class QLabel;

namespace ui {

// What the OS/2 table says of a face's line, in font units.
struct WindowsLine {
    int ascent = 0;
    int descent = 0;
    // fsSelection bit 7: Qt takes the typographic line instead.
    bool typoMetrics = false;
};

// Reads a face's OS/2 table as stored in the font (big-endian); nothing when
// the table is too short to hold the Windows line.
std::optional<WindowsLine> ReadWindowsLine(const QByteArray &os2);

// The contents margins that move a line of text in font, set by Qt, onto the
// face's Windows line: the baseline down to the Windows ascent (to the half
// pixel), the line's foot to the Windows descent. None for a face without
// the flag, whose line Qt sets that way already.
QMargins WindowsLineMargins(const QFont &font);

// Gives the label those margins for its font.
void KeepWindowsLine(QLabel *label);

}  // namespace ui
