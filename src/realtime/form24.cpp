/*
 * Shows a help text in a read-only box, loading it again at each showing from the data folder
 * under the name HelpFile gives at that moment.
 */
#include "realtime/form24.h"

#include <QVBoxLayout>

#include "ui_common/help_viewer.h"
#include "ui_common/widgets.h"

namespace ondara::realtime {

Form24::Form24(RealApp& app) : RealWindow(app, QStringLiteral("Form24")) {
    setWindowTitle(QStringLiteral("INFO"));
    auto* outer = new QVBoxLayout(this);
    TXTinfo = new QPlainTextEdit(this);
    TXTinfo->setObjectName(QStringLiteral("TXTinfo"));
    TXTinfo->setReadOnly(true);
    outer->addWidget(TXTinfo);
    outer->addWidget(ui::button(this, QStringLiteral("OK24"), QStringLiteral("OK"), this, &Form24::OK24_Click), 0,
                     Qt::AlignHCenter);
    resize(560, 400);
}

void Form24::onShown() {
    const RealState& s = app().state();
    const ui::HelpText t = ui::loadHelpText(s.DataFolder + ui::helpFileName(s.HelpFile, true));
    if (t.status != ui::HelpText::Status::Ok) {
        // Hidden before the message, so that the warning does not stand over an empty window; the
        // close follows once it has been given.
        hide();
        app().platform().inform(ui::helpTextProblem(t), platform::Icon::Warning);
        close();
        return;
    }
    TXTinfo->setPlainText(ui::helpTextForBox(t));
}

void Form24::OK24_Click() { close(); }

}  // namespace ondara::realtime
