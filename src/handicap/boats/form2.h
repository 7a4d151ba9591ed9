// The archive menu: new archive, boats, event data, the two sorts on disk
// and the reset of the race data.
#pragma once

#include <QHash>
#include <QPointer>

#include "handicap/boats/archive_menu_texts.h"
#include "handicap/handicap_app.h"
#include "ui_common/menu_label.h"

namespace ondara::handicap {

class Form2 : public HandicapWindow {
    Q_OBJECT
public:
    explicit Form2(HandicapApp& app);

    void archiveChanged() override;

    // ondatempo label names; ondadist runs the same handlers under its own
    // names (see ArchiveMenuTexts).
    void Label4_Click();   // CREA ARCHIVIO
    void Label6_Click();   // AGGIUNGI BARCHE
    void Label7_Click();   // CANCELLA BARCHE
    void Label14_Click();  // sort by sail number
    void Label17_Click();  // sort by rating
    void Label8_Click();   // boat view and edit
    void Label13_Click();  // event data and races
    void Label15_Click();  // data reset
    void Label18_Click();  // ESCI
    void aiut2_Click();

    // The label under the mouse (nullptr: none).
    void highlight(ui::MenuLabel* label);

private:
    const ArchiveMenuTexts& texts() const { return app().profile().archiveMenu; }
    // The gate of an entry; on failure the menu closes.
    bool gate(const QString& message);
    void runSort(bool byRating);

    QList<ui::MenuLabel*> labels_;
    QWidget* background_ = nullptr;
    ui::HoverGroup* hover_ = nullptr;
};

}  // namespace ondara::handicap
