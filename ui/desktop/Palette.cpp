#include "ui/desktop/Palette.h"

#include <QColor>
#include <QPalette>

namespace ui {

QPalette WindowPalette()
{
    const QColor black(0, 0, 0), white(255, 255, 255), face(240, 240, 240), grey(109, 109, 109);
    // Text, button face and its bevel, base and window.
    QPalette palette(black, face, white, QColor(160, 160, 160), QColor(160, 160, 160), black, white, white, white);
    palette.setColor(QPalette::Midlight, QColor(227, 227, 227));
    palette.setColor(QPalette::Shadow, QColor(105, 105, 105));
    palette.setColor(QPalette::Highlight, QColor(0, 120, 215));
    palette.setColor(QPalette::HighlightedText, white);
    palette.setColor(QPalette::AlternateBase, QColor(247, 247, 247));
    palette.setColor(QPalette::ToolTipBase, QColor(255, 255, 225));
    palette.setColor(QPalette::ToolTipText, black);
    palette.setColor(QPalette::PlaceholderText, grey);
    palette.setColor(QPalette::Link, QColor(0, 102, 204));
    palette.setColor(QPalette::LinkVisited, QColor(128, 0, 128));
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, grey);
    palette.setColor(QPalette::Disabled, QPalette::Highlight, face);
    palette.setColor(QPalette::Disabled, QPalette::HighlightedText, grey);
    return palette;
}

}  // namespace ui
