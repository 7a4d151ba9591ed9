/*
 * Builds the launcher's fixed-size window and paints its menu by hand. One table of names,
 * rectangles and texts feeds both the constructor, which lays captionless labels that take the
 * clicks, and paintEvent, which draws the texts, so clickable area and drawing coincide. Six of
 * the click handlers pass a label name to app_.launch; the seventh closes the window. Closing by
 * either way ends in closeEvent, which makes the application exit.
 */
#include "launcher/form1.h"

#include <QCloseEvent>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace ondara::launcher {

namespace {
constexpr int WindowWidthTwips = 8295;
constexpr int WindowHeightTwips = 6495;
// At 96 pixels to the inch a pixel is 1440 / 96 = 15 twips, so the window of 8295 by 6495 twips
// becomes 553 by 433 pixels.
int twips(int t) { return qRound(t / 15.0); }
}  // namespace

const std::vector<EntryLabel>& entryLabels() {
    // The order matters: the constructor pairs these rows with its click handlers by position.
    static const std::vector<EntryLabel> labels{
        {"Label1", 840, 1320, 3615, 495, "Regate Time on Time"},
        {"Label2", 840, 1920, 3975, 495, "Regate Time on Distance"},
        {"Label3", 840, 2610, 3180, 525, "Regate in tempo reale"},
        {"Label4", 840, 3345, 6375, 510, "Distacchi tra le barche, Time on Time"},
        {"Label5", 840, 4080, 6735, 555, "Distacchi tra le barche, Time on Distance"},
        {"Label6", 840, 4815, 3675, 480, "Aggiornamento archivi"},
        {"Label7", 3360, 5520, 1335, 495, "Uscita"},
    };
    return labels;
}

QRect twipsRect(int left, int top, int width, int height) {
    return QRect(twips(left), twips(top), twips(width), twips(height));
}

QFont entryFont(const QFont& base) {
    QFont f = base;
    f.setPointSize(12);
    f.setBold(true);
    return f;
}

Form1::Form1(LauncherApp& app) : ui::Window(QStringLiteral("Form1")), app_(app) {
    setWindowTitle(QStringLiteral("Ondara  5.4"));
    // A fixed single border: no minimize, no maximize, no resizing.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(twips(WindowWidthTwips), twips(WindowHeightTwips));

    hover_ = new ui::HoverGroup(this);
    hover_->addBackground(this);
    using Handler = void (Form1::*)();
    // Same order and same length as entryLabels(), since i walks both lists together; a row added
    // there needs its handler at the same place here.
    static const Handler handlers[] = {&Form1::label1_Click, &Form1::label2_Click, &Form1::label3_Click,
                                       &Form1::label4_Click, &Form1::Label5_Click, &Form1::label6_Click,
                                       &Form1::Label7_Click};
    int i = 0;
    for (const EntryLabel& e : entryLabels()) {
        // The caption stays empty because paintEvent draws the text; a caption here would appear
        // on top of it.
        auto* l = new ui::MenuLabel(QString::fromLatin1(e.name), QString(), this);
        l->setGeometry(twipsRect(e.left, e.top, e.width, e.height));
        connect(l, &ui::MenuLabel::clicked, this, handlers[i++]);
        hover_->add(l);
    }
}

void Form1::label1_Click() { app_.launch("Label1"); }
void Form1::label2_Click() { app_.launch("Label2"); }
void Form1::label3_Click() { app_.launch("Label3"); }
void Form1::label4_Click() { app_.launch("Label4"); }
void Form1::Label5_Click() { app_.launch("Label5"); }
void Form1::label6_Click() { app_.launch("Label6"); }
// Goes through closeEvent, so this entry and the title bar's close button end the program in the
// same way.
void Form1::Label7_Click() { close(); }

void Form1::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The sea under a pale sky.
    QLinearGradient sky(0, 0, 0, height());
    sky.setColorAt(0, QColor(0xE6, 0xF1, 0xFA));
    sky.setColorAt(1, QColor(0xB9, 0xD6, 0xEE));
    p.fillRect(rect(), sky);

    // The banner: the suite's name beside a sail.
    const QRect banner(twips(360), twips(180), width() - 2 * twips(360), twips(900));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x1F, 0x4E, 0x79));
    p.drawRoundedRect(banner, 8, 8);
    QPainterPath sail;
    // With the banner at (24, 12), 505 by 60 pixels, this gives sx = 48, sy = 20 and sh = 44: one
    // triangle left of its mast at x = 66, a larger one right of x = 70.
    const int sx = banner.left() + 24, sy = banner.top() + 8, sh = banner.height() - 16;
    sail.moveTo(sx + 18, sy);
    sail.lineTo(sx + 18, sy + sh);
    sail.lineTo(sx, sy + sh);
    sail.closeSubpath();
    sail.moveTo(sx + 22, sy + 6);
    sail.lineTo(sx + 22, sy + sh);
    sail.lineTo(sx + 42, sy + sh);
    sail.closeSubpath();
    p.setBrush(Qt::white);
    p.drawPath(sail);
    QFont title = font();
    title.setPointSize(20);
    title.setBold(true);
    p.setFont(title);
    p.setPen(Qt::white);
    const QRect titleBox = banner.adjusted(70, 0, -10, -banner.height() / 3);
    p.drawText(titleBox, Qt::AlignLeft | Qt::AlignBottom, QStringLiteral("ONDARA"));
    QFont sub = font();
    sub.setPointSize(10);
    p.setFont(sub);
    // The title has the upper 40 of the 60 pixels; this box runs from 60 * 2 / 3 - 4 = 36 to 56.
    p.drawText(banner.adjusted(72, banner.height() * 2 / 3 - 4, -10, -4), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Programmi per le regate della segreteria di regata"));

    // Each entry inside its own label's rectangle.
    p.setFont(entryFont(font()));
    p.setPen(QColor(0x12, 0x2E, 0x4A));
    for (const EntryLabel& e : entryLabels()) {
        const QRect r = twipsRect(e.left, e.top, e.width, e.height).adjusted(6, 0, -2, 0);
        p.drawText(r, Qt::AlignLeft | Qt::AlignVCenter, QString::fromLatin1(e.text));
    }
}

void Form1::closeEvent(QCloseEvent* e) {
    ui::Window::closeEvent(e);
    // The check keeps a close that comes after an exit from calling exit a second time.
    if (!app_.hasExited()) app_.exit(0);
}

}  // namespace ondara::launcher
