/*
 * Tracks the open help window in g_help, set by the constructor and cleared by the destructor, so
 * a delete leaves no dangling pointer.
 */
#include "help/frmhelp.h"

namespace {
frmHelp *g_help = nullptr;
}

frmHelp::frmHelp(QWidget *parent) : QWidget(parent) { g_help = this; }
frmHelp::~frmHelp() {
    if (g_help == this)
        g_help = nullptr;
}
frmHelp *frmHelp::loaded() { return g_help; }
frmHelp *frmHelp::openOrRaise() {
    if (!g_help)
        (new frmHelp())->show();
    g_help->raise();
    return g_help;
}
void frmHelp::unloadIfLoaded() {
    if (g_help)
        delete g_help;
}
