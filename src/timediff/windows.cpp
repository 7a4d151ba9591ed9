// The windows of a calculator, by name.
#include "timediff/form1.h"
#include "timediff/form2.h"
#include "timediff/timediff_app.h"
#include "ui_common/banner.h"
#include "ui_common/help_viewer.h"

namespace ondara::timediff {

// Each name is paired with a factory that captures this, so the application object must still
// exist whenever one of them runs.
void TimeDiffApp::registerWindows() {
    windows_.add(QStringLiteral("Form1"), [this] { return new Form1(*this); });
    windows_.add(QStringLiteral("Form2"), [this] { return new Form2(*this); });
    windows_.add(QStringLiteral("Form20"),
                 [this] { return new ui::Banner(QStringLiteral("Form20"), profile_.bannerCaption); });
    windows_.add(QStringLiteral("Form15"), [this] {
        ui::HelpViewerSetup v;
        v.platform = &platform_;
        v.folder.clear();  // the current folder
        // Passed as a function, so each call reads HelpFile as it stands then; a copy taken here
        // would miss a help file set later by mostraGuida.
        v.helpFile = [this] { return state_.HelpFile; };
        v.helpFilePadded = true;
        v.printFont = [this] { return state_.PrintFont; };
        v.printBannerCaption = profile_.bannerCaption;
        return new ui::Form15(std::move(v));
    });
}

}  // namespace ondara::timediff
