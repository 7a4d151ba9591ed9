/*
 * Offers three clickable labels: the full participant list, the arrival sheet and the way out. The
 * list entry checks the archive, builds the keys into the shared state and then has Form6 draw
 * them, with the banner Form12 up during the build.
 */
#include "realtime/form7.h"

#include <QVBoxLayout>

#include "realtime/form6.h"
#include "realtime/real_lists.h"
#include "ui_common/run_frame.h"
#include "ui_common/widgets.h"

namespace ondara::realtime {

Form7::Form7(RealApp& app) : RealWindow(app, QStringLiteral("Form7")) {
    setWindowTitle(QStringLiteral("STAMPA   ELENCO"));
    auto* outer = new QVBoxLayout(this);
    QMenuBar* bar = ui::menuBar(this);
    ui::menuAction(bar, QStringLiteral("nullo"), QString());
    ui::menuAction(bar, QStringLiteral("aiut7"), QStringLiteral("&Aiuto "), this, &Form7::aiut7_Click);
    outer->setMenuBar(bar);
    hover_ = new ui::HoverGroup(this);
    hover_->useColours(QPalette::WindowText, QColor(0xFF, 0x00, 0x00), QColor(0x00, 0x00, 0xFF));
    using Handler = void (Form7::*)();
    // Each entry joins the label's object name, its caption and its handler, so a new menu line
    // needs one more row here and no change to the loop.
    const std::pair<const char*, std::pair<const char*, Handler>> entries[] = {
        {"Label1", {" STAMPA ELENCO COMPLETO", &Form7::Label1_Click}},
        {"Label2", {" STAMPA ELENCO PER ARRIVI", &Form7::Label2_Click}},
        {"Label3", {"  ESCI", &Form7::Label3_Click}},
    };
    for (const auto& [name, entry] : entries) {
        auto* l = new ui::MenuLabel(QString::fromLatin1(name), QString::fromLatin1(entry.first), this);
        QFont f = l->font();
        f.setPointSize(f.pointSize() + 2);
        f.setBold(true);
        l->setFont(f);
        connect(l, &ui::MenuLabel::clicked, this, entry.second);
        hover_->add(l);
        outer->addWidget(l);
    }
    resize(380, 180);
}

void Form7::onShown() { app().state().RecPos = 2; }

void Form7::Label1_Click() {
    RealApp& a = app();
    RealState& s = a.state();
    // Record 1 first: on an empty archive nothing else opens.
    if (!a.verificaArchivio(emptyBoats())) return;
    close();
    ui::showBanner(a.windows(), QStringLiteral("Form12"));
    const ListBuild build = buildParticipantList(s.archive);
    // A file error and a damaged archive differ only in the message. In both cases the banner is
    // closed and ListKeys keeps its former contents.
    if (build.failed() || build.damaged) {
        if (build.failed())
            a.fileError(s.archive.path(), build.error);
        else
            a.platform().inform(realDamagedArchive());
        ui::closeWindow(a.windows(), QStringLiteral("Form12"));
        return;
    }
    // ListKeys must be set before Form6 is told to draw, because firstPage reads its keys from
    // there.
    s.ListKeys = build.list;
    s.RecPos = 1;
    ui::closeWindow(a.windows(), QStringLiteral("Form12"));
    // The cast gives null if the window is not a Form6 or was not opened, and then nothing is
    // drawn.
    if (auto* list = qobject_cast<Form6*>(a.showWindow(QStringLiteral("Form6")))) list->firstPage();
}

void Form7::Label2_Click() {
    // The menu closes after a finished sheet; with any other result it stays open for another try.
    if (realArrivalSheet(app().platform(), app().state().archive) == RealReportResult::Done) close();
}

void Form7::Label3_Click() { close(); }

void Form7::aiut7_Click() { app().mostraGuida("GUIDE7.TXT"); }

}  // namespace ondara::realtime
