// Preloaded into the program, keeps Qt's own message handler in place: the
// program as Qt alone would end it.
#include <QtGlobal>

QtMessageHandler qInstallMessageHandler(QtMessageHandler)
{
    return nullptr;
}
