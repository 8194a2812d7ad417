/*
 * Unloads forms: one flag lets beginUnload() run the unload steps at most once, and deletion waits
 * for the event loop.
 */
#include "platform/form.h"

#include <QApplication>
#include <QCloseEvent>

Form::Form(QWidget *parent, Qt::WindowFlags flags) : QWidget(parent, flags) {}

bool Form::beginUnload() {
    if (m_unloading)
        return false;
    // Set before the hook, so that an unload() from inside Form_Unload returns at once.
    m_unloading = true;
    Form_Unload();
    return true;
}

void Form::unload() {
    if (beginUnload())
        leave();
}

void Form::unloadOnClose() {
    if (beginUnload())
        deleteLater();
}

void Form::leave() {
    hide();
    deleteLater();
}

bool Form::refuseClose(QCloseEvent *e) const {
    if (m_unloading) {
        e->accept();
        return false;
    }
    e->ignore();
    return true;
}

void Form::hideAllForEnd() {
    for (QWidget *w : QApplication::topLevelWidgets()) {
        // From here on unload() does nothing for this form and refuseClose() accepts its close.
        if (auto *form = qobject_cast<Form *>(w))
            form->m_unloading = true;
        w->hide();
    }
}
