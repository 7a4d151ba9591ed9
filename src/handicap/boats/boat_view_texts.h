// Texts and limits of the boat view, Form5 (penalties by places) and
// Form25 (by percentage), that differ between the two builds and between
// the two windows.
#pragma once

#include <QString>
#include <string>

namespace ondara::handicap {

enum class Build;

struct BoatViewWindowTexts {
    QString help;               // the help menu's caption: "&Aiuto" or "Aiuto"
    QString noBoatFound;        // OK without a found boat
    QString keyQuestion;        // the sail number was changed
    bool ratingCommaFix = false;  // a comma as 4th character of the rating becomes a point
    QString dayLabel;           // "GIOR- NO"
    QString groupPointsLabel;   // "CLASS. IN  GRUPPI"
    QString ratingComma, generalComma, groupComma;  // ControllaVirgola of Text5, Text11, Text12
    // Caption when another archive is opened; empty: the caption stays.
    QString captionOnChange;
};

struct BoatViewTexts {
    // The rating's typed width and accepted range are the boat entry's.
    QString ratingLabel;        // "TCC" / "BSF/GPH-ILC"
    QString ratingError;        // "ERRORE TCC"
    std::string helpFile;       // GUIDA5.TXT in both windows
    QString captionAtLoad = QStringLiteral("VISIONE E MODIFICA DATI BARCHE           ");
    BoatViewWindowTexts form5, form25;

    const BoatViewWindowTexts& window(bool percentage) const { return percentage ? form25 : form5; }
    static BoatViewTexts forBuild(Build build);
};

}  // namespace ondara::handicap
