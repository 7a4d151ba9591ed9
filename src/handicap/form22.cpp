#include "handicap/form22.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

#include "archive/text.h"
#include "handicap/arrival_entry.h"
#include "platform/cp1252.h"

namespace ondara::handicap {

Form22::Form22(HandicapApp& app) : HandicapWindow(app, QStringLiteral("Form22")) {
    setWindowTitle(QStringLiteral("NUM. REGATA"));
    auto* grid = new QGridLayout(this);
    auto* question =
        new QLabel(QStringLiteral("DI QUALE REGATA VUOI AGGIUNGERE                       GLI ARRIVI?"), this);
    question->setObjectName(QStringLiteral("Label1"));
    question->setWordWrap(true);
    grid->addWidget(question, 0, 0, 1, 2);
    auto* label = new QLabel(QStringLiteral("REGATA N."), this);
    label->setObjectName(QStringLiteral("Label2"));
    grid->addWidget(label, 1, 0);
    nrace_ = new QLineEdit(this);
    nrace_->setObjectName(QStringLiteral("NRACE"));
    nrace_->setMaxLength(3);
    nrace_->setMaximumWidth(nrace_->fontMetrics().horizontalAdvance(QLatin1Char('W')) * 4 + 12);
    grid->addWidget(nrace_, 1, 1);
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("OK"));
    auto* esci = new QPushButton(QStringLiteral("ESCI"), this);
    esci->setObjectName(QStringLiteral("ESCI"));
    connect(ok, &QPushButton::clicked, this, &Form22::ok_Click);
    connect(esci, &QPushButton::clicked, this, &Form22::esci_Click);
    grid->addWidget(ok, 2, 0);
    grid->addWidget(esci, 2, 1);
}

void Form22::ok_Click() {
    HandicapApp& a = app();
    HandicapState& s = a.state();
    const double n = readNumber(toCp1252(nrace_->text()));
    // The races run as they stand on disk now; an archive that lost its
    // record 1 meanwhile has none.
    int racesRun = 0;
    if (a.readHeader(s.HeaderBuffer)) racesRun = s.HeaderBuffer.racesRun;
    QString refusal;
    if (n < 1 || n > MaxRaces)
        refusal = QStringLiteral("ERRORE NUMERO REGATA");
    else if (n > racesRun)
        refusal = QStringLiteral("QUESTA REGATA NON E' MAI STATA IMMESSA.");
    if (!refusal.isEmpty()) {
        a.platform().inform(refusal);
        nrace_->clear();
        nrace_->setFocus();
        return;
    }
    // An arrivals window already open keeps its own race.
    if (!a.windows().find(QStringLiteral("Form8"))) {
        s.RaceNo = roundToInt16(n);
        s.EntryMode = 1;
    }
    close();
    a.showWindow(QStringLiteral("Form8"));
}

void Form22::esci_Click() { close(); }

}  // namespace ondara::handicap
