#include "ui_common/program_base.h"

#include <QWidget>

namespace ondara::ui {

ProgramBase::~ProgramBase() { deleteWindows(); }

void ProgramBase::deleteWindows() {
    windows_.closeAll();
    for (QWidget* w : windows_.openWindows()) delete w;
}

void ProgramBase::exit(int code) {
    if (exited_) return;
    exited_ = true;
    exitCode_ = code;
    windows_.closeAll();
    aboutToExit();
    emit exited(code);
}

void ProgramBase::onExit(std::function<void(int)> handler) {
    connect(this, &ProgramBase::exited, this, std::move(handler));
}

}  // namespace ondara::ui
