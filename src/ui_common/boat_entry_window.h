// The window side of a scorer's boat entry (Form3), shared by the handicap
// scorers and reale: opening in create or add mode (AddMode = 1 when it is
// shown), closing itself once the registry has shown it, and leaving like
// ESCI at the close control or the end of the program. Each program's Form3
// derives from BoatEntryWindow<its window base> and supplies its engine and
// boxes through the hooks.
#pragma once

#include <QCloseEvent>
#include <QLineEdit>
#include <QMetaObject>

#include "ui_common/scorer_app.h"

namespace ondara::ui {

template <class WindowBase>
class BoatEntryWindow : public WindowBase {
public:
    using WindowBase::WindowBase;

    void onShown() override {
        ScorerState& s = this->scorer().scorerState();
        if (s.AddMode == 1) {
            s.AddMode = 0;
            prepareAdd();
        } else {
            prepareCreate();
        }
    }

protected:
    // Create mode: boats from record 2 on.
    virtual void beginCreate() = 0;
    // Add mode on an archive that passed the gate: false after its own
    // message (archive full or damaged), nothing written.
    virtual bool beginAdd() = 0;
    // The engine's leave (ESCI); false when the marker could not be written.
    virtual bool leaveEntry() = 0;
    // Buttons and caption of the mode.
    virtual void showMode(bool add) = 0;
    virtual void resetBoxes() = 0;
    virtual QLineEdit* sailBox() const = 0;
    // The add mode's gate message.
    virtual QString emptyArchiveMessage() const = 0;

    bool ready() const { return ready_; }

    // ESCI: leave the entry and close the window.
    void leaveAndClose() {
        leaving_ = true;
        leave();
        this->close();
    }
    // FINE done: close without leaving again.
    void closeFinished() {
        leaving_ = true;
        this->close();
    }
    void leave() {
        if (!leaveEntry()) this->scorer().archiveError();
    }

    void closeEvent(QCloseEvent* e) override {
        // The close control and the end of the program leave like ESCI.
        if (!leaving_ && !this->scorer().hasExited()) {
            leaving_ = true;
            leave();
        }
        WindowBase::closeEvent(e);
    }

private:
    void prepared(bool add) {
        showMode(add);
        resetBoxes();
        sailBox()->setFocus();
        ready_ = true;
        leaving_ = false;
    }

    void prepareCreate() {
        beginCreate();
        prepared(false);
    }

    void prepareAdd() {
        // Open in create mode before its first boat: that mode is left as by
        // ESCI, so the archive gets its marker before the add mode looks for it.
        if (ready_) leave();
        ready_ = false;
        this->scorer().scorerState().RecPos = 2;
        if (!this->scorer().verificaArchivio(emptyArchiveMessage()) || !beginAdd()) {
            closeLater();
            return;
        }
        prepared(true);
    }

    // The window is being shown by the registry: close it once that is over.
    void closeLater() {
        ready_ = false;
        leaving_ = true;
        ScorerState& s = this->scorer().scorerState();
        s.RecPos = 2;
        s.KeyCount = 0;
        QMetaObject::invokeMethod(this, [this] { this->close(); }, Qt::QueuedConnection);
    }

    bool ready_ = false;
    bool leaving_ = false;
};

}  // namespace ondara::ui
