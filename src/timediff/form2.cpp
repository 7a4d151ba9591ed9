#include "timediff/form2.h"

#include <QCloseEvent>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <algorithm>

#include "timediff/timediff_app.h"
#include "ui_common/widgets.h"

namespace ondara::timediff {

Form2::Form2(TimeDiffApp& app) : ui::Window(QStringLiteral("Form2")), app_(app) {
    setWindowTitle(app.profile().oneBoatCaption);
    auto* grid = new QGridLayout(this);
    grid->addWidget(ui::label(this, QStringLiteral("Label1"), QStringLiteral(" N. VELICO")), 0, 0);
    TXTNAZIONE = ui::lineEdit(this, QStringLiteral("TXTNAZIONE"), 3);
    TXTNAZIONE->setText(QStringLiteral("ITA"));
    TXTNVELA = ui::lineEdit(this, QStringLiteral("TXTNVELA"), 6);
    auto* boxes = new QHBoxLayout;
    boxes->addWidget(TXTNAZIONE);
    boxes->addWidget(TXTNVELA);
    boxes->addStretch(1);
    grid->addLayout(boxes, 0, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(ui::button(this, QStringLiteral("OK"), QStringLiteral("OK"), this, &Form2::OK_Click));
    buttons->addWidget(ui::button(this, QStringLiteral("ESCI"), QStringLiteral("ESCI"), this, &Form2::ESCI_Click));
    grid->addLayout(buttons, 1, 0, 1, 2);
    // Wide enough for the whole caption in a bold title bar, beside the
    // title bar's icon and buttons.
    QFont title = font();
    title.setBold(true);
    resize(std::max(340, QFontMetrics(title).horizontalAdvance(windowTitle()) + 160), 110);
}

void Form2::OK_Click() {
    TimeDiffState& s = app_.state();
    if (ui::boxBlank(TXTNAZIONE) || ui::boxBlank(TXTNVELA)) {
        app_.platform().inform(QStringLiteral("MANCA NUMERO VELICO O NAZIONE"));
        return;
    }
    // The archive may have changed since the last CALCOLA: check it again,
    // and print the event name it holds now.
    if (!app_.readHeader()) return;
    s.SailKey = makeBoatKey(ui::boxText(TXTNAZIONE), ui::boxText(TXTNVELA));
    s.OneBoat = 1;
    app_.profile().calcola(app_);
    // Ready for the next sail number.
    TXTNVELA->clear();
    activateWindow();
    TXTNVELA->setFocus();
}

void Form2::ESCI_Click() { close(); }

void Form2::closeEvent(QCloseEvent* e) {
    ui::Window::closeEvent(e);
    app_.state().OneBoat = 0;
}

}  // namespace ondara::timediff
