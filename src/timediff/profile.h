// Everything that differs between ondaritardo (time-on-time, *.CHS) and
// ondadistacco (time-on-distance, *.CHD). Windows read it; they never test
// the build.
#pragma once

#include <QString>
#include <string>

#include "archive/records.h"
#include "timediff/time_difference.h"

namespace ondara::timediff {

class TimeDiffApp;

// How the first hypothesis is typed into Form1.
enum class FirstInput { HoursMinutes, Miles };

struct TimeDiffProfile {
    Rule rule = Rule::TimeOnTime;
    BoatCut cut = BoatCut::Cut6;
    FirstInput input = FirstInput::HoursMinutes;
    QString programName;  // "ondaritardo"

    // File
    QString openTitle = QStringLiteral("APRI FILE");
    QString archiveFilter;  // "Tutti i file(*.CHS)|*.CHS|"
    QString extension;      // "CHS"

    std::string helpFile;  // "GUIDIF1.TXT", opened in the current folder
    QString fontDialogTitle = QStringLiteral("STAMPA");

    // Captions
    QString mainCaption;
    QString oneBoatCaption;
    QString bannerCaption;  // Form20, also over the help print

    // Form1's texts
    QString label1;  // the explanation
    QString label2;  // the first hypothesis
    QString oneBoatOption;  // object name of " Per una barca"
    QString commaMessage;   // MIGLIAI's comma check; empty: none

    // The calculation
    QString endOfFileMessage;  // the archive ends before its end marker
    std::string ratingTitle;   // after the yacht in the title block: "TCF"
    std::string ratingColumn;  // column heading: "TCF"
    std::string hypothesisTitle;
    int hypothesisColumn = 70;
    // CalcolaDifferenze or CalcolaDifferenzeDistanza.
    void (*calcola)(TimeDiffApp&) = nullptr;

    static const TimeDiffProfile& timeOnTime();
    static const TimeDiffProfile& timeOnDistance();
};

}  // namespace ondara::timediff
