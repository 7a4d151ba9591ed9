/*
 * Picks the window texts, the list headings and the banner behaviour of the web export for one
 * build. Six headings are common, and each branch appends its own for the rating.
 */
#include "handicap/web/web_texts.h"

#include "handicap/profile.h"

namespace ondara::handicap {

WebTexts WebTexts::forBuild(Build build) {
    WebTexts t;
    std::vector<ui::ColumnTitle> columns = {{1, "Num vel."},     {10, "Grup"},          {15, " Tipo"},
                                            {26, " Nome scafo"}, {44, "Nome skipper"}, {61, "Circolo"}};
    if (build == Build::TimeOnDistance) {
        t.caption = QStringLiteral("FILE  PER  INTERNET");
        t.frameTitle = QStringLiteral("Scegli  i file che vuoi creare");
        t.esciRemovesBanner = true;
        columns.push_back({71, "BSF/GPH-ILC"});
        t.listEquivalent = false;
    } else {
        t.caption = QStringLiteral("CREA FILE PER INTERNET");
        t.frameTitle = QStringLiteral("Scegli i file per internet");
        t.esciRemovesBanner = false;
        columns.push_back({71, "TCC"});
        // This heading belongs with listEquivalent: changing one without the other leaves a
        // heading without values, or values without a heading.
        columns.push_back({77, "BSF"});
        t.listEquivalent = true;
    }
    t.listColumns = std::move(columns);
    return t;
}

}  // namespace ondara::handicap
