// The updater's only window: choice of source and target, and ELABORA.
#pragma once

#include <QPlainTextEdit>
#include <QPushButton>

#include "updater/updater_app.h"

namespace ondara::updater {

// The eleven lines of the window's text box.
QStringList introLines();

class Form1 : public ui::Window {
    Q_OBJECT
public:
    explicit Form1(UpdaterApp& app);

    void Form_Load();
    void FILE_Click();
    void OK_Click();
    void ESCI_Click();

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void fileError(const std::string& path, const std::string& reason);
    UpdaterApp& app_;
};

}  // namespace ondara::updater
