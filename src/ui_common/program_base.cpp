#include "ui_common/program_base.h"

#include <QWidget>

namespace ondara::ui {

ProgramBase::~ProgramBase() { deleteWindows(); }

void ProgramBase::deleteWindows() {
    windows_.closeAll();
    for (QWidget* w : windows_.openWindows()) delete w;
}

void ProgramBase::exit(int code) {
    if (exiting_) return;
    exiting_ = true;
    exitCode_ = code;
    // Not yet exited while the windows close: a boat entry left open still
    // closes its archive's list.
    windows_.closeAll();
    aboutToExit();
    exited_ = true;
    emit exited(code);
}

void ProgramBase::onExit(std::function<void(int)> handler) {
    connect(this, &ProgramBase::exited, this, std::move(handler));
}

}  // namespace ondara::ui
