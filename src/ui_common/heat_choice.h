// The choice of the two heat archives of a final (the File menu of Form17
// in every scorer): two open dialogs among existing files, each chosen
// archive tested for its record 1. A heat left without a path, or whose
// archive is empty, clears what the choice needs again.
#pragma once

#include <QString>
#include <functional>
#include <string>

#include "platform/platform.h"

namespace ondara::ui {

struct HeatChoiceTexts {
    QString title1, title2;  // the dialogs' titles
    QString filter;          // "Tutti i file(*.RAC)|*.RAC|"
    QString proposal;        // the proposed name
    QString empty1, empty2;  // a chosen heat whose record 1 is missing
};

// Record 1 of a chosen heat archive, read without changing it.
struct HeatProbe {
    enum Status { Ok, Empty, Failed };
    Status status = Failed;
    std::string error;  // the system's reason when Failed
};

// Heat 1, then heat 2: an empty first choice stops; an empty heat 1 clears
// it; no second choice clears heat 1; an empty heat 2 clears heat 2 only.
// File errors are shown naming the file and count as empty.
void chooseTwoHeats(platform::Platform& platform, const HeatChoiceTexts& texts, const QString& startFolder,
                    const std::function<HeatProbe(const std::string& path)>& probe, std::string& heat1,
                    std::string& heat2);

}  // namespace ondara::ui
