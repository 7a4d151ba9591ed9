// The launcher's window: a picture with the menu drawn on it and seven
// labels without caption over its lines, which are the entries.
#pragma once

#include <QFont>
#include <QRect>

#include "launcher/launcher_app.h"
#include "ui_common/menu_label.h"

namespace ondara::launcher {

// An entry's label: its name, its rectangle in twips and the text drawn
// inside it.
struct EntryLabel {
    const char* name;
    int left, top, width, height;  // twips
    const char* text;
};
const std::vector<EntryLabel>& entryLabels();
// Twips as device-independent pixels, 1440 to the inch.
QRect twipsRect(int left, int top, int width, int height);
// The face the entries are drawn in, from the window's own.
QFont entryFont(const QFont& base);

class Form1 : public ui::Window {
    Q_OBJECT
public:
    explicit Form1(LauncherApp& app);

    void label1_Click();
    void label2_Click();
    void label3_Click();
    void label4_Click();
    void Label5_Click();
    void label6_Click();
    void Label7_Click();

    ui::HoverGroup* hoverGroup() const { return hover_; }

protected:
    void paintEvent(QPaintEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    LauncherApp& app_;
    ui::HoverGroup* hover_ = nullptr;
};

}  // namespace ondara::launcher
