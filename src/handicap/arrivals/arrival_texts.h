// Texts and small choices of the race data and arrival entry windows
// (Form21, Form22, Form9, Form8, Form10) that differ between the builds.
#pragma once

#include <QString>
#include <string>

namespace ondara::handicap {

enum class Build;

struct ArrivalTexts {
    // Form21: the first option is chosen when the window opens.
    bool firstEntryPreselected = true;

    // Help texts of Form21, Form9 and Form8.
    std::string helpForm21;
    std::string helpForm9;
    std::string helpForm8;

    // Form9
    QString form9Caption;
    QString racesRunBox;     // object name of the races-run box
    QString racesRunLabel;
    QString raceNoInitial;   // initial text of TXTNREG
    QString dateLabel;
    QString commaMessage;    // TXTCOEFF and TXTMIGLIA
    bool milesAtLeastOne = false;

    // Form8
    QString arrivalLabel;
    // ESCI answered with Cancel also puts "ITA" back and the focus in the
    // sail number.
    bool cancelResetsNation = false;

    // Form10: empty lines above the first page's rows.
    int firstPageBlankLines = 5;

    static ArrivalTexts forBuild(Build build);
};

}  // namespace ondara::handicap
