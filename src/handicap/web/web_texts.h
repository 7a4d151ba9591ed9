// What the web export chain and "webel.txt" do differently in the two
// builds.
#pragma once

#include <QString>
#include <vector>

#include "ui_common/report_page.h"

namespace ondara::handicap {

enum class Build;

struct WebTexts {
    // Form23, the choice of the files.
    QString caption;     // "CREA FILE PER INTERNET"
    QString frameTitle;  // "Scegli i file per internet"
    // ESCI also removes the banner window (ondadist).
    bool esciRemovesBanner = false;

    // "webel.txt": the column header; the BSF equivalent after the rating
    // (ondatempo only).
    std::vector<ui::ColumnTitle> listColumns;
    bool listEquivalent = true;

    static WebTexts forBuild(Build build);
};

}  // namespace ondara::handicap
