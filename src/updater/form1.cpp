/*
 * Builds the updater's window and carries a conversion through two clicks that share nothing but
 * the application's UpdaterState. FILE_Click asks for the source, tries its first record, asks for
 * the target and leaves both names in the state; OK_Click checks them again, plans the conversion
 * in memory and writes it. An empty name means not chosen, so FILE has to come before ELABORA.
 * OK_Click clears the names when it refuses them or has succeeded, but keeps them after a failed
 * read or write, a damaged source or a declined question, so that the user can press ELABORA
 * again.
 */
#include "updater/form1.h"

#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "archive/settings.h"
#include "ui_common/file_error.h"
#include "ui_common/widgets.h"
#include "updater/conversion.h"

namespace ondara::updater {

namespace {

const QString kSourceEmpty = QStringLiteral("L' ARCHIVIO DI PARTENZA E' VUOTO");

QString shown(const std::string& path) { return QFile::decodeName(path.c_str()); }
// Paths are kept in the state as file-system bytes and become QString only for dialogs and
// messages. These two helpers are the pair for that crossing.
std::string localPath(const QString& path) { return QFile::encodeName(path).toStdString(); }

QString targetFilterOf(Kind kind) {
    switch (kind) {
        case Kind::TimeOnTime: return QStringLiteral("Archivi Time on Time (*.CHS)|*.CHS|");
        case Kind::TimeOnDistance: return QStringLiteral("Archivi Time on Distance (*.CHD)|*.CHD|");
        case Kind::RealTime: return QStringLiteral("Archivi Tempo Reale (*.RAC|*.RAC|");
    }
    return {};
}

}  // namespace

// The constructor uses the list twice, to fill the text box and to measure the window, so a longer
// line here also widens the window.
QStringList introLines() {
    return {QStringLiteral("Questo programma serve a modificare gli archivi "),
            QStringLiteral("delle regate disputate con il sistema IRC(CHS) e/o "),
            QStringLiteral("in tempo reale, creati con i programmi  a livello "),
            QStringLiteral("antecedente ( 5.2), per renderli utilizzabili con i "),
            QStringLiteral("programmi dell' ultimo livello 5.3"),
            QStringLiteral("                          *  *  *"),
            QStringLiteral("Con la funzione\"file\" del menu, nella prima videata "),
            QStringLiteral("impostare il percorso ed il nome del file di partenza; "),
            QStringLiteral("con la seconda videata  il nuovo nome ed il percorso "),
            QStringLiteral("del file da creare, nome e/o percorso diverso "),
            QStringLiteral("da quello precedente. Poi cliccare ELABORA.")};
}

Form1::Form1(UpdaterApp& app) : ui::Window(QStringLiteral("Form1")), app_(app) {
    setWindowTitle(QStringLiteral("                    AGGIORNAMENTO   ARCHIVI"));

    QMenuBar* bar = ui::menuBar(this);
    // An empty title before File, as a spacer.
    ui::menuAction(bar, QStringLiteral("VUOTO"), QString(6, ' '));
    ui::menuAction(bar, QStringLiteral("FILE"), QStringLiteral("&File"), this, &Form1::FILE_Click);

    auto* outer = new QVBoxLayout(this);
    outer->setMenuBar(bar);
    auto* text = new QPlainTextEdit(this);
    text->setObjectName(QStringLiteral("Text1"));
    QFont f(QStringLiteral("Comic Sans MS"), 12);
    f.setBold(true);
    text->setFont(f);
    text->setReadOnly(true);
    // No horizontal bar is needed, because the window is sized below from the longest line.
    text->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    text->setPlainText(introLines().join('\n'));
    outer->addWidget(text);

    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(ui::button(this, QStringLiteral("OK"), QStringLiteral("ELABORA"), this, &Form1::OK_Click));
    row->addSpacing(40);
    row->addWidget(ui::button(this, QStringLiteral("ESCI"), QStringLiteral("ESCI"), this, &Form1::ESCI_Click));
    row->addStretch();
    outer->addLayout(row);

    // Wide enough for the longest line of the text in its bold face.
    const QFontMetrics fm(text->font());
    int widest = 0;
    for (const QString& l : introLines()) widest = std::max(widest, fm.horizontalAdvance(l));
    // The 100 pixels are added to the widest line, and 560 is the least width: a line of 400 gives
    // 560, one of 500 gives 600.
    resize(std::max(560, widest + 100), fm.lineSpacing() * 12 + 140);
    Form_Load();
}

void Form1::Form_Load() {
    UpdaterState& s = app_.state();
    s.RacFlag = 0;
    // Linux has no drive root: the dialogs start in the install folder,
    // else in the current one.
    InstallFolderResult inst = leggiCartellaInstallazione();
    // The folder is used only if it was found, is not empty and still exists; otherwise the
    // dialogs would be sent to a place that is not there.
    if (inst.folder && !inst.folder->empty() && folderExists(*inst.folder)) {
        s.StartDir = *inst.folder;
    } else {
        s.StartDir = localPath(QDir::currentPath());
        // currentPath normally comes without a final slash, while StartDir is kept with one.
        addBackslash(s.StartDir);
    }
}

void Form1::fileError(const std::string& path, const std::string& reason) {
    ui::showFileError(app_.platform(), path, reason);
}

void Form1::FILE_Click() {
    UpdaterState& s = app_.state();
    platform::Platform& p = app_.platform();

    platform::FileDialogRequest src;
    src.kind = platform::FileDialogRequest::Kind::Open;
    src.title = QStringLiteral("FILE DI PARTENZA");
    src.filter = QStringLiteral("Archivi  (*.CHS;*.CHD;*.RAC)|*.CHS;*.CHD;*.RAC|");
    src.startFolder = QFile::decodeName(s.StartDir.c_str());
    src.mustExist = true;
    std::optional<QString> chosen = p.fileDialog(src);
    // A cancelled dialog empties SourceName even if an earlier choice was complete. The old
    // TargetName may remain, but OK_Click wants both names, so nothing can be converted from it.
    s.SourceName = chosen ? localPath(*chosen) : std::string();
    if (s.SourceName.empty()) return;

    std::optional<Kind> kind = kindOf(s.SourceName);
    // The dialog's filter is no proof of the ending, so the name itself decides the kind.
    if (!kind) {
        p.inform(QStringLiteral("Il file di partenza deve essere un archivio CHS, CHD o RAC:\n") + shown(s.SourceName),
                 platform::Icon::Warning);
        s.SourceName.clear();
        return;
    }
    // These three are set before the source is tried, so they follow the last kind chosen even
    // when that source is then refused.
    s.targetFilter = targetFilterOf(*kind);
    s.targetExtension = QString::fromStdString(extensionOf(*kind));
    s.RacFlag = *kind == Kind::RealTime ? 1 : 0;

    std::string why;
    // The source is tried before the second dialog, which spares the user from naming a target for
    // an archive that is empty or cannot be read.
    switch (checkSource(s.SourceName, *kind, &why)) {
        case SourceStatus::Ok: break;
        case SourceStatus::Empty:
            p.inform(kSourceEmpty);
            s.SourceName.clear();
            return;
        case SourceStatus::OpenFailed:
        case SourceStatus::ReadFailed:
            fileError(s.SourceName, why);
            s.SourceName.clear();
            return;
    }

    platform::FileDialogRequest dst;
    dst.kind = platform::FileDialogRequest::Kind::Save;
    dst.title = QStringLiteral("FILE  D'  ARRIVO");
    dst.filter = s.targetFilter;
    dst.startFolder = QFile::decodeName(s.StartDir.c_str());
    dst.defaultExtension = s.targetExtension;
    dst.confirmOverwrite = true;
    chosen = p.fileDialog(dst);
    s.TargetName = chosen ? localPath(*chosen) : std::string();
    // Cancelling the target drops the source as well: a choice counts only when both names are
    // given.
    if (s.TargetName.empty()) s.SourceName.clear();
}

void Form1::OK_Click() {
    UpdaterState& s = app_.state();
    platform::Platform& p = app_.platform();
    if (s.SourceName.empty() || s.TargetName.empty()) {
        p.inform(QStringLiteral(" Non sono stati impostati i nomi degli archivi"));
        return;
    }
    auto clearNames = [&s] {
        s.SourceName.clear();
        s.TargetName.clear();
    };
    std::optional<Kind> kind = kindOf(s.SourceName);
    if (!kind) {  // FILE refuses such a source; kept as a guard.
        clearNames();
        return;
    }
    // The source's kind fixes the extension, because a conversion changes the record layout but
    // not the kind. "A.CHD" as target for a CHS source is refused.
    if (!hasTargetExtension(s.TargetName, *kind)) {
        p.inform(QStringLiteral("Il file d' arrivo deve avere l' estensione %1:\n")
                         .arg(QString::fromStdString(extensionOf(*kind))) +
                     shown(s.TargetName),
                 platform::Icon::Warning);
        clearNames();
        return;
    }
    // Files are compared, not spellings, so a link to the source is caught too. Without this
    // writeTarget would replace the source with its own conversion.
    if (sameFile(s.SourceName, s.TargetName)) {
        p.inform(QStringLiteral("ERRORE, Il file di partenza e di arrivo non devono avere lo stesso percorso/nome!"));
        clearNames();
        return;
    }

    Plan plan = planConversion(s.SourceName, *kind);
    // Only results with no usable record 1 are reported here. Damaged and TooManyBoats fall
    // through, so that the question about the archive's level comes first: a foreign file often
    // looks damaged as well.
    switch (plan.status) {
        case Plan::Status::OpenFailed:
        case Plan::Status::ReadFailed: fileError(s.SourceName, plan.errorText); return;
        case Plan::Status::Empty: p.inform(kSourceEmpty); return;
        default: break;
    }
    // No is the default answer, and anything but Yes ends the attempt with nothing written.
    if (plan.suspicious &&
        p.ask(QStringLiteral("Il file di partenza non sembra un archivio del livello 5.2:\n") + shown(s.SourceName) +
                  QStringLiteral("\nConvertirlo comunque?"),
              platform::Buttons::YesNo, platform::Icon::Warning, platform::Answer::No) != platform::Answer::Yes)
        return;
    if (plan.status == Plan::Status::Damaged) {
        p.inform(QStringLiteral(" ERRORE, il file di partenza probabilmente e' rovinato."));
        return;
    }
    if (plan.status == Plan::Status::TooManyBoats) {
        p.inform(QStringLiteral("L' archivio di partenza contiene piu' di 198 barche e non ha il segnale di fine: "
                                "non e' stato convertito."),
                 platform::Icon::Warning);
        return;
    }

    std::string why;
    // The status can only be Ok by now, so the list holds at least the header and a marker.
    if (!writeTarget(s.TargetName, plan.records, targetRecordLength(*kind), &why)) {
        fileError(s.TargetName, why);
        return;
    }
    // With the names gone, a second press of ELABORA asks for new ones instead of repeating the
    // conversion.
    clearNames();
    if (plan.markerAdded)
        p.inform(QStringLiteral("Nell' archivio di partenza mancava il segnale di fine: "
                                "e' stato aggiunto dopo l' ultima barca."),
                 platform::Icon::Warning);
    p.inform(*kind == Kind::RealTime ? QStringLiteral("  FATTO! COPIA EFFETTUATA")
                                     : QStringLiteral(" ECCO FATTO! COPIA  EFFETTUATA"),
             platform::Icon::Information);
}

void Form1::ESCI_Click() { app_.exit(0); }

void Form1::closeEvent(QCloseEvent* e) {
    ui::Window::closeEvent(e);
    // Closing the window directly does not pass through ESCI_Click, so the program is ended here;
    // the test avoids a second exit when one has already been made.
    if (!app_.hasExited()) app_.exit(0);
}

}  // namespace ondara::updater
